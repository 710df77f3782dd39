/*
 * Plays press and release feedbacks and passes pointer events on. The pointer handlers only raise
 * their events; OnPressed and OnReleased run when a bound call or other code calls them.
 */
#include "Game/Visuals/SimpleButtonFeedbacks.h"

#include "Engine/Transform.h"

namespace Game {

void SimpleButtonFeedbacks::OnCreate() { m_originalScaling = GetTransform().LocalScale(); }

// Undoes a scale left over when the object was disabled in the middle of a feedback.
void SimpleButtonFeedbacks::OnEnable() { GetTransform().SetLocalScale(m_originalScaling); }

void SimpleButtonFeedbacks::OnPressed() {
    if (m_onPressedScale) m_onPressedScale->Stop();
    // A quick second press cuts off the release feedback still running.
    if (m_onReleasedScale) m_onReleasedScale->Stop();
    if (m_onPressedScale) m_onPressedScale->Play();
    if (m_onClicked) m_onClicked->Play();
}

void SimpleButtonFeedbacks::OnReleased() {
    if (m_onPressedScale) m_onPressedScale->Stop();
    if (m_onReleasedScale) m_onReleasedScale->Stop();
    if (m_onReleasedScale) m_onReleasedScale->Play();
}

void SimpleButtonFeedbacks::OnPointerDown(Engine::UI::PointerEventData& e) {
    if (m_onPointerDownEvent.IsSet()) m_onPointerDownEvent.Invoke(e);
}

void SimpleButtonFeedbacks::OnPointerUp(Engine::UI::PointerEventData& e) {
    if (m_onPointerUpEvent.IsSet()) m_onPointerUpEvent.Invoke(e);
}

}  // namespace Game
