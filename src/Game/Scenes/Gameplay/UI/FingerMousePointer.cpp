#include "Game/Scenes/Gameplay/UI/FingerMousePointer.h"

#include <cmath>

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Tween/Tweens.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void FingerMousePointer::OnCreate() {
    ObjectTrackerExtensions::Track<FingerMousePointer>(this);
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
    if (parent) parent->ScreenPointToLocalPoint(local, nullptr, local);
    m_fingerContainer->GetTransform().SetLocalPosition(Engine::Vector3(local, 0.0f));
}

void FingerMousePointer::SetFingerVisible(bool shouldBeVisible) {
    if (shouldBeVisible == m_isVisible) return;
    m_isVisible = shouldBeVisible;
    if (!m_canvasGroup) return;

    Engine::UI::CanvasGroup* group = m_canvasGroup.Get();
    Engine::Tweens::Kill(group);
    const float target = shouldBeVisible ? 1.0f : 0.0f;
    const float duration = m_fadingDuration * std::abs(group->alpha - target);
    Engine::Handle<Engine::UI::CanvasGroup> handle = m_canvasGroup;
    Engine::Tweens::Float([handle] { return handle ? handle->alpha : 0.0f; },
                          [handle](const float& alpha) {
                              if (handle) handle->alpha = alpha;
                          },
                          target, duration)
        ->SetEase(m_fadingEasing)
        .SetTarget(group)
        .SetLink(group->Owner());
}

}  // namespace Game
