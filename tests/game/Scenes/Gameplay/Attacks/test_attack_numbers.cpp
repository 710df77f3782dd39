/*
 * Checks the arithmetic of the attack configs on hand-filled values: the upgrade price, the last
 * level and the boulder's speed along its bar.
 */
#include <gtest/gtest.h>

#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"

namespace {

using namespace Game;

TEST(AttackNumbersTest, UpgradePriceGrowsByTheTruncatedIncrementPerLevel) {
    AttackButtonConfig config;
    config.baseUpgradeCost = 10;
    config.upgradeCostLevelIncremental = 2.5f;
    // The whole product is truncated, not each step: level 1 gives 10 + 2.5 = 12.5, so 12, while
    // level 2 gives exactly 15.
    const int expected[] = {10, 12, 15, 17};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(config.UpgradePrice(level), expected[level]) << level;
}

TEST(AttackNumbersTest, LastLevelIsSetByTheShortestOfDamageSizeAndPushBack) {
    AttackButtonConfig config;
    config.damagePerLevel = {1, 2, 3};
    config.sizePerLevel = {1, 1, 1};
    config.pushBackPerLevel = {1, 2, 3, 4, 5};
    EXPECT_EQ(config.LastLevel(), 2);
    EXPECT_FALSE(config.IsLastLevel(1));
    EXPECT_TRUE(config.IsLastLevel(2));
}

TEST(AttackNumbersTest, BoulderSpeedIsFullInTheMiddleOfTheBarAndLowestAtItsEnds) {
    BoulderAttackButtonConfig config;
    config.bulletMinSpeed = 3.0f;
    config.bulletSpeed = 10.0f;
    // Speed follows the distance from the nearer end: fill 50 on a bar 200 wide is halfway to the
    // middle, so 3 + 0.5 * 7 = 6.5.
    const struct {
        float fill;
        float speed;
    } cases[] = {{0, 3.0f}, {50, 6.5f}, {100, 10.0f}, {200, 3.0f}, {150, 6.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BoulderAttackScreen::SpeedForBar(config, c.fill, 200.0f), c.speed) << c.fill;
    EXPECT_FLOAT_EQ(BoulderAttackScreen::SpeedForBar(config, 10.0f, 0.0f), 3.0f) << "a bar of no width";
}

}  // namespace
