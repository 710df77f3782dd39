#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// The logic the float and integer sliders share: a value kept in range and in step with its
// source. A source outside the range is only shown clamped: the callback is called for the
// user's changes (approximately equal values count as the same), never for the source's own.
template <class T, class Interface>
class ASlider : public Engine::Component, public Interface {
public:
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_valueText", m_valueText);
        v.Field("m_slider", m_slider);
    }

    using Interface::SetValue;
    void SetValue(Getter<T> getter) { m_valueGetter = std::move(getter); }
    T Min() const { return m_min; }
    T Max() const { return m_max; }

    // The slider control reports a move (only acted on once initialised).
    void OnSliderValueChanged(float newValue) {
        if (m_initialized) Synchronize(FromControl(newValue), std::nullopt, true);
    }

protected:
    ASlider(T min, T max) : m_min(min), m_max(max) {}

    virtual std::string ValueText(T value) const = 0;
    // The control's float as the widget's value.
    static T FromControl(float value) {
        if constexpr (std::is_integral_v<T>) return static_cast<T>(std::trunc(value));
        else return value;
    }

    void StorePrevious(T value) { m_previousValue = value; }
    void StoreCallback(std::function<void(T)> action) { m_onChanged = std::move(action); }
    void ShowText(bool show) {
        if (m_valueText) m_valueText->Owner()->SetActive(show);
    }

    void SetRange(T a, T b) {
        m_max = std::max(a, b);
        m_min = std::min(a, b);
        if (!m_initialized || !m_slider) return;
        auto callback = std::move(m_onChanged);
        m_onChanged = nullptr;
        ApplyRangeToControl();
        m_onChanged = std::move(callback);
        Synchronize(Clamp(m_previousValue), std::nullopt, !m_valueGetter);
    }

    void OnCreate() override {
        if (m_slider)
            m_changed = m_slider->onValueChanged.Subscribe([this](float value) { OnSliderValueChanged(value); });
    }

    void OnStart() override {
        m_previousValue = Clamp(m_previousValue);
        m_initialized = true;
        if (!m_slider) return;
        ApplyRangeToControl();
        m_slider->SetValueWithoutNotify(static_cast<float>(m_valueGetter ? m_valueGetter() : m_previousValue));
        Show(FromControl(m_slider->Value()));
    }

    void OnUpdate() override {
        if (!m_slider) return;
        const T n = m_valueGetter ? m_valueGetter() : FromControl(m_slider->Value());
        Synchronize(n, n, false);
    }

    void OnDestroy() override {
        m_changed.Reset();
        m_onChanged = nullptr;
        m_valueGetter = nullptr;
    }

private:
    static bool Near(T a, T b) { return Engine::Approximately(static_cast<float>(a), static_cast<float>(b)); }
    T Clamp(T x) const { return std::max(m_min, std::min(m_max, x)); }

    void ApplyRangeToControl() {
        m_slider->minValue = static_cast<float>(m_min);
        m_slider->maxValue = static_cast<float>(m_max);
        m_slider->SetValueWithoutNotify(m_slider->Value());  // the control clamps to its new range
    }

    void Show(T value) {
        if (m_valueText) m_valueText->SetText(ValueText(value));
    }

    // `mayCall`: whether a difference from the source is reported (a user's change).
    void Synchronize(T n, std::optional<T> real, bool mayCall) {
        const T v = Clamp(n);
        const T r = real ? *real : (m_valueGetter ? m_valueGetter() : m_previousValue);
        if (!Near(v, r)) {
            Show(v);
            if (mayCall && m_onChanged) m_onChanged(v);
        }
        if (m_slider && !Near(v, FromControl(m_slider->Value()))) {
            Show(v);
            m_slider->SetValueWithoutNotify(static_cast<float>(r));
        }
        m_previousValue = v;
    }

    Engine::Handle<Engine::UI::Text> m_valueText;
    Engine::Handle<Engine::UI::Slider> m_slider;
    std::function<void(T)> m_onChanged;
    T m_min;
    T m_max;
    bool m_initialized = false;
    T m_previousValue{};
    Getter<T> m_valueGetter;
    Engine::EventSubscription m_changed;
};

}  // namespace UDM::UI
