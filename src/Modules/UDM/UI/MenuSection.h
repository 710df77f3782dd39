#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/UDM/ADebugMenu.h"

namespace UDM::UI {

// Calls a page's hooks while its section is shown.
class MenuSectionContentCallbacks : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.MenuSectionContentCallbacks";
    template <class V>
    void VisitFields(V&) {}

    std::shared_ptr<ADebugMenu> debugMenu;  // empty for a section that is not a page

protected:
    void OnEnable() override {
        if (!debugMenu) return;
        debugMenu->OnEnable();
        debugMenu->OnEnabledChanged(true);
    }
    void OnDisable() override {
        if (!debugMenu) return;
        debugMenu->OnEnabledChanged(false);
        debugMenu->OnDisable();
    }
    void OnUpdate() override {
        if (debugMenu) debugMenu->Update();
    }
};

// A collapsible section: its own widgets under `content`, the sections opened from it under `subSections`.
class MenuSection : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.MenuSection";
    template <class V>
    void VisitFields(V& v) {
        v.Field("content", content);
        v.Field("subSections", subSections);
        v.Field("contentCallbacks", contentCallbacks);
    }

    Engine::Handle<Engine::UI::RectTransform> content;
    Engine::Handle<Engine::UI::RectTransform> subSections;
    Engine::Handle<MenuSectionContentCallbacks> contentCallbacks;
};

}  // namespace UDM::UI
