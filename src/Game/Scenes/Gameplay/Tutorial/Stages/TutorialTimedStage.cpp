/*
 * Counts frame time up and ends the stage once the sum reaches its duration.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialTimedStage.h"

#include "Engine/Time.h"

namespace Game {

bool TutorialTimedStage::Step() {
    m_timer += Engine::Time::DeltaTime();
    return m_timer < m_duration;
}

}  // namespace Game
