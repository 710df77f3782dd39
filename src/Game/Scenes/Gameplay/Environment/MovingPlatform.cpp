/*
 * Steps a platform through its list of local positions, on a key press or a direct call. Starting
 * a step cuts the carried path nodes off, and the tween's completion joins them again.
 */
#include "Game/Scenes/Gameplay/Environment/MovingPlatform.h"

#include "Engine/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Scenes/Gameplay/Environment/PlatformPathLinks.h"

namespace Game {

Engine::SceneObject& MovingPlatform::Root() const { return m_root ? *m_root : *Owner(); }

void MovingPlatform::PerformNextChange() {
    if (m_positions.empty()) {
        Engine::Log::Errorf("MovingPlatform '{}' has no positions", Owner()->Name());
        return;
    }
    // Advances before the move, so with three positions the calls go to entries 1, 2 and then 0.
    m_currentPositionIndex = (m_currentPositionIndex + 1) % static_cast<int>(m_positions.size());

    Engine::Transform& root = Root().GetTransform();
    Engine::Tweens::Kill(&root);
    // A handle instead of a raw pointer, so the callback does nothing if the platform is gone by
    // then.
    Engine::Handle<MovingPlatform> self(this);
    Engine::Tweens::MoveLocal(root, m_positions[static_cast<size_t>(m_currentPositionIndex)], m_changeDuration)
        ->SetEase(m_changeEasing)
        .OnComplete([self] {
            if (self) self->OnStopMoving();
        });

    OnStartMoving();
}

void MovingPlatform::OnStartMoving() { PlatformPathLinks::SetMoving(*Owner(), true); }

void MovingPlatform::OnStopMoving() { PlatformPathLinks::SetMoving(*Owner(), false); }

void MovingPlatform::OnUpdate() {
    if (m_keyCode == Engine::KeyCode::None) return;
    if (Engine::Input::GetKeyDown(m_keyCode) && !Engine::Input::GetKey(Engine::KeyCode::LeftShift))
        PerformNextChange();
}

}  // namespace Game
