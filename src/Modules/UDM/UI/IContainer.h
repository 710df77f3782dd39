#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace Engine {
class SceneObject;
}

namespace UDM {
class ADebugMenu;
}

namespace UDM::UI {

class IContainer;
class EmptyContainerIf;
using SectionConstructor = std::function<void(IContainer&)>;

// The widget builder a debug page builds itself through. Every operation adds one widget or
// block after those already in the container and returns the widget for further set-up.
class IContainer {
public:
    virtual ~IContainer() = default;

    virtual ILabel& Label(std::string text) = 0;

    template <class T>
    ILabelWithValue<T>& LabelValue(std::string key, T value);
    template <class T>
    ILabelWithValue<T>& LabelValue(std::string key, Getter<T> value);

    virtual IFloatSlider& FloatSlider(float currentValue) = 0;
    virtual IFloatSlider& FloatSlider(Getter<float> valueGetter) = 0;
    virtual IIntSlider& IntSlider(int currentValue) = 0;
    virtual IIntSlider& IntSlider(Getter<int> valueGetter) = 0;
    virtual IButton& Button(std::string title) = 0;

    // A plain bool picks the value form; anything callable, the getter form.
    template <std::same_as<bool> B>
    ICheckBox& ToggleButton(std::string title, B value) { return ToggleButtonWith(std::move(title), value, nullptr); }
    ICheckBox& ToggleButton(std::string title, Getter<bool> valueGetter) {
        return ToggleButtonWith(std::move(title), false, std::move(valueGetter));
    }
    template <std::same_as<bool> B>
    ICheckBox& CheckBox(std::string title, B value) { return CheckBoxWith(std::move(title), value, nullptr); }
    ICheckBox& CheckBox(std::string title, Getter<bool> valueGetter) {
        return CheckBoxWith(std::move(title), false, std::move(valueGetter));
    }

    // Over every value of a listed enumeration (ValueText.h), or over the caller's list itself.
    template <class T>
    IDropdown<T>& Dropdown(T value);
    template <class T>
    IDropdown<T>& Dropdown(Getter<T> valueGetter);
    template <class T>
    IDropdown<T>& Dropdown(T value, std::vector<T>& options);
    template <class T>
    IDropdown<T>& Dropdown(Getter<T> valueGetter, std::vector<T>& options);

    // A collapsible section for a page, titled with its Name() and built by its Construct.
    virtual void Section(std::shared_ptr<ADebugMenu> section) = 0;
    virtual void Section(std::string name, SectionConstructor sectionConstructor) = 0;

    template <class T>
    IShowForEach<T>& ShowForEach(std::vector<T>& values, std::function<void(IContainer&, const T&)> sectionConstructor,
                                 bool withBackground = false);

    virtual void ShowIf(Getter<bool> condition, SectionConstructor sectionConstructor) = 0;
    virtual void Horizontal(SectionConstructor sectionConstructor) = 0;
    virtual void WithBackground(SectionConstructor sectionConstructor) = 0;
    virtual void Separator() = 0;
    // Hides every debug menu.
    virtual void HideMenu() = 0;

    // ---- building blocks of the generic widgets
    enum class Kind { LabelWithValue, Dropdown, CustomCallbacks };
    // A new widget object of that kind, after the others.
    virtual Engine::SceneObject* Instantiate(Kind kind) = 0;
    // ShowIf, answering the block.
    virtual EmptyContainerIf& ShowIfEx(Getter<bool> condition, SectionConstructor sectionConstructor) = 0;
    // A new column after the others, and a container over it.
    virtual std::unique_ptr<IContainer> VerticalBlock() = 0;

protected:
    virtual ICheckBox& ToggleButtonWith(std::string title, bool value, Getter<bool> valueGetter) = 0;
    virtual ICheckBox& CheckBoxWith(std::string title, bool value, Getter<bool> valueGetter) = 0;
};

}  // namespace UDM::UI

#include "Modules/UDM/UI/IContainerTemplates.h"
