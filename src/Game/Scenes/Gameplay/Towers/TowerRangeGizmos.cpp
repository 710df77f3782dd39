/*
 * Copies into _radius the detection radius that the level's configuration gives for _type.
 */
#include "Game/Scenes/Gameplay/Towers/TowerRangeGizmos.h"

#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void TowerRangeGizmos::OnCreate() {
    // Comes before the early returns, so the component ends up disabled whether or not a
    // configuration is found.
    SetEnabled(false);
    const LevelSetup* setup = ObjectTracker::GetAny<LevelSetup>();
    // Without a match _radius keeps its serialized value.
    if (!setup || !setup->gameConfig()) return;
    for (const auto& config : setup->gameConfig()->towersConfig) {
        if (config && config->type == _type) {
            _radius = config->detectionRadius;
            return;
        }
    }
}

}  // namespace Game
