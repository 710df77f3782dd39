#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Asset.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Game {

// One wave of a spawner: its units in order and the delay after each spawn.
class SingleWaveConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.SingleWaveConfig";

    // A template path written as in scene files: {"$template": "prefabs/X"}.
    struct TemplatePath {
        std::string path;

        template <class V>
        void VisitFields(V& v) {
            v.Field("$template", path);
        }
    };

    struct WaveUnitInfo {
        Engine::TemplateRef enemyPrefab;  // an Enemy template
        int enemiesCount = 3;

        template <class V>
        void VisitFields(V& v) {
            TemplatePath prefab{enemyPrefab.Path()};
            v.Field("enemyPrefab", prefab);
            if (prefab.path != enemyPrefab.Path()) enemyPrefab = Engine::TemplateRef(prefab.path);
            v.Field("enemiesCount", enemiesCount);
        }
    };

    bool waitAllEnemiesDefeated = false;
    float spawnDelay = 1.5f;
    std::vector<WaveUnitInfo> units;

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("waitAllEnemiesDefeated", waitAllEnemiesDefeated);
        v.Field("spawnDelay", spawnDelay);
        v.Field("units", units);
    }

    // Each unit's enemy template must load, so a broken wave shows when it loads, not mid-level.
    void CheckFields(Engine::FieldCheck& check) const;
};

}  // namespace Game
