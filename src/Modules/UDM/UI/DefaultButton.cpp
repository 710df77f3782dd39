/*
 * Connects the scene button's click to stored actions and keeps the shown title in step with its
 * source. A fixed title is written when it is set, while a getter is also polled on each update;
 * setting either kind replaces the other.
 */
#include "Modules/UDM/UI/DefaultButton.h"

namespace UDM::UI {

void DefaultButton::OnCreate() {
    if (m_button) m_click = m_button->onClick.Subscribe([this] { OnButtonClicked(); });
}

void DefaultButton::OnDestroy() {
    m_click.Reset();
    m_titleGetter = nullptr;
    m_onClick = nullptr;
    m_onCloseDebugMenu = nullptr;
}

void DefaultButton::Show(const std::string& text) {
    if (m_titleText) m_titleText->SetText(text);
}

std::string DefaultButton::ShownTitle() const { return m_titleText ? m_titleText->GetText() : std::string(); }

IButton& DefaultButton::SetTitle(std::string title) {
    m_title = std::move(title);
    m_titleGetter = nullptr;
    Show(m_title);
    return *this;
}

IButton& DefaultButton::SetTitle(Getter<std::string> titleGetter) {
    m_title.clear();
    m_titleGetter = std::move(titleGetter);
    // An empty getter falls back to the title cleared above, so the button goes blank and polling
    // stops.
    Show(m_titleGetter ? m_titleGetter() : m_title);
    return *this;
}

IButton& DefaultButton::OnClick(std::function<void()> action) {
    m_onClick = std::move(action);
    return *this;
}

IButton& DefaultButton::HideMenuOnClick() {
    // Only sets a flag; the hiding itself needs the action given to SetHideMenuOnClickAction.
    m_closeDebugMenu = true;
    return *this;
}

void DefaultButton::OnUpdate() {
    if (!m_titleGetter) return;
    std::string text = m_titleGetter();
    // Compares with the text on screen, so an unchanged title is not written again every frame.
    if (text != ShownTitle()) Show(text);
}

void DefaultButton::OnButtonClicked() {
    if (m_onClick) m_onClick();
    // Runs after the click action, so that action still finds the menu open, and an exception from
    // it leaves the menu shown.
    if (m_closeDebugMenu && m_onCloseDebugMenu) m_onCloseDebugMenu();
}

}  // namespace UDM::UI
