/*
 * Joins the listener service while enabled and answers the presses it offers. The returned bool
 * steers the listener: true ends the press here, false passes it to the next button.
 */
#include "Modules/Utility/BackButton.h"

#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/BackButtonListener.h"

namespace Game {

void BackButton::OnEnable() {
    BackButtonListener* listener = nullptr;
    if (Services::TryGet<BackButtonListener>(listener)) listener->Add(this);
}

void BackButton::OnDisable() {
    BackButtonListener* listener = nullptr;
    if (Services::TryGet<BackButtonListener>(listener)) listener->Remove(this);
}

bool BackButton::OnBackButtonPressed() {
    if (!IsActiveAndEnabled()) return false;

    const float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // A swallowed press still returns true, so no button further down gets it, and it leaves the
    // stored time alone: after an accepted press at 10.0, one at 10.9 is swallowed and one at 11.0
    // is accepted.
    if (now - m_buttonPressedListTime < kSwallowSeconds) return true;  // swallowed

    bool clicked = false;
    if (TryClickAttachedButton(clicked)) {
        // Attached but not clickable: the press moves on and no swallow period starts.
        if (!clicked) return false;
    } else {
        m_onClickedEvent.Invoke();
        m_onClicked.Raise();
    }
    m_buttonPressedListTime = now;
    return true;
}

bool BackButton::TryClickAttachedButton(bool& clicked) {
    clicked = false;
    if (!m_attachToUiButton) return false;
    Engine::UI::Button& button = *m_attachToUiButton;
    const Engine::Handle<Engine::UI::Graphic>& graphic = button.targetGraphic;
    if (!button.IsEnabled() || !button.interactable || !Engine::UI::CanvasGroup::IsInteractable(button.Owner()) ||
        !graphic || !graphic->raycastTarget)
        return true;
    button.onClick.Raise();
    button.OnClickBound().Invoke();
    clicked = true;
    return true;
}

}  // namespace Game
