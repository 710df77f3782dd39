/*
 * Splits a drop-down into a component that holds the control and a typed logic object that holds
 * the value, the list and the callbacks. The component's closures share ownership of the logic,
 * which points back with a bare pointer. The logic needs its list from Init before the first step,
 * since it uses the list without a null check. That step fills the control and settles the value;
 * later steps look for list changes first and poll the getter second.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Dropdown.h"
#include "Modules/UDM/UI/CustomCallbacksComponent.h"
#include "Modules/UDM/UI/ValueText.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// The visual half of a drop-down: relays the control's pick to its logic.
class DefaultDropdown : public WidgetStepper {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultDropdown";
    template <class V>
    void VisitFields(V& v) {
        v.Field("dropdown", dropdown);
    }

    Engine::Handle<Engine::UI::Dropdown> dropdown;
    std::function<void(int)> onIndexChanged;

    void OnSelectedIndexChanged(int newIndex) {
        if (onIndexChanged) onIndexChanged(newIndex);
    }

protected:
    void OnCreate() override {
        // The handler captures a bare this, which is why OnDestroy resets the subscription.
        if (dropdown) m_changed = dropdown->onValueChanged.Subscribe([this](int index) { OnSelectedIndexChanged(index); });
    }
    void OnDestroy() override {
        WidgetStepper::OnDestroy();
        m_changed.Reset();
        // The closure set by SetRealDropdown holds a share of the logic object, and clearing it
        // gives that share up.
        onIndexChanged = nullptr;
    }

private:
    Engine::EventSubscription m_changed;
};

// The logic of a drop-down over a list of T that the page may change in place: the list is
// compared with a copy every frame and the options rebuilt when it differs.
template <class T>
class DefaultDropdownT : public IDropdown<T>, public std::enable_shared_from_this<DefaultDropdownT<T>> {
public:
    // Binds to the visual half, which then owns this object.
    void SetRealDropdown(DefaultDropdown& dropdown) {
        m_dropdown = &dropdown;
        // Requires that a shared_ptr already owns this object; shared_from_this throws
        // std::bad_weak_ptr otherwise.
        auto self = this->shared_from_this();
        dropdown.onStart = [self] { self->FirstStep(); };
        dropdown.onUpdate = [self] { self->Step(); };
        dropdown.onIndexChanged = [self](int index) { self->OnIndexChanged(index); };
    }
    void Init(T value, std::vector<T>& options) {
        m_value = std::move(value);
        // Only the address is kept, so the caller's vector must outlive this object or be replaced
        // through ProvideNewOptions.
        m_options = &options;
    }
    void Init(Getter<T> valueGetter, std::vector<T>& options) {
        m_valueGetter = std::move(valueGetter);
        m_options = &options;
    }
    // Options of its own (every value of an enumeration).
    std::vector<T>& Own(std::vector<T> options) {
        // Kept on the heap so that the returned reference, meant for Init, keeps its address.
        m_owned = std::make_unique<std::vector<T>>(std::move(options));
        return *m_owned;
    }

    IDropdown<T>& ProvideNewOptions(std::vector<T>& options) override {
        m_options = &options;
        // Before the first step nothing is cached and swapping the pointer is enough. Afterwards
        // the index is kept, not the value: with index 1 on b in {a, b, c}, a new list {x, y}
        // selects y.
        if (m_cachedOptions) {
            Rebuild(ControlIndex());
            OnIndexChanged(ControlIndex());
        }
        return *this;
    }
    // Names are read only while the options are rebuilt, so a function set after the first step
    // shows at the next rebuild.
    IDropdown<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        m_namingFunction = std::move(namingFunction);
        return *this;
    }
    IDropdown<T>& OnValueChanged(std::function<void(const T&)> action) override {
        m_onChanged = std::move(action);
        return *this;
    }

    const T& Value() const { return m_value; }

    // Whether `current` differs from `cached` (false while nothing was cached).
    static bool Changed(const std::optional<std::vector<T>>& cached, const std::vector<T>& current) {
        if (!cached) return false;
        if (cached->size() != current.size()) return true;
        for (size_t i = 0; i < current.size(); ++i)
            if (!(current[i] == (*cached)[i])) return true;
        return false;
    }

private:
    Engine::UI::Dropdown* Control() const { return m_dropdown && m_dropdown->dropdown ? m_dropdown->dropdown.Get() : nullptr; }
    int ControlIndex() const { return Control() ? Control()->Value() : 0; }

    int IndexOf(const T& value) const {
        auto it = std::find(m_options->begin(), m_options->end(), value);
        // A value that is not listed maps to 0, the same answer as for the first option.
        return it == m_options->end() ? 0 : static_cast<int>(it - m_options->begin());
    }

    void Rebuild(int wanted) {
        m_cachedOptions = *m_options;
        Engine::UI::Dropdown* control = Control();
        if (!control) return;
        control->options.clear();
        for (const T& option : *m_options)
            control->options.push_back(m_namingFunction ? m_namingFunction(option) : ValueText(option));
        const int count = static_cast<int>(control->options.size());
        // An index outside the new list falls back to 0, for example 4 with three options. The
        // control stays silent because the callers run OnIndexChanged themselves.
        control->SetValueWithoutNotify(wanted >= 0 && wanted < count ? wanted : 0);
        control->RefreshShownValue();
    }

    void OnIndexChanged(int index) {
        // This also covers an empty list, where the value stays as it was.
        if (index < 0 || index >= static_cast<int>(m_options->size())) return;
        // With a getter, the source's value decides whether the pick is a change, so picking what
        // the source already holds raises no callback.
        T old = m_valueGetter ? m_valueGetter() : m_value;
        m_value = (*m_options)[static_cast<size_t>(index)];
        if (old == m_value) return;
        if (m_onChanged) m_onChanged(m_value);
    }

    void FirstStep() {
        const T v = m_valueGetter ? m_valueGetter() : m_value;
        // A value that is not in the list gets replaced: 7 over {1, 2, 3} gives index 0, the value
        // becomes 1 and the callback receives 1. A listed value raises no callback.
        Rebuild(IndexOf(v));
        OnIndexChanged(ControlIndex());
    }

    void Step() {
        if (Changed(m_cachedOptions, *m_options)) {
            Rebuild(ControlIndex());
            OnIndexChanged(ControlIndex());
        }
        if (!m_valueGetter) return;
        // A callback that writes the pick back to the source makes this equal to m_value. If the
        // source keeps its old value, the pick is undone here.
        T v = m_valueGetter();
        if (v == m_value) return;
        m_value = std::move(v);
        if (Engine::UI::Dropdown* control = Control()) control->SetValue(IndexOf(m_value));
        if (m_onChanged) m_onChanged(m_value);
    }

    std::function<void(const T&)> m_onChanged;
    std::function<std::string(const T&)> m_namingFunction;
    DefaultDropdown* m_dropdown = nullptr;  // owns this object
    // T needs a default constructor for this, besides copying and ==.
    T m_value{};
    Getter<T> m_valueGetter;
    std::vector<T>* m_options = nullptr;  // the caller's list
    std::optional<std::vector<T>> m_cachedOptions;
    std::unique_ptr<std::vector<T>> m_owned;
};

}  // namespace UDM::UI
