/*
 * Counts the remaining time down; nothing refills it, so an instance runs once.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialWait.h"

#include "Engine/Time.h"

namespace Game {

bool TutorialWait::Step() {
    m_timer -= Engine::Time::DeltaTime();
    return m_timer > 0.0f;
}

}  // namespace Game
