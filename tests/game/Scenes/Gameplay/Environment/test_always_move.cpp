// Scenery on a closed local path.
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Environment/AlwaysMoveAlongLocalPath.h"
#include "support/FieldSetter.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// Builds the mover while its object is inactive, so that points, speed and easing are in place
// when activation starts it. SetField reaches the members by their names as strings.
AlwaysMoveAlongLocalPath* Mover(std::vector<Engine::Vector3> points, float speed) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Mover");
    object->SetActive(false);
    auto* mover = object->AddComponent<AlwaysMoveAlongLocalPath>();
    TestSupport::SetField(*mover, "m_points", points);
    TestSupport::SetField(*mover, "m_movementSpeed", speed);
    TestSupport::SetField(*mover, "m_easing", Engine::Ease::Linear);
    object->SetActive(true);
    return mover;
}

}  // namespace

TEST(AlwaysMoveAlongLocalPath, StartsAtTheLastPointAndLoops) {
    RegisterGameTypes();
    TestSupport::TestWorld test(0.1);
    // Comes before Mover(), since activating the object already sets the mover going: the check
    // below finds it at C with no frame run.
    Engine::Tweens::Init();
    const Engine::Vector3 a(0, 0, 0), b(2, 0, 0), c(2, 0, 2);
    auto* mover = Mover({a, b, c}, 1.0f);
    Engine::Transform& t = mover->Owner()->GetTransform();
    EXPECT_EQ(t.LocalPosition(), c);
    // Leg i ends at point i, so leg 0 closes the loop from the last point to the first: sqrt(2² +
    // 2²) = 2.83 units, and as many seconds at speed 1.
    const std::vector<float> legs = mover->LegDurations();
    ASSERT_EQ(legs.size(), 3u);
    EXPECT_NEAR(legs[0], std::sqrt(8.0f), 1e-5f);  // C→A
    EXPECT_NEAR(legs[1], 2.0f, 1e-5f);              // A→B: length 2 at speed 1
    EXPECT_NEAR(legs[2], 2.0f, 1e-5f);              // B→C
    // The times at which it passes each point, over more than one round (6.83 s).
    std::vector<std::pair<char, double>> passes;
    // 100 frames of 0.1 s make 10 s: from C it reaches A at 2.83, B at 4.83, C at 6.83 and A again
    // at 9.66.
    for (int frame = 1; frame <= 100; ++frame) {
        test.World().RunFrame();
        // One frame covers 0.1 units, so some sample lies within 0.05 of each point and a radius
        // of 0.06 can't miss it. Two samples near one point count once, through the comparison
        // with the last name.
        for (auto [name, p] : {std::pair{'A', a}, std::pair{'B', b}, std::pair{'C', c}})
            if (glm::length(t.LocalPosition() - p) < 0.06f && (passes.empty() || passes.back().first != name))
                passes.push_back({name, frame * 0.1});
    }
    ASSERT_GE(passes.size(), 4u);
    EXPECT_EQ(passes[0].first, 'A');
    EXPECT_EQ(passes[1].first, 'B');
    EXPECT_EQ(passes[2].first, 'C');
    EXPECT_EQ(passes[3].first, 'A');
    EXPECT_NEAR(passes[1].second - passes[0].second, 2.0, 0.25);  // A→B lasts 2 s
    EXPECT_NEAR(passes[3].second - passes[0].second, 2.0 + 2.0 + std::sqrt(8.0), 0.25);
    EXPECT_TRUE(mover->IsMoving());
    mover->SetEnabled(false);
    EXPECT_FALSE(mover->IsMoving());
    const Engine::Vector3 stopped = t.LocalPosition();
    test.World().RunFrames(5);
    EXPECT_EQ(t.LocalPosition(), stopped);
}

TEST(AlwaysMoveAlongLocalPath, WithoutPointsOrSpeedItStaysAndSaysSo) {
    RegisterGameTypes();
    TestSupport::TestWorld test;
    Engine::Tweens::Init();
    Engine::LogCapture log;
    auto* empty = Mover({}, 1.0f);
    auto* still = Mover({{1, 0, 0}, {2, 0, 0}}, 0.0f);
    test.World().RunFrames(10);
    EXPECT_FALSE(empty->IsMoving());
    EXPECT_FALSE(still->IsMoving());
    // It isn't put on its last point (2, 0, 0) either, as a running mover would be.
    EXPECT_EQ(still->Owner()->GetTransform().LocalPosition(), Engine::Vector3(0.0f));
    // One warning from each mover, not one per frame over the ten frames run.
    EXPECT_EQ(log.Count("needs at least one point and a positive speed", Engine::LogLevel::Warning), 2);
}
