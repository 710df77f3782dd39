/*
 * Specialises the shared slider for whole numbers, with a starting range of 0 to 100. The setters
 * store through the base and return the slider as its interface, so set-up calls can be chained.
 */
#pragma once
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Modules/UDM/UI/ASlider.h"

namespace UDM::UI {

// The control's value is truncated toward zero wherever it is read.
class DefaultIntSlider : public ASlider<int, IIntSlider> {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultIntSlider";

    DefaultIntSlider() : ASlider(0, 100) {}

    using ASlider::SetValue;
    IIntSlider& SetValue(int value) override {
        StorePrevious(value);
        return *this;
    }
    IIntSlider& ShowValue(bool show) override {
        ShowText(show);
        return *this;
    }
    IIntSlider& OnValueChanged(std::function<void(int)> action) override {
        StoreCallback(std::move(action));
        return *this;
    }
    IIntSlider& MinMax(int minValue, int maxValue) override {
        SetRange(minValue, maxValue);
        return *this;
    }

protected:
    // Plain decimal digits without grouping, so 12000 gives "12000".
    std::string ValueText(int value) const override { return fmt::format("{}", value); }
};

}  // namespace UDM::UI
