/*
 * Turns container calls into typed labels, drop-downs and per-value sections. The builders in
 * Detail instantiate a template of the wanted kind, fetch its widget component and attach a new
 * logic object; the IContainer methods then pass the value or getter to Init and return the logic
 * through its interface. Overloads taking a plain value and a Getter differ just in what Init
 * receives.
 */
#pragma once
// The generic operations of IContainer: each builds its widget object through Instantiate and
// binds a typed logic object to it, which the widget object then owns.
#include <memory>

#include "Engine/SceneObject.h"
#include "Modules/UDM/UI/DefaultDropdown.h"
#include "Modules/UDM/UI/DefaultLabelWithValue.h"
#include "Modules/UDM/UI/DefaultShowForEach.h"
#include "Modules/UDM/UI/IContainer.h"

namespace UDM::UI {

template <class T>
class DefaultShowForEach;

namespace Detail {

template <class Visual>
Visual& VisualOf(Engine::SceneObject* object, const char* kind) {
    auto* visual = object->GetComponent<Visual>();
    // A template without the expected component stops here, before a logic object is made for it.
    if (!visual) throw std::logic_error(std::string("the ") + kind + " template lacks its widget component");
    return *visual;
}

// The local shared_ptr ends with this call, so the returned reference stays valid only through the
// share that SetRealLabel leaves with the widget.
template <class T>
DefaultLabelWithValueT<T>& NewLabel(IContainer& container) {
    auto& visual = VisualOf<DefaultLabelWithValue>(container.Instantiate(IContainer::Kind::LabelWithValue), "labelWithValue");
    auto logic = std::make_shared<DefaultLabelWithValueT<T>>();
    logic->SetRealLabel(visual);
    return *logic;
}

template <class T>
DefaultDropdownT<T>& NewDropdown(IContainer& container) {
    auto& visual = VisualOf<DefaultDropdown>(container.Instantiate(IContainer::Kind::Dropdown), "dropdown");
    auto logic = std::make_shared<DefaultDropdownT<T>>();
    logic->SetRealDropdown(visual);
    return *logic;
}

}  // namespace Detail

template <class T>
ILabelWithValue<T>& IContainer::LabelValue(std::string key, T value) {
    auto& label = Detail::NewLabel<T>(*this);
    label.Init(std::move(key), std::move(value));
    return label;
}

template <class T>
ILabelWithValue<T>& IContainer::LabelValue(std::string key, Getter<T> value) {
    auto& label = Detail::NewLabel<T>(*this);
    label.Init(std::move(key), std::move(value));
    return label;
}

template <class T>
IDropdown<T>& IContainer::Dropdown(T value) {
    static_assert(ListedEnum<T>, "a drop-down without options lists an enumeration's values (EnumValues<T>)");
    auto& dropdown = Detail::NewDropdown<T>(*this);
    // AllValues returns a temporary while Init works on a list by reference, so Own first gives
    // the list to the drop-down, which keeps it for as long as it needs it.
    dropdown.Init(std::move(value), dropdown.Own(AllValues<T>()));
    return dropdown;
}

template <class T>
IDropdown<T>& IContainer::Dropdown(Getter<T> valueGetter) {
    static_assert(ListedEnum<T>, "a drop-down without options lists an enumeration's values (EnumValues<T>)");
    auto& dropdown = Detail::NewDropdown<T>(*this);
    dropdown.Init(std::move(valueGetter), dropdown.Own(AllValues<T>()));
    return dropdown;
}

template <class T>
IDropdown<T>& IContainer::Dropdown(T value, std::vector<T>& options) {
    auto& dropdown = Detail::NewDropdown<T>(*this);
    // The caller's list goes in by reference and without Own, so it must outlive the drop-down.
    dropdown.Init(std::move(value), options);
    return dropdown;
}

template <class T>
IDropdown<T>& IContainer::Dropdown(Getter<T> valueGetter, std::vector<T>& options) {
    auto& dropdown = Detail::NewDropdown<T>(*this);
    dropdown.Init(std::move(valueGetter), options);
    return dropdown;
}

template <class T>
IShowForEach<T>& IContainer::ShowForEach(std::vector<T>& values,
                                         std::function<void(IContainer&, const T&)> sectionConstructor,
                                         bool withBackground) {
    auto& visual = Detail::VisualOf<CustomCallbacksComponent>(Instantiate(Kind::CustomCallbacks), "customCallbacks");
    auto logic = std::make_shared<DefaultShowForEach<T>>();
    logic->SetVisualElement(visual);
    // The logic gets this container as well as its widget, since sectionConstructor needs an
    // IContainer to fill; both are set before Init hands over the values.
    logic->SetContainer(*this);
    logic->Init(values, std::move(sectionConstructor), withBackground);
    return *logic;
}

}  // namespace UDM::UI
