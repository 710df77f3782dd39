/*
 * Walks each kind of pathfinding agent over small hand-built graphs and checks which nodes it
 * stands between, where it is and when it arrives. A test places nodes, links them and calls
 * RecalculateRoutes, since links have no effect until the route tables are built. It then puts an
 * agent on a node, gives it a destination with MoveTowards and steps the world frame by frame.
 * Several tests change a link while the agent is between two nodes and recalculate, to pin how
 * each kind treats a plan that has become outdated. World, event bus and Pathfinding are shared
 * through the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/OnPathsUpdated.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgentOld.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank2.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/PathGraph.h"

using namespace Game;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

struct Variant {
    const char* name;
    // Adds the concrete component but returns the base pointer, so one test body can drive every
    // kind.
    std::function<PathfindingAgent*(SceneObject*)> add;
};

// The order is part of the contract: tests pick entries by index, 0 for old, 1 for soldier, 2 for
// tank and 3 for tank2, and some cast the result to that type. Add new variants at the end.
const std::vector<Variant>& Variants() {
    static const std::vector<Variant> variants = {
        {"old", [](SceneObject* o) -> PathfindingAgent* { return o->AddComponent<PathfindingAgentOld>(); }},
        {"soldier", [](SceneObject* o) -> PathfindingAgent* { return o->AddComponent<PathfindingSoldier>(); }},
        {"tank", [](SceneObject* o) -> PathfindingAgent* { return o->AddComponent<PathfindingTank>(); }},
        {"tank2", [](SceneObject* o) -> PathfindingAgent* { return o->AddComponent<PathfindingTank2>(); }},
    };
    return variants;
}

void SetFlag(PathNode* node, std::string_view name) { TestSupport::SetPathNodeFlag(node, name); }

// Positions are sums of float steps, so they are compared within a thousandth of a unit and not
// exactly.
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < 1e-3f; }

class KinematicAgentsTest : public ::testing::Test {
protected:
    // The world member is already constructed when this body runs, so the level object has a world
    // to live in. The tracker is emptied first, or nodes left by another test would join this
    // test's graph.
    KinematicAgentsTest() {
        ObjectTracker::Clear();
        world.SetFixedFrameTime(1.0 / 60.0);
        Services::Set<IEventBus>(bus);
        // The callback holds this, so the destructor has to unsubscribe before the fixture goes
        // away.
        subscription = bus->Subscribe<OnPathsUpdated>([this](const OnPathsUpdated&) { ++updates; });
        SceneObject* level = SceneObject::Create("Level");
        level->AddComponent<LevelRoot>();
        pathfinding = level->AddComponent<Pathfinding>();
    }
    ~KinematicAgentsTest() override {
        subscription->Unsubscribe();
        // The service slot outlives the fixture; resetting it keeps the next test from posting to
        // this bus.
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    // Height comes last and defaults to 0, unlike the x, y, z order of Vector3.
    PathNode* Node(const std::string& name, float x, float z, float y = 0.0f) {
        return TestSupport::MakePathNode(name, x, z, y);
    }
    // Without a length the ground distance between the nodes counts. The result refers to the
    // node's own link entry, so a test can change its distance later, but only an explicit length
    // makes that field matter. Adding another link to the same node may invalidate the reference.
    static PathNode::Link& Link(PathNode* from, PathNode* to, std::optional<float> length = {}, bool ladder = false,
                                bool oneWay = false) {
        return TestSupport::AddPathLink(from, to, length, ladder, oneWay);
    }
    // speed 60 at 1/60 s per frame: one unit per frame
    PathfindingAgent* Agent(const Variant& variant, PathNode* start, float speed = 60.0f) {
        auto* agent = variant.add(SceneObject::Create(std::string("Agent_") + variant.name));
        agent->SetMovementSpeed(speed);
        agent->Init(Handle<PathNode>(start));
        return agent;
    }
    // Frames until the agent reports its destination reached, or -1.
    int RunUntilReached(PathfindingAgent* agent, int limit = 200) {
        // The flag is read after each frame, so an agent that has already arrived gives 1, not 0.
        // Frames run before the call are not counted.
        for (int frame = 1; frame <= limit; ++frame) {
            world.RunFrame();
            if (agent->hasReachedDestination) return frame;
        }
        return -1;
    }

    Engine::World world;
    std::shared_ptr<DefaultEventBus> bus = std::make_shared<DefaultEventBus>(true);
    std::shared_ptr<ISubscription> subscription;
    // Number of OnPathsUpdated events received, one for each recalculation.
    int updates = 0;
    Pathfinding* pathfinding = nullptr;
};

// The path is 4 units to B and 3 more to C. At half a unit per frame, frame 1 ends at z 0.5 and
// frame 10 ends 5 units along, which is one unit past the corner at (1, 0, 4).
TEST_F(KinematicAgentsTest, EveryVariantTakesTheFirstHopAndWalksTheSegments) {
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        // Drops the nodes of the previous variant, which lie at the same places. The level root is
        // dropped with them and made anew, while the fixture's Pathfinding is still reached
        // through its pointer.
        ObjectTracker::Clear();
        SceneObject::Create("Level")->AddComponent<LevelRoot>();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 0, 4);
        PathNode* c = Node("C", 3, 4);
        Link(a, b);
        Link(b, c);
        pathfinding->RecalculateRoutes();

        PathfindingAgent* agent = Agent(variant, a, 30.0f);  // half a unit per frame
        agent->MoveTowards(Handle<PathNode>(c));
        EXPECT_FALSE(agent->hasReachedDestination);
        // The old agent's target is checked only after a frame has run. Wrapping the literal in
        // std::string compares the text and not two pointers.
        if (variant.name != std::string("old")) {
            EXPECT_EQ(agent->NodeTo().Get(), b);
        }

        world.RunFrame();
        EXPECT_TRUE(agent->isMoving);
        EXPECT_EQ(agent->NodeFrom().Get(), a);
        EXPECT_EQ(agent->NodeTo().Get(), b);
        // Progress is the share of the current segment: 0.5 of 4 units.
        EXPECT_NEAR(agent->Progress(), 0.125f, 1e-4f);
        EXPECT_TRUE(Near(agent->GetTransform().Position(), Vector3(0, 0, 0.5f)));

        world.RunFrames(9);  // 5 units: past B, one unit towards C
        EXPECT_EQ(agent->NodeFrom().Get(), b);
        EXPECT_EQ(agent->NodeTo().Get(), c);
        EXPECT_TRUE(Near(agent->GetTransform().Position(), Vector3(1, 0, 4)));

        // Two units remain, which is 4 frames; the upper limit leaves room for rounding and for
        // arrival being reported a little later.
        const int frames = RunUntilReached(agent);
        EXPECT_GE(frames, 4);
        EXPECT_LE(frames, 6);
        world.RunFrame();
        EXPECT_FALSE(agent->isMoving);
        EXPECT_EQ(agent->NodeFrom().Get(), c);
        EXPECT_TRUE(Near(agent->GetTransform().Position(), Vector3(3, 0, 4)));
    }
}

// Arrival is reported by MoveTowards itself, before any frame runs, and no next node is ever set.
// The tracker is not cleared between variants here: the nodes of earlier passes share these
// positions but are not movable, so they stay unconnected to the new pair.
TEST_F(KinematicAgentsTest, AgentStartedOnItsDestinationNeverMoves) {
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        PathNode* a = Node("A", 1, 1);
        PathNode* b = Node("B", 1, 5);
        Link(a, b);
        pathfinding->RecalculateRoutes();
        PathfindingAgent* agent = Agent(variant, a);
        agent->MoveTowards(Handle<PathNode>(a));
        EXPECT_TRUE(agent->hasReachedDestination);
        world.RunFrames(3);
        EXPECT_FALSE(agent->isMoving);
        EXPECT_EQ(agent->NodeFrom().Get(), a);
        EXPECT_TRUE(agent->NodeTo().IsNull());
        EXPECT_TRUE(Near(agent->GetTransform().Position(), Vector3(1, 0, 1)));
    }
}

TEST_F(KinematicAgentsTest, ZeroLengthJoinCountsAsPassed) {
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        ObjectTracker::Clear();
        SceneObject::Create("Level")->AddComponent<LevelRoot>();
        PathNode* start = Node("Start", 0, 0);
        PathNode* ground = Node("Ground", 0, 3);
        PathNode* bridgeEnd = Node("BridgeEnd", 0, 3, 0.5f);  // rests on the ground node
        PathNode* bridgeFar = Node("BridgeFar", 0, 7, 0.5f);
        Link(start, ground);
        Link(bridgeEnd, bridgeFar);
        bridgeEnd->SetVisualOffset(0.0f);
        // Has to be set before the recalculation: only a movable node at rest is joined to the
        // nodes it lies on. No link is added between Ground and BridgeEnd, so this join is the
        // only way across.
        SetFlag(bridgeEnd, "m_canMove");
        pathfinding->RecalculateRoutes();
        const Route* join = nullptr;
        ASSERT_TRUE(ground->TryGetDirectRoute(bridgeEnd, join));
        ASSERT_FLOAT_EQ(join->distance, 0.0f);

        PathfindingAgent* agent = Agent(variant, start);
        agent->MoveTowards(Handle<PathNode>(bridgeFar));
        const int frames = RunUntilReached(agent);
        // 3 + 0 + 4 units at one unit per frame, no frame lost on the join
        EXPECT_GE(frames, 7);
        // The seven units need 7 frames, and one extra is tolerated for rounding at the end.
        EXPECT_LE(frames, 8);
        EXPECT_EQ(agent->NodeFrom().Get(), bridgeFar);
    }
}

// By C the way from A to E costs 2 + 1 + 1 = 4, by D it costs 6, so the agent first plans through
// C. Once B-C is gone, it must still finish A-B and only then turn to D.
TEST_F(KinematicAgentsTest, RecalculationTakesEffectAtTheNextNode) {
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        ObjectTracker::Clear();
        SceneObject::Create("Level")->AddComponent<LevelRoot>();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 0, 2);
        PathNode* c = Node("C", 1, 3);
        PathNode* d = Node("D", -1, 3);
        PathNode* e = Node("E", 0, 5);
        Link(a, b, 2.0f);
        Link(b, c, 1.0f);
        Link(b, d, 2.0f);
        Link(c, e, 1.0f);
        Link(d, e, 2.0f);
        pathfinding->RecalculateRoutes();

        PathfindingAgent* agent = Agent(variant, a);
        agent->MoveTowards(Handle<PathNode>(e));
        world.RunFrame();
        ASSERT_EQ(agent->NodeTo().Get(), b);
        EXPECT_NEAR(agent->Progress(), 0.5f, 1e-4f);

        // B's list holds only the links added from B, so its first entry is B-C; A-B is stored in
        // A. Erasing it also removes the way from C to B, which was derived from this entry.
        b->Links().erase(b->Links().begin());  // B-C goes away while the agent is on A-B
        const int before = updates;
        pathfinding->RecalculateRoutes();
        // The event arrives during RecalculateRoutes, with no frame in between.
        EXPECT_EQ(updates, before + 1);
        EXPECT_EQ(agent->NodeTo().Get(), b);  // the segment under way is kept

        world.RunFrames(2);
        EXPECT_EQ(agent->NodeFrom().Get(), b);
        EXPECT_EQ(agent->NodeTo().Get(), d);
        EXPECT_GT(RunUntilReached(agent), 0);
    }
}

// Raising C-E from 1 to 10 makes B-C-E cost 11 against 4 for B-D-E. Unlike a removed link, the old
// plan can still be walked, which is where the two agents differ: the soldier changes to D at B
// and the tank goes on to C.
TEST_F(KinematicAgentsTest, DearerRouteReplansTheSoldierButNotTheTank) {
    for (int v : {1, 2}) {
        const Variant& variant = Variants()[static_cast<size_t>(v)];
        SCOPED_TRACE(variant.name);
        ObjectTracker::Clear();
        SceneObject::Create("Level")->AddComponent<LevelRoot>();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 0, 2);
        PathNode* c = Node("C", 1, 3);
        PathNode* d = Node("D", -1, 3);
        PathNode* e = Node("E", 0, 5);
        Link(a, b, 2.0f);
        Link(b, c, 1.0f);
        Link(b, d, 2.0f);
        PathNode::Link& ce = Link(c, e, 1.0f);
        Link(d, e, 2.0f);
        pathfinding->RecalculateRoutes();

        PathfindingAgent* agent = Agent(variant, a);
        agent->MoveTowards(Handle<PathNode>(e));
        world.RunFrame();
        ce.distance = 10.0f;
        pathfinding->RecalculateRoutes();
        // Three units in all: two to reach B and one on the next segment.
        world.RunFrames(2);
        EXPECT_EQ(agent->NodeFrom().Get(), b);
        // the tank re-plans only once its plan is used up
        EXPECT_EQ(agent->NodeTo().Get(), v == 1 ? d : c);
    }
}

// After the change B reaches E for 1 + 100 = 101 by C but for 1 + 1 + 10 = 12 by A. The table
// therefore points back to A, and the soldier is still expected to carry on to C.
TEST_F(KinematicAgentsTest, SoldierInMidPlanDoesNotTurnBackToWhereItCameFrom) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 1);
    PathNode* c = Node("C", 0, 2);
    PathNode* e = Node("E", 0, 3);
    PathNode* f = Node("F", 1, 0);
    Link(a, b, 1.0f);
    Link(b, c, 1.0f);
    PathNode::Link& ce = Link(c, e, 1.0f);
    Link(a, f, 1.0f);
    Link(f, e, 10.0f);
    pathfinding->RecalculateRoutes();

    // The cast holds only while index 1 of Variants is the soldier.
    auto* soldier = static_cast<PathfindingSoldier*>(Agent(Variants()[1], a, 30.0f));
    soldier->MoveTowards(Handle<PathNode>(e));
    ASSERT_EQ(soldier->CurrentPath().size(), 4u);
    world.RunFrame();
    ce.distance = 100.0f;  // B's route to E now leads back through A
    pathfinding->RecalculateRoutes();
    const Route* be = nullptr;
    ASSERT_TRUE(b->TryGetRoute(e, be));
    ASSERT_EQ(be->nextNode.Get(), a);

    world.RunFrames(2);
    EXPECT_EQ(soldier->NodeFrom().Get(), b);
    EXPECT_EQ(soldier->NodeTo().Get(), c);
    // B is at index 1 of the plan A, B, C, E.
    EXPECT_EQ(soldier->NodeId(), 1);
}

// Every way from A to E uses the ladder, so the tank has no route of its own. K is about 5.1 units
// from E and A is 10, so the tank settles for K.
TEST_F(KinematicAgentsTest, TankPlansAroundLaddersAndFallsBackToAKeyNode) {
    // E lies up a ladder; K is a key node nearer to E on the ground
    PathNode* a = Node("A", 0, 0);
    PathNode* top = Node("Top", 0.5f, 0, 3);
    PathNode* e = Node("E", 10, 0, 3);
    PathNode* k = Node("K", 5, 1);
    Link(a, top, {}, true);
    Link(top, e);
    Link(a, k);
    SetFlag(k, "m_keyNodeForTanks");
    pathfinding->RecalculateRoutes();

    auto* tank = static_cast<PathfindingTank*>(Agent(Variants()[2], a));
    tank->MoveTowards(Handle<PathNode>(e));
    ASSERT_EQ(tank->KeyNodes().size(), 1u);
    EXPECT_EQ(tank->NodeTo().Get(), k);
    // K is about 5.1 units away, so 30 frames are ample. The tank then rests there without
    // reporting arrival, because K is not the destination it was given.
    world.RunFrames(30);
    EXPECT_EQ(tank->NodeFrom().Get(), k);
    EXPECT_FALSE(tank->isMoving);
    EXPECT_FALSE(tank->hasReachedDestination);

    // the soldier climbs
    auto* soldier = static_cast<PathfindingSoldier*>(Agent(Variants()[1], a));
    soldier->MoveTowards(Handle<PathNode>(e));
    EXPECT_EQ(soldier->NodeTo().Get(), top);
    EXPECT_GT(RunUntilReached(soldier), 0);
}

// P reaches D by J for 2 + 1 = 3, less than the direct 5. With J-D raised to 10, J's cheapest way
// is 2 + 5 = 7 back through P, yet the tank that has just come from P must take X.
TEST_F(KinematicAgentsTest, Tank2AtAJunctionDoesNotStepBack) {
    PathNode* p = Node("P", 0, 0);
    PathNode* j = Node("J", 0, 2);
    PathNode* x = Node("X", 2, 2);
    PathNode* d = Node("D", -2, 0);
    Link(p, j, 2.0f);
    Link(j, x, 2.0f);
    PathNode::Link& jd = Link(j, d, 1.0f);
    Link(p, d, 5.0f);
    pathfinding->RecalculateRoutes();

    auto* tank2 = static_cast<PathfindingTank2*>(Agent(Variants()[3], p));
    tank2->MoveTowards(Handle<PathNode>(d));
    ASSERT_EQ(tank2->NodeTo().Get(), j);
    world.RunFrame();
    jd.distance = 10.0f;  // J's route to D now goes back by P
    pathfinding->RecalculateRoutes();
    world.RunFrames(2);
    EXPECT_EQ(tank2->NodeFrom().Get(), j);
    EXPECT_EQ(tank2->PreviousNode().Get(), p);
    EXPECT_EQ(tank2->NodeTo().Get(), x);
}

// Half a unit into A-B, the way on through B rises to over 100, while A reaches D by F for 11.
// With a two-way link the agent swaps its end nodes in mid-segment. A one-way link has no route
// from B to A, so it keeps going: 1 of 4 units gives progress 0.25.
TEST_F(KinematicAgentsTest, OldAgentTurnsBackOnlyOverATwoWayLink) {
    for (bool oneWay : {false, true}) {
        SCOPED_TRACE(oneWay ? "one-way" : "two-way");
        ObjectTracker::Clear();
        SceneObject::Create("Level")->AddComponent<LevelRoot>();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 0, 4);
        PathNode* f = Node("F", 1, 0);
        PathNode* d = Node("D", 1, 4);
        Link(a, b, 4.0f, false, oneWay);
        PathNode::Link& bd = Link(b, d, 1.0f);
        Link(a, f, 1.0f);
        Link(f, d, 10.0f);
        pathfinding->RecalculateRoutes();

        PathfindingAgent* agent = Agent(Variants()[0], a, 30.0f);
        agent->MoveTowards(Handle<PathNode>(d));
        world.RunFrame();
        ASSERT_EQ(agent->NodeTo().Get(), b);
        bd.distance = 100.0f;  // going back to A and round by F is now cheaper
        pathfinding->RecalculateRoutes();
        world.RunFrame();
        if (oneWay) {
            EXPECT_EQ(agent->NodeFrom().Get(), a);
            EXPECT_EQ(agent->NodeTo().Get(), b);
            EXPECT_NEAR(agent->Progress(), 0.25f, 1e-4f);
        } else {
            EXPECT_EQ(agent->NodeFrom().Get(), b);
            EXPECT_EQ(agent->NodeTo().Get(), a);
        }
        // By link length the one-way case still has 3 + 100 units to go, or 206 frames at half a
        // unit each, more than the default limit.
        EXPECT_GT(RunUntilReached(agent, 400), 0);
    }
}

TEST_F(KinematicAgentsTest, MissingSegmentStopsTheAgent) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 4);
    Link(a, b);
    pathfinding->RecalculateRoutes();
    PathfindingAgent* agent = Agent(Variants()[1], a);
    agent->MoveTowards(Handle<PathNode>(b));
    world.RunFrame();
    // The only link lived in A, so after recalculation neither node has a route to the other while
    // the agent is a quarter of the way along.
    a->Links().clear();
    pathfinding->RecalculateRoutes();
    // Capturing starts after the recalculation, so only messages from the next frame are counted.
    Engine::LogCapture log;
    world.RunFrame();
    EXPECT_EQ(log.Count("Current path doesn't exist"), 1);
    EXPECT_FALSE(agent->isMoving);
    EXPECT_TRUE(agent->NodeTo().IsNull());
}

}  // namespace
