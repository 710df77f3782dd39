/*
 * Looks up the config through the tracked LevelSetup on each call; callers must handle null.
 */
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"

#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

std::shared_ptr<GameConfig> FindLevelGameConfig() {
    LevelSetup* setup = nullptr;
    if (!ObjectTracker::TryGetAny<LevelSetup>(setup)) return nullptr;
    return setup->gameConfig();
}

}  // namespace Game
