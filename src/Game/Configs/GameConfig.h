/*
 * Holds the balance values of a level set-up together with its towers and special attacks. The
 * defaults apply until VisitFields() hands the members to a visitor under their names;
 * CheckFields() then judges the values, and the remaining methods derive multipliers and enemy
 * levels from them.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Asset.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Game {

// Balance of one level set-up.
class GameConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.GameConfig";

    float spawnDelayUnits = 1.0f;
    float spawnDelayWaves = 10.0f;
    float spawnDelayInitial = 2.0f;
    // A growth factor per level, not a flat multiplier: it is raised to level - 1, so level 1 is
    // unaffected. The two enemy multipliers below work the same way.
    float towersDamageMultiplier = 1.47f;
    int wavesPerEnemyLevel = 3;
    float enemiesHealthMultiplier = 1.5f;
    float enemiesRewardMultiplier = 1.2f;
    int offlineIncomePerHour = 3;
    int offlineIncomeMin = 1;
    int offlineIncomeMax = 24;
    bool infiniteLevel = true;
    std::vector<std::shared_ptr<TowerConfig>> towersConfig;
    // Entries may be of a derived kind behind the base pointer; the converter added by
    // InstallAttackButtonConfigConverter() reads and writes them as that kind.
    std::vector<std::shared_ptr<AttackButtonConfig>> attackButtonConfig;

    float DamageMultiplierForLevel(int level) const;
    float HealthMultiplierForLevel(int level) const;
    float RewardMultiplierForLevel(int level) const;
    // (waveNumber - 1) / wavesPerEnemyLevel + 1, truncating; a wavesPerEnemyLevel below 1 is logged and read as 1.
    int EnemiesLevel(int waveNumber) const;

    // A new member needs a line here to reach the visitor. The strings are the names it sees, so
    // renaming one changes the data format.
    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("spawnDelayUnits", spawnDelayUnits);
        v.Field("spawnDelayWaves", spawnDelayWaves);
        v.Field("spawnDelayInitial", spawnDelayInitial);
        v.Field("towersDamageMultiplier", towersDamageMultiplier);
        v.Field("wavesPerEnemyLevel", wavesPerEnemyLevel);
        v.Field("enemiesHealthMultiplier", enemiesHealthMultiplier);
        v.Field("enemiesRewardMultiplier", enemiesRewardMultiplier);
        v.Field("offlineIncomePerHour", offlineIncomePerHour);
        v.Field("offlineIncomeMin", offlineIncomeMin);
        v.Field("offlineIncomeMax", offlineIncomeMax);
        v.Field("infiniteLevel", infiniteLevel);
        v.Field("towersConfig", towersConfig);
        v.Field("attackButtonConfig", attackButtonConfig);
    }

    void CheckFields(Engine::FieldCheck& check) const;
};

}  // namespace Game
