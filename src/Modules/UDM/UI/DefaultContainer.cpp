/*
 * Turns a page's build calls into scene objects: each call instantiates a template named by the
 * registry under the current parent and hands back its widget. Blocks and sections run their
 * builder on a further container whose parent is the new content, which is how nesting works. A
 * container is a light object holding a parent, a section and the registry, and may be gone long
 * before the widgets it made. Callbacks left in widgets therefore capture handles or static
 * functions, not the container.
 */
#include "Modules/UDM/UI/DefaultContainer.h"

#include <stdexcept>

#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/World.h"
#include "Modules/UDM/DebugMenuController.h"
#include "Modules/UDM/UI/DefaultButton.h"
#include "Modules/UDM/UI/DefaultCheckBox.h"
#include "Modules/UDM/UI/DefaultFloatSlider.h"
#include "Modules/UDM/UI/DefaultIntSlider.h"
#include "Modules/UDM/UI/DefaultLabel.h"

namespace UDM::UI {

// Builds into the section's own content area.
DefaultContainer::DefaultContainer(MenuSection& section, Registry registry)
    : m_parent(section.content), m_section(&section), m_registry(std::move(registry)) {
    if (!m_parent) throw std::invalid_argument("section: a section without content");
    if (!m_registry) throw std::invalid_argument("registry");
}

// Builds somewhere other than the section's content, such as a block or the sub-section area,
// while Section calls still go to the same section.
DefaultContainer::DefaultContainer(MenuSection& section, Engine::UI::RectTransform& parent, Registry registry)
    : m_parent(&parent), m_section(&section), m_registry(std::move(registry)) {
    if (!m_registry) throw std::invalid_argument("registry");
}

// The section must still be alive, because its handle is dereferenced here.
DefaultContainer DefaultContainer::WithContent(Engine::UI::RectTransform& content) const {
    return DefaultContainer(*m_section, content, m_registry);
}

Engine::SceneObject* DefaultContainer::Make(const std::string& path, const char* kind) const {
    if (path.empty()) throw std::logic_error(std::string("the debug menu registry has no ") + kind + " template");
    // The parent is held by handle and can be destroyed while a container is still around, so it
    // is checked on each call.
    if (!m_parent) throw std::logic_error("the container's parent is gone");
    Engine::Transform& parent = m_parent->Owner()->GetTransform();
    Engine::SceneObject* object = Engine::Instantiate(Engine::TemplateRef(path), parent.Position(), parent.Rotation(), &parent);
    // A new child changes the parent's layout, so the parent is marked to be laid out again.
    Engine::UI::LayoutRebuilder::MarkForRebuild(m_parent.Get());
    return object;
}

template <class C>
C& DefaultContainer::MakeWidget(const std::string& path, const char* kind) const {
    Engine::SceneObject* object = Make(path, kind);
    C* widget = object->GetComponent<C>();
    if (!widget) {
        // Removes the object just made, so a template without the expected component leaves no
        // stray child in the layout.
        Engine::DestroyImmediate(object);
        throw std::logic_error(std::string("the ") + kind + " template lacks its widget component");
    }
    return *widget;
}

ILabel& DefaultContainer::Label(std::string text) {
    auto& label = MakeWidget<DefaultLabel>(m_registry->label, "label");
    label.SetText(std::move(text));
    return label;
}

IFloatSlider& DefaultContainer::FloatSlider(float currentValue) {
    auto& slider = MakeWidget<DefaultFloatSlider>(m_registry->floatSlider, "floatSlider");
    slider.SetValue(currentValue);
    return slider;
}

IFloatSlider& DefaultContainer::FloatSlider(Getter<float> valueGetter) {
    auto& slider = MakeWidget<DefaultFloatSlider>(m_registry->floatSlider, "floatSlider");
    slider.SetValue(std::move(valueGetter));
    return slider;
}

IIntSlider& DefaultContainer::IntSlider(int currentValue) {
    auto& slider = MakeWidget<DefaultIntSlider>(m_registry->intSlider, "intSlider");
    slider.SetValue(currentValue);
    return slider;
}

IIntSlider& DefaultContainer::IntSlider(Getter<int> valueGetter) {
    auto& slider = MakeWidget<DefaultIntSlider>(m_registry->intSlider, "intSlider");
    slider.SetValue(std::move(valueGetter));
    return slider;
}

IButton& DefaultContainer::Button(std::string title) {
    auto& button = MakeWidget<DefaultButton>(m_registry->button, "button");
    button.SetTitle(std::move(title));
    // A static function, so the button can outlive this container.
    button.SetHideMenuOnClickAction(&DefaultContainer::HideEveryMenu);
    return button;
}

ICheckBox& DefaultContainer::CheckBoxFrom(const std::string& path, const char* kind, std::string title, bool value,
                                          Getter<bool> valueGetter) {
    auto& box = MakeWidget<DefaultCheckBox>(path, kind);
    box.SetTitle(title);
    // A getter takes precedence; the plain value is then ignored.
    if (valueGetter) box.SetValue(std::move(valueGetter));
    else box.SetValue(value);
    return box;
}

ICheckBox& DefaultContainer::ToggleButtonWith(std::string title, bool value, Getter<bool> valueGetter) {
    return CheckBoxFrom(m_registry->toggleButton, "toggleButton", std::move(title), value, std::move(valueGetter));
}

ICheckBox& DefaultContainer::CheckBoxWith(std::string title, bool value, Getter<bool> valueGetter) {
    return CheckBoxFrom(m_registry->checkBox, "checkBox", std::move(title), value, std::move(valueGetter));
}

void DefaultContainer::Section(std::shared_ptr<ADebugMenu> section) {
    if (!section) throw std::invalid_argument("section");
    std::string name = section->Name();
    // Taken before the pointer is moved away below. The builder runs within the Section call, so
    // the raw pointer is not used after that call returns.
    ADebugMenu* page = section.get();
    Section(std::move(name), [page](IContainer& container) { page->Construct(container); }, std::move(section));
}

void DefaultContainer::Section(std::string name, SectionConstructor sectionConstructor) {
    Section(std::move(name), std::move(sectionConstructor), nullptr);
}

// Makes two objects: the collapsible panel, placed among the outer section's sub-sections, and a
// toggle button in this container that opens it. The panel is built completely first, so a builder
// that throws leaves no header behind.
void DefaultContainer::Section(std::string name, SectionConstructor sectionConstructor,
                               std::shared_ptr<ADebugMenu> debugMenu) {
    if (!m_section || !m_section->subSections) throw std::logic_error("the container's section has no sub-sections");
    // Same section but a different parent, so that the panel lands beside its sibling panels
    // instead of among this container's widgets.
    DefaultContainer outer(*m_section, *m_section->subSections, m_registry);
    auto& inner = outer.MakeWidget<MenuSection>(m_registry->debugMenuSection, "debugMenuSection");
    // The header's callbacks below outlive this call, and the panel may be destroyed before them;
    // a handle lets them test for that.
    Engine::Handle<Engine::SceneObject> innerObject(inner.Owner());
    if (inner.contentCallbacks) inner.contentCallbacks->debugMenu = std::move(debugMenu);
    try {
        DefaultContainer container(inner, m_registry);
        if (sectionConstructor) sectionConstructor(container);
    } catch (...) {
        // A section that fails to build leaves nothing behind.
        if (inner.contentCallbacks) inner.contentCallbacks->debugMenu = nullptr;
        // The page was detached above, so the section no longer holds a half-built page when its
        // object goes.
        Engine::DestroyImmediate(innerObject.Get());
        throw;
    }
    // Sections start collapsed, and the header, which reads this flag, starts unticked.
    innerObject->SetActive(false);

    Engine::Handle<MenuSection> outerSection = m_section;
    auto& header = MakeWidget<DefaultCheckBox>(m_registry->toggleButton, "toggleButton");
    header.SetTitle(name);
    // The tick follows the panel's real state. If A is open and the user opens B, B's callback
    // deactivates A's panel; on its next update A's header reads false and unticks without calling
    // its own callback.
    header.SetValue(Getter<bool>([innerObject] { return innerObject && innerObject->IsActiveSelf(); }));
    header.OnValueChanged([innerObject, outerSection](bool on) {
        if (!innerObject) return;
        // Opening a section closes the other direct children of the sub-section area, so one is
        // open at a time; closing a section touches only its own panel.
        if (on && outerSection && outerSection->subSections) {
            Engine::Transform& siblings = outerSection->subSections->Owner()->GetTransform();
            for (int i = 0; i < siblings.ChildCount(); ++i)
                if (Engine::SceneObject* sibling = siblings.Child(i)->Owner(); sibling != innerObject.Get())
                    sibling->SetActive(false);
        }
        // Comes after the siblings are closed, so the old panel is deactivated before the new one
        // is activated.
        innerObject->SetActive(on);
    });
    // Collapses the panel when its header is disabled while the outer section is still visible,
    // for instance when a block around the header is hidden; otherwise the panel would stay open
    // with no header to close it. When the outer section is itself hidden, as on closing the whole
    // menu, the flag is left alone and the panel is open again next time. The header keeps the
    // subscription, so it lasts as long as the header.
    header.Keep(header.onDisable.Subscribe([innerObject, outerSection] {
        if (innerObject && outerSection && outerSection->Owner()->IsActiveInHierarchy()) innerObject->SetActive(false);
    }));
}

// Creates a block and fills it through a container that keeps this section but uses the block's
// content as parent. With no builder the block stays empty for the caller to fill, and its content
// is known to exist on return.
EmptyContainer& DefaultContainer::Block(const std::string& path, const char* kind,
                                        const SectionConstructor& sectionConstructor) {
    auto& block = MakeWidget<EmptyContainer>(path, kind);
    if (!block.content) throw std::logic_error(std::string("the ") + kind + " template has no content");
    DefaultContainer container = WithContent(*block.content);
    if (sectionConstructor) sectionConstructor(container);
    return block;
}

void DefaultContainer::ShowIf(Getter<bool> condition, SectionConstructor sectionConstructor) {
    ShowIfEx(std::move(condition), std::move(sectionConstructor));
}

EmptyContainerIf& DefaultContainer::ShowIfEx(Getter<bool> condition, SectionConstructor sectionConstructor) {
    // Made without a builder so that the condition is in place before any content is added; a
    // builder that throws then leaves a block that already has its condition.
    auto* block = dynamic_cast<EmptyContainerIf*>(&Block(m_registry->emptyContainerIf, "emptyContainerIf", nullptr));
    if (!block) throw std::logic_error("the emptyContainerIf template lacks its block component");
    block->condition = std::move(condition);
    DefaultContainer container = WithContent(*block->content);
    if (sectionConstructor) sectionConstructor(container);
    return *block;
}

void DefaultContainer::Horizontal(SectionConstructor sectionConstructor) {
    Block(m_registry->emptyContainerHorizontal, "emptyContainerHorizontal", sectionConstructor);
}

void DefaultContainer::WithBackground(SectionConstructor sectionConstructor) {
    Block(m_registry->emptyContainerBackground, "emptyContainerBackground", sectionConstructor);
}

EmptyContainer& DefaultContainer::EmptyContainerVertical() {
    return Block(m_registry->emptyContainerVertical, "emptyContainerVertical", nullptr);
}

std::unique_ptr<IContainer> DefaultContainer::VerticalBlock() {
    // The container is copied to the heap so the caller can go on adding widgets after this call.
    return std::make_unique<DefaultContainer>(WithContent(*EmptyContainerVertical().content));
}

void DefaultContainer::Separator() { Make(m_registry->separator, "separator"); }

void DefaultContainer::HideMenu() { HideEveryMenu(); }

// Acts on every live controller, not just the one this container belongs to, because a container
// holds no reference to its controller.
void DefaultContainer::HideEveryMenu() {
    for (DebugMenuController* controller : DebugMenuController::All()) controller->SetDebugMenuShown(false);
}

// Returns the bare object without checking for a widget component, unlike MakeWidget; finding the
// component is left to the caller.
Engine::SceneObject* DefaultContainer::Instantiate(Kind kind) {
    switch (kind) {
        case Kind::LabelWithValue: return Make(m_registry->labelWithValue, "labelWithValue");
        case Kind::Dropdown: return Make(m_registry->dropdown, "dropdown");
        case Kind::CustomCallbacks: return Make(m_registry->customCallbacks, "customCallbacks");
    }
    // Reached only when the value matches none of the cases above.
    throw std::invalid_argument("kind");
}

}  // namespace UDM::UI
