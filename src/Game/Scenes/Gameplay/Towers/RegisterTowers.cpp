/*
 * Registers the tower components with the scene registry, once the JSON converters for their
 * configurations are in place.
 */
#include "Game/Scenes/Gameplay/Towers/RegisterTowers.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerAssetJson.h"
#include "Game/Scenes/Gameplay/Towers/TowerEchoSound.h"
#include "Game/Scenes/Gameplay/Towers/TowerLaser.h"
#include "Game/Scenes/Gameplay/Towers/TowerRangeGizmos.h"
#include "Game/Scenes/Gameplay/Towers/TowerRocket.h"
#include "Game/Scenes/Gameplay/Towers/TowerRotation.h"
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"
#include "Game/Scenes/Gameplay/Towers/TowerVisuals.h"

namespace Game {

void RegisterTowerTypes(Engine::ComponentRegistry& registry) {
    // Comes first so that the converters are installed before a registered type can be loaded;
    // calling it again adds no duplicates.
    InstallTowerAssetConverters();
    registry.Register<Tower>();
    registry.Register<TowerShooting>();
    // The classes derived from TowerShooting are registered one by one, as types of their own.
    registry.Register<TowerLaser>();
    registry.Register<TowerEchoSound>();
    registry.Register<TowerRocket>();
    registry.Register<TowerRotation>();
    registry.Register<TowerVisuals>();
    registry.Register<TowerRangeGizmos>();
}

}  // namespace Game
