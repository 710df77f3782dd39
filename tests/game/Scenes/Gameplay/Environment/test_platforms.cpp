/*
 * Steps rotating and moving platforms and checks their pose, the routes over them and the events
 * posted. A step marks the end nodes as moving and recalculates the routes at once, which cuts the
 * crossing. The platform then travels for a number of frames, and at the end the nodes are
 * released and a second recalculation links them to the ground nodes they now touch. The fixture
 * counts both events on its own bus. Tests of routes create ground and platform before StartLevel,
 * whose frame makes the first recalculation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Environment/MovingPlatform.h"
#include "Game/Scenes/Gameplay/Environment/OnMovingPlatformActivated.h"
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"
#include "Game/Scenes/Gameplay/Pathfinding/OnPathsUpdated.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/FieldSetter.h"
#include "support/PathGraph.h"

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;
using TestSupport::SetField;

namespace {

constexpr int kStepFrames = 60;  // a 0.75 s step at 60 frames per second, with room

float AngleBetween(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

// Ground nodes W (-2, 0), E (2, 0), N (0, 2), S (0, -2) and a four-unit bridge at the origin whose
// end nodes touch W and E at 0° and N and S at 90°.
class PlatformsTest : public ::testing::Test {
protected:
    // Tracker and services are static and outlive a test, so they're emptied here and again in the
    // destructor; otherwise objects of an earlier test could be found.
    PlatformsTest() {
        ObjectTracker::Clear();
        world.SetFixedFrameTime(1.0 / 60.0);
        Services::Set<IEventBus>(bus);
        subscriptions.push_back(bus->Subscribe<OnPathsUpdated>([this](const OnPathsUpdated&) { ++pathsUpdated; }));
        subscriptions.push_back(
            bus->Subscribe<OnMovingPlatformActivated>([this](const OnMovingPlatformActivated&) { ++activated; }));
    }
    ~PlatformsTest() override {
        for (auto& s : subscriptions) s->Unsubscribe();
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    void MakeGround() {
        west = TestSupport::MakePathNode("W", -2, 0);
        east = TestSupport::MakePathNode("E", 2, 0);
        north = TestSupport::MakePathNode("N", 0, 2);
        south = TestSupport::MakePathNode("S", 0, -2);
    }

    // The bridge's end nodes ride under its (own) root.
    template <class P>
    P* MakePlatform(const char* name) {
        // The root stands at the origin with its ends at x = -2 and 2, where W and E are. endA and
        // endB are overwritten on each call, so with two platforms they belong to the later one.
        SceneObject* object = SceneObject::Create(name);
        P* platform = object->AddComponent<P>();
        endA = MovableChild(object, "EndA", -2);
        endB = MovableChild(object, "EndB", 2);
        TestSupport::AddPathLink(endA, endB);
        return platform;
    }

    RotatingPlatform* MakeBridge(std::vector<Vector3> angles = {Vector3(0), Vector3(0, 90, 0)}) {
        auto* bridge = MakePlatform<RotatingPlatform>("Bridge");
        SetField(*bridge, "m_angles", angles);
        return bridge;
    }

    static PathNode* MovableChild(SceneObject* parent, const char* name, float x) {
        PathNode* node = TestSupport::MakePathNode(name, x, 0);
        node->GetTransform().SetParent(&parent->GetTransform(), true);
        TestSupport::SetPathNodeFlag(node, "m_canMove");
        return node;
    }

    void StartLevel() {
        // Pathfinding is added after the nodes so that its first recalculation sees them all;
        // pathsUpdated stands at 1 afterwards.
        pathfinding = SceneObject::Create("Pathfinding")->AddComponent<Pathfinding>();
        world.RunFrame();  // starts: first recalculation
    }

    static PathNode* NextHop(PathNode* from, PathNode* to) {
        const Route* route = nullptr;
        return from->TryGetRoute(to, route) ? route->nextNode.Get() : nullptr;
    }

    Engine::World world;
    std::shared_ptr<DefaultEventBus> bus = std::make_shared<DefaultEventBus>(true);
    std::vector<std::shared_ptr<ISubscription>> subscriptions;
    int pathsUpdated = 0;
    int activated = 0;
    Pathfinding* pathfinding = nullptr;
    PathNode* west = nullptr;
    PathNode* east = nullptr;
    PathNode* north = nullptr;
    PathNode* south = nullptr;
    PathNode* endA = nullptr;
    PathNode* endB = nullptr;
};

TEST_F(PlatformsTest, RotationStepsCycleThroughTheAngles) {
    RotatingPlatform* bridge = MakeBridge();
    const Engine::Quaternion quarter = Engine::EulerToQuaternion(Vector3(0, 90, 0));
    const Engine::Quaternion rest = Engine::EulerToQuaternion(Vector3(0));
    const struct {
        int index;
        Engine::Quaternion pose;
    } expected[] = {{1, quarter}, {0, rest}, {1, quarter}};
    // The index starts at 0 and advances with each step, so the first step goes to entry 1 and the
    // second wraps round to 0.
    for (const auto& step : expected) {
        bridge->PerformNextRotation();
        world.RunFrames(kStepFrames);
        EXPECT_EQ(bridge->CurrentAngleIndex(), step.index);
        EXPECT_NEAR(AngleBetween(bridge->GetTransform().LocalRotation(), step.pose), 0.0f, 0.01f);
    }
}

TEST_F(PlatformsTest, MovingStepsVisitPositionsInACycle) {
    auto* platform = MakePlatform<MovingPlatform>("Platform");
    const std::vector<Vector3> positions = {Vector3(0), Vector3(0, 0, 3), Vector3(3, 0, 3)};
    SetField(*platform, "m_positions", positions);
    for (int expected : {1, 2, 0, 1}) {
        platform->PerformNextChange();
        world.RunFrames(kStepFrames);
        EXPECT_EQ(platform->CurrentPositionIndex(), expected);
        const Vector3 at = platform->GetTransform().LocalPosition();
        EXPECT_NEAR(glm::distance(at, positions[static_cast<size_t>(expected)]), 0.0f, 1e-4f);
    }
}

TEST_F(PlatformsTest, OneEntryStepsReturnToIt) {
    // With one entry the next index is again 0: the first step turns from the unrotated pose to
    // 45°, and the second has nowhere else to go.
    RotatingPlatform* bridge = MakeBridge({Vector3(0, 45, 0)});
    bridge->PerformNextRotation();
    world.RunFrames(kStepFrames);
    bridge->PerformNextRotation();
    world.RunFrames(kStepFrames);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 0);
    EXPECT_NEAR(AngleBetween(bridge->GetTransform().LocalRotation(), Engine::EulerToQuaternion(Vector3(0, 45, 0))),
                0.0f, 0.01f);
}

TEST_F(PlatformsTest, TurningCutsTheCrossingThenRelinksItAtTheNewPlace) {
    MakeGround();
    RotatingPlatform* bridge = MakeBridge();
    StartLevel();
    ASSERT_EQ(pathsUpdated, 1);
    EXPECT_EQ(NextHop(west, east), endA);
    EXPECT_EQ(NextHop(north, south), nullptr);

    // The checks up to the next RunFrames have no frame in between, so the routes must be cut
    // inside PerformNextRotation itself, not on a later update.
    bridge->PerformNextRotation();
    EXPECT_TRUE(endA->moving);
    EXPECT_TRUE(endB->moving);
    EXPECT_EQ(pathsUpdated, 2);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(NextHop(west, east), nullptr) << "no crossing while the bridge turns";
    EXPECT_EQ(NextHop(endA, endB), endB) << "routes on the bridge keep their links";

    world.RunFrames(kStepFrames);
    EXPECT_FALSE(endA->moving);
    EXPECT_FALSE(endB->moving);
    EXPECT_EQ(pathsUpdated, 3);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(NextHop(west, east), nullptr);
    PathNode* hop = NextHop(north, south);
    // Which end comes to lie at N depends on the sense of rotation, and either gives a valid
    // crossing.
    EXPECT_TRUE(hop == endA || hop == endB);
    const Route* route = nullptr;
    ASSERT_TRUE(north->TryGetRoute(south, route));
    // N and S are four units apart and the bridge ends lie on them, so its length is the whole
    // price.
    EXPECT_NEAR(route->price, 4.0f, 1e-3f);
}

TEST_F(PlatformsTest, TapDuringATurnAbandonsItAndOnlyTheLastTurnEnds) {
    MakeGround();
    RotatingPlatform* bridge = MakeBridge();
    StartLevel();

    bridge->PerformNextRotation();
    // 20 of the 45 frames a full step takes, so the second tap comes well inside the turn; the
    // wide limits of 5° and 85° leave the easing open.
    world.RunFrames(20);
    const Engine::Quaternion midway = bridge->GetTransform().LocalRotation();
    const float turned = AngleBetween(midway, Engine::EulerToQuaternion(Vector3(0)));
    EXPECT_GT(turned, 5.0f);
    EXPECT_LT(turned, 85.0f);

    bridge->PerformNextRotation();  // back towards 0°
    EXPECT_EQ(activated, 2);
    world.RunFrame();
    const float left = AngleBetween(bridge->GetTransform().LocalRotation(), Engine::EulerToQuaternion(Vector3(0)));
    // One frame later the bridge has come back by less than 5°: it neither finished the first turn
    // nor jumped to the start.
    EXPECT_LT(left, turned) << "the new turn heads back from the pose reached";
    EXPECT_GT(left, turned - 5.0f);
    EXPECT_TRUE(endA->moving);
    // Level start and the two turn starts make 3. The end of the second turn adds the fourth; an
    // end from the first one would make it 5.
    EXPECT_EQ(pathsUpdated, 3) << "the abandoned turn never ends";

    world.RunFrames(kStepFrames);
    EXPECT_FALSE(endA->moving);
    EXPECT_EQ(pathsUpdated, 4);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 0);
    EXPECT_EQ(NextHop(west, east), endA);
}

TEST_F(PlatformsTest, MovingPlatformRelinksAndPostsNoActivation) {
    MakeGround();
    auto* platform = MakePlatform<MovingPlatform>("Platform");
    SetField(*platform, "m_positions", std::vector<Vector3>{Vector3(0), Vector3(0, 0, 2)});
    // The two nodes wait where the platform's ends arrive after moving 2 along z, at (-2, 2) and
    // (2, 2).
    PathNode* farWest = TestSupport::MakePathNode("FW", -2, 2);
    PathNode* farEast = TestSupport::MakePathNode("FE", 2, 2);
    StartLevel();
    EXPECT_EQ(NextHop(west, east), endA);

    platform->PerformNextChange();
    EXPECT_TRUE(endA->moving);
    EXPECT_EQ(NextHop(west, east), nullptr);
    world.RunFrames(kStepFrames);

    // Level start, step start and step end make 3, the same as for the rotating platform, which
    // differs by also posting an activation.
    EXPECT_EQ(pathsUpdated, 3);
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(NextHop(west, east), nullptr);
    EXPECT_EQ(NextHop(farWest, farEast), endA);
}

TEST_F(PlatformsTest, WithoutPathfindingTheStepMovesButRoutesStay) {
    MakeGround();
    RotatingPlatform* bridge = MakeBridge();
    // StartLevel isn't called, so there is no Pathfinding to recalculate. The step must still
    // finish, post its activation and leave the end node not moving.
    bridge->PerformNextRotation();
    world.RunFrames(kStepFrames);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1);
    EXPECT_EQ(pathsUpdated, 0);
    EXPECT_EQ(activated, 1);
    EXPECT_FALSE(endA->moving);
}

TEST_F(PlatformsTest, DebugKeyStepsUnlessLeftShiftIsHeld) {
    RotatingPlatform* bridge = MakeBridge();
    auto* platform = MakePlatform<MovingPlatform>("Platform");
    SetField(*platform, "m_positions", std::vector<Vector3>{Vector3(0), Vector3(0, 0, 2)});
    SetField(*bridge, "m_keyCode", Engine::KeyCode::B);
    SetField(*platform, "m_keyCode", Engine::KeyCode::M);
    world.RunFrame();

    Engine::Input::InjectKeyPress(Engine::KeyCode::B);
    world.RunFrames(2);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1);
    EXPECT_EQ(platform->CurrentPositionIndex(), 0);

    Engine::Input::InjectKey(Engine::KeyCode::LeftShift, true);
    world.RunFrame();
    Engine::Input::InjectKeyPress(Engine::KeyCode::B);
    Engine::Input::InjectKeyPress(Engine::KeyCode::M);
    world.RunFrames(2);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1);
    EXPECT_EQ(platform->CurrentPositionIndex(), 0);

    Engine::Input::InjectKey(Engine::KeyCode::LeftShift, false);
    world.RunFrame();
    Engine::Input::InjectKeyPress(Engine::KeyCode::M);
    world.RunFrames(2);
    // One step for one press: had the M pressed under shift been kept for later, the platform
    // would have taken two steps and be back at 0.
    EXPECT_EQ(platform->CurrentPositionIndex(), 1);
}

TEST_F(PlatformsTest, EmptyAngleListLogsAndDoesNothing) {
    RotatingPlatform* bridge = MakeBridge({});
    Engine::LogCapture log;
    bridge->PerformNextRotation();
    EXPECT_EQ(log.Count("RotatingPlatform 'Bridge' has no angles", Engine::LogLevel::Error), 1);
    // The step ends before anything is posted, so listeners aren't told of a turn that doesn't
    // take place.
    EXPECT_EQ(activated, 0);
}

}  // namespace
