#pragma once
#include <memory>
#include <string>

#include "Engine/Handle.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/UDM/UI/DefaultContainerRegistry.h"
#include "Modules/UDM/UI/EmptyContainer.h"
#include "Modules/UDM/UI/IContainer.h"
#include "Modules/UDM/UI/MenuSection.h"

namespace UDM::UI {

// The widget builder: places widgets from the registry's templates at the end of its parent.
// Nested sections go under its section's sub-sections; layout blocks share its section.
class DefaultContainer : public IContainer {
public:
    using Registry = std::shared_ptr<const DefaultContainerRegistry>;

    DefaultContainer(MenuSection& section, Registry registry);
    DefaultContainer(MenuSection& section, Engine::UI::RectTransform& parent, Registry registry);

    DefaultContainer WithContent(Engine::UI::RectTransform& content) const;

    ILabel& Label(std::string text) override;
    IFloatSlider& FloatSlider(float currentValue) override;
    IFloatSlider& FloatSlider(Getter<float> valueGetter) override;
    IIntSlider& IntSlider(int currentValue) override;
    IIntSlider& IntSlider(Getter<int> valueGetter) override;
    IButton& Button(std::string title) override;
    void Section(std::shared_ptr<ADebugMenu> section) override;
    void Section(std::string name, SectionConstructor sectionConstructor) override;
    // Both forms of Section; a named block passes no page.
    void Section(std::string name, SectionConstructor sectionConstructor, std::shared_ptr<ADebugMenu> debugMenu);
    void ShowIf(Getter<bool> condition, SectionConstructor sectionConstructor) override;
    void Horizontal(SectionConstructor sectionConstructor) override;
    void WithBackground(SectionConstructor sectionConstructor) override;
    void Separator() override;
    void HideMenu() override;

    Engine::SceneObject* Instantiate(Kind kind) override;
    EmptyContainerIf& ShowIfEx(Getter<bool> condition, SectionConstructor sectionConstructor) override;
    std::unique_ptr<IContainer> VerticalBlock() override;
    EmptyContainer& EmptyContainerVertical();

    Engine::UI::RectTransform* Parent() const { return m_parent.Get(); }

    // Hides every debug menu.
    static void HideEveryMenu();

protected:
    ICheckBox& ToggleButtonWith(std::string title, bool value, Getter<bool> valueGetter) override;
    ICheckBox& CheckBoxWith(std::string title, bool value, Getter<bool> valueGetter) override;

private:
    // A new object from the template at `path`, the last child of the parent.
    Engine::SceneObject* Make(const std::string& path, const char* kind) const;
    template <class C>
    C& MakeWidget(const std::string& path, const char* kind) const;
    ICheckBox& CheckBoxFrom(const std::string& path, const char* kind, std::string title, bool value,
                            Getter<bool> valueGetter);
    // Builds a block from a layout template and runs the constructor over its content.
    EmptyContainer& Block(const std::string& path, const char* kind, const SectionConstructor& sectionConstructor);

    Engine::Handle<Engine::UI::RectTransform> m_parent;
    Engine::Handle<MenuSection> m_section;
    Registry m_registry;
};

}  // namespace UDM::UI
