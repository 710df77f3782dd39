#pragma once
#include <string>

namespace UDM {

namespace UI {
class IContainer;
}

// Base of a debug page. Each concrete page registers itself with UDM_DEBUG_MENU (DebugMenuRegistry.h);
// the menu creates one instance of it, titles and orders it by Name() and builds it through Construct.
// The hooks are called by the page's section while it is shown.
class ADebugMenu {
public:
    virtual ~ADebugMenu() = default;

    virtual void Construct(UI::IContainer& container) = 0;
    virtual std::string Name() = 0;
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnEnabledChanged(bool enabled) { (void)enabled; }
};

}  // namespace UDM
