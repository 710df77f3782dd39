/*
 * Writes a level label once at start and does not follow later changes of the number.
 */
#include "Game/Scenes/Gameplay/UI/LevelNumber.h"

#include <fmt/format.h>

#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void LevelNumber::OnStart() {
    if (!m_levelNumberText) return;
    // Cleared first, so the label stays blank when no controller is tracked or its number is 0 or
    // below.
    m_levelNumberText->SetText({});
    GameplaySceneController* controller = nullptr;
    if (ObjectTracker::TryGetAny<GameplaySceneController>(controller) && controller->LevelNumber() > 0)
        m_levelNumberText->SetText(fmt::format("Level {0}", controller->LevelNumber()));
}

}  // namespace Game
