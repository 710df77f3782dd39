/*
 * Loads six level scenes one at a time and projects their spawners and goal from world space to
 * screen pixels. Each projected point must fall strictly inside the screen's width and between the
 * two rows that FreeRows returns. The test runs no frames after Open, so all checks read the same
 * moment of the level.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct Level {
    std::string scene;
    int levelNumber;
};

// GoogleTest prints the parameter with this operator, so a failure names the scene instead of
// dumping raw bytes.
std::ostream& operator<<(std::ostream& out, const Level& level) { return out << level.scene; }

// Every level opens with its portals and its base in the free band between the HUD's top bar and
// the attack bar, on a phone-shaped screen.
class LevelFraming : public TestSupport::LevelPlay, public ::testing::WithParamInterface<Level> {};

TEST_P(LevelFraming, PortalsAndBaseShowBetweenTheHudBars) {
    ASSERT_EQ(Engine::Screen::Width(), 540);
    ASSERT_EQ(Engine::Screen::Height(), 960);
    Open(GetParam().scene, GetParam().levelNumber, 1.0 / 30.0);
    // Rows are counted upwards: x holds the lower edge of the band and y the upper one, so a
    // larger pixel y is nearer the top bar.
    const Vector2 band = FreeRows();
    const float bottom = band.x, top = band.y;
    ASSERT_LT(bottom, top);

    auto expectFree = [&](const Vector3& world, const std::string& what) {
        const Vector2 p = WorldPixel(world);
        EXPECT_GT(p.x, 0.0f) << what;
        EXPECT_LT(p.x, static_cast<float>(Engine::Screen::Width())) << what;
        EXPECT_LT(p.y, top) << what << " under the top bar";
        EXPECT_GT(p.y, bottom) << what << " under the attack bar";
    };
    // Counted because the loop would pass without checking anything if the tracker held no
    // spawner.
    int portals = 0;
    for (EnemySpawner* portal : ObjectTracker::Get<EnemySpawner>()) {
        ++portals;
        const Vector3 at = portal->GetTransform().Position();
        // The arch stands about two units over the road.
        expectFree(at, portal->Owner()->Name());
        expectFree(at + Vector3(0.0f, 1.2f, 0.0f), portal->Owner()->Name() + "'s arch");
    }
    EXPECT_GT(portals, 0);
    const Vector3 base = ObjectTracker::GetAny<Goal>()->GetTransform().Position();
    expectFree(base, "the base");
    expectFree(base + Vector3(0.0f, 0.0f, -0.8f), "the base's front");
}

// The scene name becomes the test's suffix, so it must be unique in this list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFraming,
                         ::testing::Values(Level{"Tutorial1", 1}, Level{"Level1", 2}, Level{"Level2", 3}, Level{"Level3", 4},
                                           Level{"Level4", 5}, Level{"Level5", 6}),
                         [](const ::testing::TestParamInfo<Level>& info) { return info.param.scene; });

}  // namespace
