/*
 * Moves the hand to the pointer every frame and swaps its idle and pressed objects with the mouse
 * button. The following goes on while the hand is hidden, as visibility only drives the fade of
 * the canvas group. m_isVisible holds the wanted state, not the progress of the fade.
 */
#include "Game/Scenes/Gameplay/UI/FingerMousePointer.h"

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Game/Scenes/Gameplay/UI/CanvasGroupFade.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void FingerMousePointer::OnCreate() {
    ObjectTrackerExtensions::Track<FingerMousePointer>(this);
    // Flag and alpha start out hidden together; a loaded flag of true would make the first request
    // to show return early.
    m_isVisible = false;
    if (m_canvasGroup) m_canvasGroup->alpha = 0.0f;
}

void FingerMousePointer::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::C)) SetFingerVisible(!m_isVisible);

    const bool pressed = Engine::TouchInput::GetMouseButton(m_mouseButtonId);
    if (m_pressedState) m_pressedState->SetActive(pressed);
    if (m_idleState) m_idleState->SetActive(!pressed);

    if (!m_fingerContainer) return;
    Engine::UI::RectTransform* parent = m_fingerContainer->ParentRect();
    Engine::Vector2 local = Engine::TouchInput::MousePosition();
    // Without a parent the raw screen position is used as it is.
    if (parent) parent->ScreenPointToLocalPoint(local, nullptr, local);
    m_fingerContainer->GetTransform().SetLocalPosition(Engine::Vector3(local, 0.0f));
}

void FingerMousePointer::SetFingerVisible(bool shouldBeVisible) {
    if (shouldBeVisible == m_isVisible) return;
    m_isVisible = shouldBeVisible;
    CanvasGroupFade::FadeVisibility(m_canvasGroup, shouldBeVisible, m_fadingDuration, m_fadingEasing);
}

}  // namespace Game
