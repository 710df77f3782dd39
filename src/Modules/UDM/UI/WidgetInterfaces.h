#pragma once
#include <functional>
#include <string>
#include <vector>

namespace UDM::UI {

// A getter is polled every frame while its widget is shown; each widget keeps one change
// callback (a second setter call replaces the first); setters return the widget for chaining.
template <class T>
using Getter = std::function<T()>;

class IButton {
public:
    virtual ~IButton() = default;
    virtual IButton& SetTitle(std::string title) = 0;
    virtual IButton& SetTitle(Getter<std::string> titleGetter) = 0;
    virtual IButton& OnClick(std::function<void()> action) = 0;
    // The action runs first, then every menu hides.
    virtual IButton& HideMenuOnClick() = 0;
};

class ICheckBox {
public:
    virtual ~ICheckBox() = default;
    virtual ICheckBox& OnValueChanged(std::function<void(bool)> action) = 0;
};

class IFloatSlider {
public:
    virtual ~IFloatSlider() = default;
    virtual IFloatSlider& SetValue(float value) = 0;
    // Digits 0 to 15.
    virtual IFloatSlider& ShowValue(bool show, int digits = 2) = 0;
    virtual IFloatSlider& OnValueChanged(std::function<void(float)> action) = 0;
    virtual IFloatSlider& MinMax(float minValue, float maxValue) = 0;
};

class IIntSlider {
public:
    virtual ~IIntSlider() = default;
    virtual IIntSlider& SetValue(int value) = 0;
    virtual IIntSlider& ShowValue(bool show) = 0;
    virtual IIntSlider& OnValueChanged(std::function<void(int)> action) = 0;
    virtual IIntSlider& MinMax(int minValue, int maxValue) = 0;
};

class ILabel {
public:
    virtual ~ILabel() = default;
};

template <class T>
class ILabelWithValue {
public:
    virtual ~ILabelWithValue() = default;
    virtual ILabelWithValue& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
};

template <class T>
class IDropdown {
public:
    virtual ~IDropdown() = default;
    // The list itself is kept, not a copy: later changes to it reach the drop-down.
    virtual IDropdown& ProvideNewOptions(std::vector<T>& options) = 0;
    virtual IDropdown& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
    virtual IDropdown& OnValueChanged(std::function<void(const T&)> action) = 0;
};

template <class T>
class IShowForEach {
public:
    virtual ~IShowForEach() = default;
    virtual IShowForEach& ProvideNewOptions(std::vector<T>& options) = 0;
    virtual IShowForEach& CustomNaming(std::function<std::string(const T&)> namingFunction) = 0;
    virtual IShowForEach& OnValueChanged(std::function<void(const T&)> action) = 0;
    virtual IShowForEach& ShowEverything(bool everything) = 0;
};

}  // namespace UDM::UI
