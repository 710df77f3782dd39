/*
 * Writes small JSON assets into a temporary root, loads them through Assets and checks which
 * concrete attack configuration each entry becomes, or which error a bad entry logs. The fixture
 * registers the game types and the base class supplies the root; kLists gives entries their shared
 * three-level lists, so a case can set one further list against them. Log captures are opened just
 * before a load, so their counts belong to that load. The last test needs no files: it fills
 * configurations in memory and checks prices, level limits and reads outside the lists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"
#include "support/TempAssetsRoot.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/GameConfig.h"
#include "Game/RegisterGameTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;
using Engine::Assets;
using Engine::LogLevel;

class AttackConfigsTest : public TestSupport::TempAssetsRootTest {
protected:
    // Registration comes before the base set-up, so the "$type" names used in the JSON are known
    // by the time a test body loads anything.
    void SetUp() override {
        RegisterGameTypes();
        TempAssetsRootTest::SetUp();
    }
};

// A fragment without outer braces or commas, to be spliced between other fields. Its lists have
// three entries each, so an attack using it reaches levels 0 to 2.
constexpr const char* kLists = R"("damagePerLevel": [1, 2, 3], "pushBackPerLevel": [4, 5, 6], "sizePerLevel": [1, 1.5, 2])";

TEST_F(AttackConfigsTest, EachEntryKeepsItsOwnKindAndFields) {
    // LaserLengthAt reads the list stored under the key laserLenghtPerLevel, which data must spell
    // exactly this way.
    Put("Attacks/Laser.asset.json", std::string(R"({"$type": "Game.LaserAttackButtonConfig", "type": 2, )") + kLists +
                                        R"(, "laserLenghtPerLevel": [10, 12, 14]})");
    Put("Game.asset.json", std::string(R"({"$type": "Game.GameConfig", "attackButtonConfig": [
        {"$type": "Game.BoulderAttackButtonConfig", "type": 0, "bulletMinSpeed": 4, "lifeTimeInSecondsPerLevel": [3, 3, 4], )") +
                               kLists + R"(},
        {"$asset": "Attacks/Laser"},
        {"$type": "Game.RocketsAttackButtonConfig", "type": 1, "rocketsAmountPerLevel": [3, 4, 5], "delayBetweenRockets": 0.5, )" +
                               kLists + R"(},
        {"$type": "Game.AttackButtonConfig", "type": 0}]})");
    Engine::LogCapture log;
    auto config = Assets::Load<GameConfig>("Game");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->attackButtonConfig.size(), 4u);
    // dynamic_cast shows the concrete class behind the base pointer. The number in "type" could
    // not: the last entry has the same type 0 as this one and is still no boulder.
    auto* boulder = dynamic_cast<BoulderAttackButtonConfig*>(config->attackButtonConfig[0].get());
    ASSERT_NE(boulder, nullptr);
    EXPECT_EQ(boulder->bulletMinSpeed, 4.0f);
    // Levels index the list from zero, so level 2 reads the third entry of [3, 3, 4].
    EXPECT_EQ(boulder->LifeTimeAt(2), 4.0f);
    auto* laser = dynamic_cast<LaserAttackButtonConfig*>(config->attackButtonConfig[1].get());
    ASSERT_NE(laser, nullptr);
    // Equal addresses mean that the "$asset" entry shares the instance a direct load returns,
    // rather than holding a copy of it.
    EXPECT_EQ(laser, Assets::Load<LaserAttackButtonConfig>("Attacks/Laser").get());
    EXPECT_EQ(laser->LaserLengthAt(1), 12.0f);
    auto* rockets = dynamic_cast<RocketsAttackButtonConfig*>(config->attackButtonConfig[2].get());
    ASSERT_NE(rockets, nullptr);
    EXPECT_EQ(rockets->RocketsAmountAt(0), 3);
    EXPECT_EQ(rockets->delayBetweenRockets, 0.5f);
    EXPECT_EQ(rockets->type, AttackButtonType::Rockets);
    EXPECT_EQ(dynamic_cast<BoulderAttackButtonConfig*>(config->attackButtonConfig[3].get()), nullptr)
        << "a base entry stays the base kind";
    // Nothing logged but that this test configuration has no towers.
    EXPECT_EQ(static_cast<int>(log.Entries().size()), log.Count("no towers", LogLevel::Warning));
}

// Each case becomes the sole entry of a GameConfig, and one bad entry must fail the whole load.
TEST_F(AttackConfigsTest, BadEntriesAreDataErrorsNamingTheFileAndTheField) {
    struct Case {
        std::string entry;
        // Text that must occur somewhere in the message; some cases pin the full wording, others
        // just the field name.
        const char* problem;
    };
    // The three list cases break the rule that a per-level list needs an entry for each level: two
    // laser lengths and one rocket amount against three levels, and a boulder with no lifetimes at
    // all.
    const Case cases[] = {
        {R"({"$type": "Game.TowerConfig", "type": 0})", "unknown attack configuration kind 'Game.TowerConfig'"},
        {R"({"type": 0})", "$type"},
        {R"({"$asset": "Attacks/Nowhere"})", "'Attacks/Nowhere' does not load"},
        {std::string(R"({"$type": "Game.LaserAttackButtonConfig", )") + kLists + R"(, "laserLenghtPerLevel": [10, 12]})",
         "laserLenghtPerLevel: 2 entries, but the attack reaches 3 levels"},
        {std::string(R"({"$type": "Game.RocketsAttackButtonConfig", )") + kLists + R"(, "rocketsAmountPerLevel": [1]})",
         "rocketsAmountPerLevel"},
        {std::string(R"({"$type": "Game.BoulderAttackButtonConfig", )") + kLists + "}", "lifeTimeInSecondsPerLevel"},
    };
    for (const Case& c : cases) {
        Put("Bad.asset.json", R"({"$type": "Game.GameConfig", "attackButtonConfig": [)" + c.entry + "]}");
        // All cases reuse one file name, so a result kept from the case before must not answer for
        // the new text.
        Assets::ClearCache();
        Engine::LogCapture log;
        EXPECT_FALSE(Assets::Load<GameConfig>("Bad")) << c.entry;
        // An ASSERT, because back() below needs a log that isn't empty. The error must also be the
        // last thing logged for that line to pick it up.
        ASSERT_EQ(log.Count("", LogLevel::Error), 1) << c.entry;
        const std::string& message = log.Entries().back().message;
        EXPECT_NE(message.find("Bad.asset.json"), std::string::npos) << message;
        EXPECT_NE(message.find("attackButtonConfig"), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    // A list shorter than the levels in an attack asset of its own names that file.
    Put("Attacks/Short.asset.json", std::string(R"({"$type": "Game.BoulderAttackButtonConfig", )") + kLists +
                                        R"(, "lifeTimeInSecondsPerLevel": [1, 2]})");
    Engine::LogCapture log;
    // Loaded directly, with no GameConfig around it, so the length check has to run for an attack
    // asset by itself: two lifetimes against three levels.
    EXPECT_FALSE(Assets::Load<BoulderAttackButtonConfig>("Attacks/Short"));
    EXPECT_EQ(log.Count("Short.asset.json", LogLevel::Error), 1);
    EXPECT_EQ(log.Count("lifeTimeInSecondsPerLevel", LogLevel::Error), 1);
}

TEST(AttackButtonConfigTest, PricesLastLevelAndSafeReads) {
    RocketsAttackButtonConfig config;
    config.baseUpgradeCost = 10;
    config.upgradeCostLevelIncremental = 2.5f;
    // The price is the base plus level times 2.5 with the fraction dropped: level 1 gives 12.5,
    // read as 12, and level 3 gives 17.5, read as 17.
    EXPECT_EQ(config.UpgradePrice(0), 10);
    EXPECT_EQ(config.UpgradePrice(1), 12);
    EXPECT_EQ(config.UpgradePrice(2), 15);
    EXPECT_EQ(config.UpgradePrice(3), 17);

    // The shortest of damage, push-back and size decides: 3, 3 and 5 entries give levels 0..2.
    config.damagePerLevel = {1, 2, 3};
    config.pushBackPerLevel = {1, 2, 3};
    config.sizePerLevel = {1, 1, 1, 1, 1};
    EXPECT_EQ(config.LastLevel(), 2);
    EXPECT_FALSE(config.IsLastLevel(1));
    EXPECT_TRUE(config.IsLastLevel(2));

    Engine::LogCapture log;
    // Level 7 falls back to index 2, whose value is 3, and the read is still reported as one error
    // naming the list.
    EXPECT_EQ(config.DamageAt(7), 3.0f) << "a level past the list reads its last entry";
    EXPECT_EQ(log.Count("damagePerLevel", LogLevel::Error), 1);
    config.rocketsAmountPerLevel = {0, -2, 4};
    // Amounts are raised to at least one rocket. The 0 and the -2 each cost a warning, which makes
    // the two counted below, while 4 passes unchanged and unlogged.
    EXPECT_EQ(config.RocketsAmountAt(0), 1);
    EXPECT_EQ(config.RocketsAmountAt(1), 1);
    EXPECT_EQ(config.RocketsAmountAt(2), 4);
    EXPECT_EQ(log.Count("rocketsAmountPerLevel", LogLevel::Warning), 2);

    AttackButtonConfig empty;
    // No entries give a last level of -1. IsLastLevel must therefore hold for levels beyond the
    // last too, not just for an equal one, or level 0 would seem to have an upgrade ahead.
    EXPECT_EQ(empty.LastLevel(), -1);
    EXPECT_TRUE(empty.IsLastLevel(0));
}

}  // namespace
