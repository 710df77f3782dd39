#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Handle.h"
#include "Engine/UI/Text.h"
#include "Modules/UDM/UI/CustomCallbacksComponent.h"
#include "Modules/UDM/UI/ValueText.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// The visual half of a key-value label.
class DefaultLabelWithValue : public WidgetStepper, public ILabel {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultLabelWithValue";
    template <class V>
    void VisitFields(V& v) {
        v.Field("keyText", keyText);
        v.Field("valueText", valueText);
    }

    Engine::Handle<Engine::UI::Text> keyText;
    Engine::Handle<Engine::UI::Text> valueText;
};

// The logic of a key-value label for values of type T: the key with a colon, and the value,
// fixed or polled (shown again only when it changes by T's own equality).
template <class T>
class DefaultLabelWithValueT : public ILabelWithValue<T>, public std::enable_shared_from_this<DefaultLabelWithValueT<T>> {
public:
    // Binds to the visual half, which then owns this object.
    void SetRealLabel(DefaultLabelWithValue& label) {
        m_label = &label;
        auto self = this->shared_from_this();
        label.onStart = [self] { self->FirstStep(); };
        label.onUpdate = [self] { self->Step(); };
    }
    void Init(std::string key, T value) {
        m_key = std::move(key);
        m_value = std::move(value);
    }
    void Init(std::string key, Getter<T> valueGetter) {
        m_key = std::move(key);
        m_valueGetter = std::move(valueGetter);
    }

    ILabelWithValue<T>& CustomNaming(std::function<std::string(const T&)> namingFunction) override {
        m_valueFunction = std::move(namingFunction);
        return *this;
    }

private:
    void FirstStep() {
        if (m_key.empty() || m_key.back() != ':') m_key += ':';
        if (m_label->keyText) m_label->keyText->SetText(m_key);
        if (m_valueGetter) m_value = m_valueGetter();
        ShowValue();
    }
    void Step() {
        if (!m_valueGetter) return;
        T value = m_valueGetter();
        if (value == m_value) return;
        m_value = std::move(value);
        ShowValue();
    }
    void ShowValue() {
        if (m_label->valueText) m_label->valueText->SetText(m_valueFunction ? m_valueFunction(m_value) : ValueText(m_value));
    }

    std::function<std::string(const T&)> m_valueFunction;
    DefaultLabelWithValue* m_label = nullptr;  // owns this object
    T m_value{};
    Getter<T> m_valueGetter;
    std::string m_key = "?";
};

}  // namespace UDM::UI
