/*
 * Mirrors a health component in a bar by scaling the foreground and toggling the container.
 * Subscriptions last from enable to disable, and each event leads to the same full refresh from
 * the current values, so the event arguments are ignored.
 */
#include "Game/Visuals/HealthBarInGame.h"

#include "Engine/Render/Camera.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

void HealthBarInGame::OnEnable() {
    StartRoutine(FaceMainCameraNextFrame());
    // Without a health the bar stays hidden, since UpdateVisual returns before it could show the
    // container again.
    if (!m_health) {
        if (m_healthBarContainer) m_healthBarContainer->SetActive(false);
        return;
    }
    m_onDamaged = m_health->onDamaged.Subscribe([this](float) { UpdateVisual(); });
    m_onHealed = m_health->onHealed.Subscribe([this](float) { UpdateVisual(); });
    m_onKilled = m_health->onKilled.Subscribe([this](bool) { UpdateVisual(); });
    UpdateVisual();
}

void HealthBarInGame::OnStart() { UpdateVisual(); }

void HealthBarInGame::OnDisable() {
    m_onDamaged.Reset();
    m_onHealed.Reset();
    m_onKilled.Reset();
}

void HealthBarInGame::UpdateVisual() {
    if (!m_health) return;
    // a health without hit points counts as empty rather than dividing by zero
    const float ratio = m_health->Max() > 0.0f ? m_health->Current() / m_health->Max() : 0.0f;
    if (m_healthBarForeground) m_healthBarForeground->GetTransform().SetLocalScale(Engine::Vector3(ratio, 1, 1));
    bool show = true;
    // Small margins absorb float rounding: 1 of 2000 points is 0.0005 and counts as empty, while
    // 0.5 always shows.
    if (ratio > 0.999f)
        show = m_showWhenFull;
    else if (ratio < 0.001f)
        show = m_showWhenEmpty;
    if (m_healthBarContainer) m_healthBarContainer->SetActive(show);
}

// Copies the camera's rotation once per enable; it doesn't follow later turns.
Engine::Routine HealthBarInGame::FaceMainCameraNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (auto* camera = Engine::Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace Game
