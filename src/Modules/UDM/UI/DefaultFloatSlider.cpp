/*
 * Formats the float slider's value and passes its chained setters on to the shared slider base.
 */
#include "Modules/UDM/UI/DefaultFloatSlider.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

namespace UDM::UI {

std::string DefaultFloatSlider::FormatValue(float value, int digits) {
    // With two digits, 0.125 scales to 12.5, rounds to 12 and gives 0.12, while 0.375 scales to
    // 37.5, rounds to 38 and gives 0.38.
    const double scale = std::pow(10.0, digits);
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value) * scale) / scale;
    // Formatting the double avoids float residue: 0.1f prints as 0.1.
    return fmt::format("{}", rounded);
}

IFloatSlider& DefaultFloatSlider::SetValue(float value) {
    StorePrevious(value);
    return *this;
}

IFloatSlider& DefaultFloatSlider::ShowValue(bool show, int digits) {
    ShowText(show);
    m_showValueDigits = digits;
    return *this;
}

IFloatSlider& DefaultFloatSlider::OnValueChanged(std::function<void(float)> action) {
    StoreCallback(std::move(action));
    return *this;
}

IFloatSlider& DefaultFloatSlider::MinMax(float minValue, float maxValue) {
    SetRange(minValue, maxValue);
    return *this;
}

}  // namespace UDM::UI
