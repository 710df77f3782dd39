/*
 * Plays a level without building anything until the base's health runs out, then restarts from the
 * game over screen. The same base, screen and spawner pointers are read before and after the
 * restart, so the level has to recover in place rather than through a reload of its scene.
 */
#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "support/LevelPlay.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 30.0;

class LoseLevel : public TestSupport::LevelPlay {};

TEST_F(LoseLevel, UndefendedBaseFallsAndTheGameOverScreenRestartsTheLostWave) {
    Engine::LogCapture log;
    const double t0 = Open("Level2", 2, kFrame);
    ASSERT_FALSE(ObjectTracker::GetAny<LevelSetup>()->gameConfig()->infiniteLevel);
    Health* base = ObjectTracker::GetAny<Goal>()->GetHealth();
    auto* over = ObjectTracker::GetAny<GameOverScreen>();
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->IsShown());

    while (base->Current() > 0.0f && World().ScaledTime() < t0 + 180.0) Frame();
    // The loop also ends after 180 seconds of game time, so this tells a fallen base from a
    // timeout.
    ASSERT_LE(base->Current(), 0.0f) << "nobody defends the base";
    // Gives the screen and the spawner one more frame to react to the health reaching zero.
    Frame();
    EXPECT_TRUE(over->IsShown());
    EXPECT_FALSE(ObjectTracker::GetAny<GameWonScreen>()->IsShown());
    EnemySpawner* spawner = ObjectTracker::GetAny<EnemySpawner>();
    EXPECT_FALSE(spawner->IsRunningWaves()) << "the waves stop with the base";
    // Copied before the restart, which may change the spawner's counter.
    const int lostWave = spawner->currentWaveNumber;
    EXPECT_GE(lostWave, 2);

    // The restart button brings the base back and sends the lost wave again.
    TapAt(UiPixel(Find("RestartButton")), 30);
    EXPECT_FALSE(over->IsShown());
    EXPECT_FLOAT_EQ(base->Current(), base->Max());
    EXPECT_TRUE(spawner->IsRunningWaves());
    // The restart may step back to an earlier wave but must not skip ahead of the lost one.
    EXPECT_LE(spawner->currentWaveNumber, lostWave);

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

}  // namespace
