#pragma once
#include <memory>

#include "Game/GameProgress/GameProgressData.h"
#include "Modules/Scenes/SceneSettings.h"

namespace Game {

class GameplaySceneSettings : public SceneSettings {
public:
    int levelNumber = 0;
    // The saved progress of that level, when there is one.
    std::shared_ptr<GameProgressData> levelProgress;
};

}  // namespace Game
