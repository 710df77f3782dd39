/*
 * Specialises the shared slider for floats, with a starting range of 0 to 1. The base asks
 * ValueText for the text, which rounds to the digits last given to ShowValue.
 */
#pragma once
#include <string>
#include <string_view>

#include "Modules/UDM/UI/ASlider.h"

namespace UDM::UI {

class DefaultFloatSlider : public ASlider<float, IFloatSlider> {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultFloatSlider";

    DefaultFloatSlider() : ASlider(0.0f, 1.0f) {}

    using ASlider::SetValue;
    IFloatSlider& SetValue(float value) override;
    // The digits are stored even when show is false.
    IFloatSlider& ShowValue(bool show, int digits = 2) override;
    IFloatSlider& OnValueChanged(std::function<void(float)> action) override;
    IFloatSlider& MinMax(float minValue, float maxValue) override;

    // The value rounded to `digits` decimals, halves to even, in its shortest form.
    static std::string FormatValue(float value, int digits);

protected:
    std::string ValueText(float value) const override { return FormatValue(value, m_showValueDigits); }

private:
    // Matches the default argument of ShowValue, so both give two decimals.
    int m_showValueDigits = 2;
};

}  // namespace UDM::UI
