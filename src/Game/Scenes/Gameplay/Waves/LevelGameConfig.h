#pragma once
#include <memory>

#include "Game/Configs/GameConfig.h"

namespace Game {

// The GameConfig of the tracked LevelSetup, or null when there is none.
std::shared_ptr<GameConfig> FindLevelGameConfig();

}  // namespace Game
