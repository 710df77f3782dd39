/*
 * Checks the values that the game, level, tower and attack configurations derive from their
 * fields, mostly on objects filled in memory. Tables of cases run through the limits, such as
 * INT_MIN, INT_MAX, zero and empty lists, and a log capture tells whether a fallback was reported
 * or silent. One test reads the shipped levels asset, for which it switches the global assets root
 * and sets it back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/LevelsConfig.h"

namespace {

using Engine::LogLevel;
using Game::GameConfig;
using Game::LevelsConfig;
using Game::TowerConfig;
using Game::TowerType;

// Takes the lists by value and moves them in, so a caller can pass braces or keep the lists of its
// own case table.
std::shared_ptr<LevelsConfig> MakeLevels(std::vector<std::string> tutorial, std::vector<std::string> general) {
    auto config = std::make_shared<LevelsConfig>();
    config->levelsTutorial = std::move(tutorial);
    config->levelsGeneral = std::move(general);
    return config;
}

TEST(LevelsConfigTest, LevelNumbersMapToTutorialThenCycleThroughGeneral) {
    const auto config = MakeLevels({"T0", "T1", "T2"}, {"G0", "G1", "G2", "G3", "G4"});
    struct Case {
        int level;
        const char* scene;
    };
    // Levels count from 1, and lower ones open the first tutorial. Past the three tutorials the
    // general index is (level - 4) % 5: level 9 gives 5 % 5 = 0, so G0, and INT_MAX gives
    // 2147483643 % 5 = 3, so G3. INT_MIN has to be caught before any subtraction, which would
    // overflow.
    const Case cases[] = {
        {INT_MIN, "T0"}, {-3, "T0"}, {0, "T0"}, {1, "T0"}, {2, "T1"}, {3, "T2"}, {4, "G0"},
        {8, "G4"},       {9, "G0"},  {10, "G1"}, {INT_MAX, "G3"},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(config->GetLevelSceneName(c.level), c.scene) << c.level;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LevelsConfigTest, EmptyListsAreLoggedAndTheOtherListStandsIn) {
    struct Case {
        std::vector<std::string> tutorial;
        std::vector<std::string> general;
        int level;
        const char* scene;
        const char* error;
    };
    // Without tutorials the general list starts at level 1, so level 2 gives G1. Without general
    // levels the last tutorial repeats: level 5 stays at T1, where cycling through the two would
    // give T0. With neither list the name is empty.
    const Case cases[] = {
        {{}, {"G0", "G1"}, 0, "G0", "has no tutorial levels"},
        {{}, {"G0", "G1"}, 2, "G1", "has no tutorial levels"},
        {{"T0", "T1"}, {}, 5, "T1", "has no general levels"},
        {{}, {}, 1, "", "has no level scenes"},
    };
    for (const Case& c : cases) {
        const auto config = MakeLevels(c.tutorial, c.general);
        // A new capture for each case, so the count of one belongs to a single lookup.
        Engine::LogCapture log;
        EXPECT_EQ(config->GetLevelSceneName(c.level), c.scene) << c.error;
        EXPECT_EQ(log.Count(c.error, LogLevel::Error), 1) << c.error;
    }
    Engine::LogCapture log;
    // Level 2 lies within the tutorial, so the empty general list is neither used nor reported.
    EXPECT_EQ(MakeLevels({"T0", "T1"}, {})->GetLevelSceneName(2), "T1") << "the tutorial alone needs no general list";
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LevelsConfigTest, TheShippedAssetOpensTheTutorialFirstThenLevel1) {
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    Engine::LogCapture log;
    auto config = Engine::Assets::Load<LevelsConfig>("LevelsConfig");
    // Set back before the first ASSERT, which would leave the test on failure and keep the changed
    // root for later tests. The loaded object stays alive through config.
    Engine::Assets::SetRoot("assets");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetLevelSceneName(0), "Tutorial1");
    EXPECT_EQ(config->GetLevelSceneName(1), "Tutorial1");
    EXPECT_EQ(config->GetLevelSceneName(2), "Level1");
    // A lower bound, so adding general levels to the asset doesn't break the test.
    EXPECT_GE(config->levelsGeneral.size(), 5u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(GameConfigTest, DefaultsAndDerivedValues) {
    GameConfig config;
    EXPECT_FLOAT_EQ(config.spawnDelayWaves, 10.0f);
    EXPECT_FLOAT_EQ(config.towersDamageMultiplier, 1.47f);
    EXPECT_TRUE(config.infiniteLevel);
    // The multipliers behave as powers with exponent level - 1: level 3 gives 1.5 squared, 2.25,
    // and level 0 divides by the multiplier once.
    EXPECT_FLOAT_EQ(config.HealthMultiplierForLevel(1), 1.0f);
    EXPECT_FLOAT_EQ(config.HealthMultiplierForLevel(3), 2.25f);
    EXPECT_FLOAT_EQ(config.RewardMultiplierForLevel(2), 1.2f);
    EXPECT_FLOAT_EQ(config.DamageMultiplierForLevel(0), 1.0f / 1.47f);
    // At level 1 the exponent is zero, so even a multiplier of 7 leaves the health unchanged.
    config.enemiesHealthMultiplier = 7.0f;
    EXPECT_FLOAT_EQ(config.HealthMultiplierForLevel(1), 1.0f);

    // With three waves to a level the result is (wave - 1) / 3 + 1, the division cutting towards
    // zero: wave 4 gives 3 / 3 + 1 = 2, wave 0 gives 0 + 1 = 1, and wave -5 gives -2 + 1 = -1.
    const std::pair<int, int> waves[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {-1, 1}, {-2, 0}, {-5, -1}};
    for (auto [wave, level] : waves) EXPECT_EQ(config.EnemiesLevel(wave), level) << wave;
}

TEST(GameConfigTest, WavesPerEnemyLevelBelowOneIsLoggedAndReadAsOne) {
    for (int bad : {0, -4}) {
        GameConfig config;
        config.wavesPerEnemyLevel = bad;
        Engine::LogCapture log;
        // Read as one wave per level, the value makes wave 5 level 5. Using the 0 as it stands
        // would divide by zero.
        EXPECT_EQ(config.EnemiesLevel(5), 5);
        EXPECT_EQ(log.Count("wavesPerEnemyLevel", LogLevel::Error), 1);
    }
    GameConfig config;
    config.wavesPerEnemyLevel = 1;
    // The step wave - 1 does not fit an int here, so the calculation must not be done in plain
    // int.
    EXPECT_EQ(config.EnemiesLevel(INT_MIN), INT_MIN);
}

TEST(TowerConfigTest, PriceAndDisplayConditions) {
    TowerConfig tower;
    tower.towerPrice = 10;
    tower.towerIncrementCost = 5;
    EXPECT_EQ(tower.GetTowerPrice(0), 10);
    EXPECT_EQ(tower.GetTowerPrice(2), 20);
    // The full price, INT_MAX times INT_MAX plus 10, is about 4.6e18: it fits 64 bits but not an
    // int, so it is capped instead of wrapping.
    tower.towerIncrementCost = INT_MAX;
    EXPECT_EQ(tower.GetTowerPrice(INT_MAX), INT_MAX) << "saturates";

    struct Case {
        TowerType type;
        bool laser;
        bool expansion;
    };
    // The laser has an expansion too, so HasExpansion cannot stand in for IsNotLaser, which is the
    // exact opposite of IsLaser.
    const Case cases[] = {{TowerType::Basic, false, false},   {TowerType::Laser, true, true},
                          {TowerType::EchoSound, false, true}, {TowerType::Rocket, false, true},
                          {TowerType::Sniper, false, false}};
    for (const Case& c : cases) {
        tower.type = c.type;
        EXPECT_EQ(tower.IsLaser(), c.laser);
        EXPECT_EQ(tower.IsNotLaser(), !c.laser);
        EXPECT_EQ(tower.HasExpansion(), c.expansion);
    }
}

TEST(AttackButtonConfigTest, DefaultsAndReadingFromData) {
    EXPECT_FLOAT_EQ(Game::BoulderAttackButtonConfig().bulletSpeed, 10.0f);
    EXPECT_FLOAT_EQ(Game::BoulderAttackButtonConfig().bulletMinSpeed, 3.0f);
    EXPECT_FLOAT_EQ(Game::LaserAttackButtonConfig().bulletSpeed, 10.0f);
    EXPECT_FLOAT_EQ(Game::RocketsAttackButtonConfig().bulletSpeed, 10.0f);

    Game::RocketsAttackButtonConfig rockets;
    // Reads into an existing object, so no "$type" is needed, and fields missing from the text
    // keep their defaults, as bulletSpeed does below.
    Engine::Json::Read(R"({"type":1,"secondsCooldown":4,"rocketsAmountPerLevel":[2,3],"expansionSpeed":1.5})",
                       rockets);
    EXPECT_EQ(rockets.type, Game::AttackButtonType::Rockets);
    EXPECT_EQ(rockets.secondsCooldown, 4);
    EXPECT_EQ(rockets.rocketsAmountPerLevel, (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(rockets.expansionSpeed, 1.5f);
    EXPECT_FLOAT_EQ(rockets.bulletSpeed, 10.0f);
}

}  // namespace
