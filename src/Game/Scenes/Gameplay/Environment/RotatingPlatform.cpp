/*
 * Turns a platform through its list of local angles, one entry per key press or call. Each step
 * marks the carried path nodes as moving and announces itself on the event bus; the tween's
 * completion marks them as still.
 */
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"

#include "Engine/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/Gameplay/Environment/OnMovingPlatformActivated.h"
#include "Game/Scenes/Gameplay/Environment/PlatformPathLinks.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

Engine::SceneObject& RotatingPlatform::Root() const { return m_root ? *m_root : *Owner(); }

void RotatingPlatform::PerformNextRotation() {
    if (m_angles.empty()) {
        Engine::Log::Errorf("RotatingPlatform '{}' has no angles", Owner()->Name());
        return;
    }
    // Steps before use, so with two angles the first call goes to entry 1 and the second back to
    // entry 0.
    m_currentAngleIndex = (m_currentAngleIndex + 1) % static_cast<int>(m_angles.size());

    Engine::Transform& root = Root().GetTransform();
    Engine::Tweens::Kill(&root);
    // The handle lets the callback skip a platform destroyed before the turn ends.
    Engine::Handle<RotatingPlatform> self(this);
    Engine::Tweens::RotateLocal(root, m_angles[static_cast<size_t>(m_currentAngleIndex)], m_rotationDuration)
        ->SetEase(m_rotationEasing)
        .OnComplete([self] {
            if (self) self->OnStopMoving();
        });

    OnStartMoving();
}

void RotatingPlatform::OnStartMoving() {
    PlatformPathLinks::SetMoving(*Owner(), true);
    // Without an event bus the turn goes on unannounced.
    if (auto* eventBus = Services::Get<IEventBus>()) eventBus->Post(OnMovingPlatformActivated{});
}

void RotatingPlatform::OnStopMoving() { PlatformPathLinks::SetMoving(*Owner(), false); }

void RotatingPlatform::OnUpdate() {
    if (m_keyCode == Engine::KeyCode::None) return;
    if (Engine::Input::GetKeyDown(m_keyCode) && !Engine::Input::GetKey(Engine::KeyCode::LeftShift))
        PerformNextRotation();
}

}  // namespace Game
