#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/UDM/ADebugMenu.h"
#include "Modules/UDM/DebugMenuRegistry.h"
#include "Modules/UDM/UI/DefaultContainerRegistry.h"

namespace UDM {

// Root of the debug menu: a floating button that shows and hides a panel with one collapsible
// section per debug page. Every page is created and built once, when the menu is created.
class DebugMenuController : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "UDM.DebugMenuController";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_container", m_container);
        v.Field("m_registry", m_registry);
        v.Field("m_debugButton", m_debugButton);
        v.Field("m_background", m_background);
    }
    static constexpr std::string_view kRequiredFields[] = {"m_container", "m_registry", "m_debugButton"};

    void OnDebugButtonPressed() { SetDebugMenuShown(!IsDebugMenuShown()); }
    void SetDebugMenuShown(bool shown);
    bool IsDebugMenuShown() const;
    Engine::SceneObject* DebugButton() const;
    // The y of the button's anchors and pivot (0 bottom, 1 top); x is kept.
    void SetDebugButtonVerticalAnchor(float value);

    const std::vector<std::shared_ptr<ADebugMenu>>& Menus() const { return m_menus; }
    Engine::SceneObject* SelectionSection() const { return m_selectionSection.Get(); }

    // Live controllers, in creation order.
    static const std::vector<DebugMenuController*>& All();

    // One instance of each registered page, ordered by name (ordinally). A page whose
    // constructor or Name() throws is logged with its type and left out.
    struct Page {
        std::string typeName;
        std::shared_ptr<ADebugMenu> page;
    };
    static std::vector<Page> CreatePages(const std::vector<DebugMenuRegistry::Entry>& entries);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::RectTransform> m_container;
    std::shared_ptr<UI::DefaultContainerRegistry> m_registry;
    Engine::Handle<Engine::UI::RectTransform> m_debugButton;
    Engine::Handle<Engine::UI::RectTransform> m_background;
    Engine::Handle<Engine::SceneObject> m_selectionSection;
    std::vector<std::shared_ptr<ADebugMenu>> m_menus;
    Engine::EventSubscription m_backgroundClick;
};

// Loads the default debug menu.
class DebugMenuLoading {
public:
    DebugMenuLoading() = delete;
    // Instantiates the "DefaultDebugMenu" template, kept across scene loads.
    static DebugMenuController* LoadDefaultDebugMenu();
    static constexpr std::string_view kTemplatePath = "prefabs/UDM/DefaultDebugMenu";
};

}  // namespace UDM
