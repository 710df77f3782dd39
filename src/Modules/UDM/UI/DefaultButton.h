/*
 * Joins a button from a scene template to behaviour supplied by code. VisitFields exposes the two
 * scene references, and the IButton setters return the button so that calls can be chained. The
 * stored callbacks are used later, from the click subscription and the frame update.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// A debug button: a title (fixed or polled) and a click action, optionally hiding the menu after it.
class DefaultButton : public Engine::Component, public IButton {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultButton";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_titleText", m_titleText);
        v.Field("m_button", m_button);
    }

    IButton& SetTitle(std::string title) override;
    IButton& SetTitle(Getter<std::string> titleGetter) override;
    IButton& OnClick(std::function<void()> action) override;
    IButton& HideMenuOnClick() override;

    // Kept apart from HideMenuOnClick so the button needs no knowledge of the menu: the container
    // supplies how to hide, the page decides whether to.
    void SetHideMenuOnClickAction(std::function<void()> onCloseDebugMenu) { m_onCloseDebugMenu = std::move(onCloseDebugMenu); }
    void OnButtonClicked();
    std::string ShownTitle() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Show(const std::string& text);

    // May be empty; titles are then stored but not shown, and ShownTitle returns an empty string.
    Engine::Handle<Engine::UI::Text> m_titleText;
    Engine::Handle<Engine::UI::Button> m_button;
    std::string m_title;
    // When set, this is the title's source and m_title is empty.
    Getter<std::string> m_titleGetter;
    std::function<void()> m_onClick;
    std::function<void()> m_onCloseDebugMenu;
    bool m_closeDebugMenu = false;
    // Its callback captures this, so OnDestroy resets it.
    Engine::EventSubscription m_click;
};

}  // namespace UDM::UI
