/*
 * Computes the level-dependent multipliers and the enemy level of a wave, and checks the loaded
 * fields. The three multipliers share one power function and differ only in their base.
 */
#include "Game/Configs/GameConfig.h"

#include <cmath>
#include <cstdint>

#include "Engine/Log.h"

namespace Game {

namespace {

// Level 1 gives exactly 1, and a base of 1.5 gives 2.25 at level 3. The level is widened before
// the subtraction, so the lowest int doesn't overflow.
float PowerForLevel(float base, int level) {
    return std::pow(base, static_cast<float>(static_cast<std::int64_t>(level) - 1));
}

}  // namespace

float GameConfig::DamageMultiplierForLevel(int level) const { return PowerForLevel(towersDamageMultiplier, level); }
float GameConfig::HealthMultiplierForLevel(int level) const { return PowerForLevel(enemiesHealthMultiplier, level); }
float GameConfig::RewardMultiplierForLevel(int level) const { return PowerForLevel(enemiesRewardMultiplier, level); }

int GameConfig::EnemiesLevel(int waveNumber) const {
    std::int64_t perLevel = wavesPerEnemyLevel;
    if (perLevel < 1) {
        Engine::Log::Error("[Configs] GameConfig '" + Name() + "' has wavesPerEnemyLevel " +
                           std::to_string(wavesPerEnemyLevel) + ", using 1!");
        perLevel = 1;
    }
    // With 3 waves per level, waves 1 to 3 give level 1 and wave 4 gives level 2. Wave 0 also
    // gives 1, because -1 / 3 truncates to 0.
    return static_cast<int>((static_cast<std::int64_t>(waveNumber) - 1) / perLevel + 1);
}

void GameConfig::CheckFields(Engine::FieldCheck& check) const {
    check.NotNegative("spawnDelayUnits", spawnDelayUnits);
    check.NotNegative("spawnDelayWaves", spawnDelayWaves);
    check.NotNegative("spawnDelayInitial", spawnDelayInitial);
    check.NotNegative("offlineIncomePerHour", offlineIncomePerHour);
    check.NotNegative("offlineIncomeMin", offlineIncomeMin);
    check.NotNegative("offlineIncomeMax", offlineIncomeMax);
    if (towersConfig.empty()) check.Warn("towersConfig", "no towers: the shop has nothing to offer");
}

}  // namespace Game
