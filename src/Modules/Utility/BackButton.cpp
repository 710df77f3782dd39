#include "Modules/Utility/BackButton.h"

#include "Engine/Time.h"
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
    if (now - m_buttonPressedListTime < kSwallowSeconds) return true;  // swallowed

    bool clicked = false;
    if (TryClickAttachedButton(clicked)) {
        if (!clicked) return false;
    } else {
        m_onClickedEvent.Raise();
    }
    m_buttonPressedListTime = now;
    return true;
}

bool BackButton::TryClickAttachedButton(bool& clicked) {
    clicked = false;
    return false;
}

}  // namespace Game
