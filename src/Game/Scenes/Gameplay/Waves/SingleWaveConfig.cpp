/*
 * Validates a wave's delay, counts and templates, reporting each problem under its indexed field
 * name, such as "units[0].enemiesCount" for the first unit.
 */
#include "Game/Scenes/Gameplay/Waves/SingleWaveConfig.h"

#include "Engine/Scenes/SceneDataError.h"

namespace Game {

void SingleWaveConfig::CheckFields(Engine::FieldCheck& check) const {
    check.NotNegative("spawnDelay", spawnDelay);
    for (size_t i = 0; i < units.size(); ++i) {
        const std::string unit = "units[" + std::to_string(i) + "]";
        check.NotNegative(unit + ".enemiesCount", units[i].enemiesCount);
        if (!units[i].enemyPrefab.IsSet()) check.Fail(unit + ".enemyPrefab", "missing: the wave has no enemy template");
        // Data() is called only to force the load; its error becomes a failed check, so the
        // remaining units are still examined.
        try {
            units[i].enemyPrefab.Data();
        } catch (const Engine::SceneDataError& e) {
            check.Fail(unit + ".enemyPrefab", "template '" + units[i].enemyPrefab.Path() + "' can't be loaded: " + e.what());
        }
    }
}

}  // namespace Game
