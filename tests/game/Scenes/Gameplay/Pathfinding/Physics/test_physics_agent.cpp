/*
 * Drives a physics-based walking soldier through small node graphs in a real world and checks
 * which node it heads for, how its velocity changes and when it reports arrival. The usual path is
 * to create nodes, link them, recalculate routes, spawn a soldier, start it between two nodes and
 * then step the world frame by frame while reading its public state. Routes have to be calculated
 * before the start, because the first hop is chosen during the start call and not on a later
 * frame. The fixture owns the world, the event bus and a ground slab, and clears the global object
 * tracker around each test. The last tests cover impulses, a rotating body and the type registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsRotator.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsSineMover.h"
#include "Game/Scenes/Gameplay/Pathfinding/RegisterPathfinding.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/PathGraph.h"

using namespace Game;
using Engine::Handle;
using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Both the frame time and the physics step use this value, so the expected numbers below treat one
// frame as one physics step.
constexpr float kStep = 1.0f / 60.0f;

// The tests set flags before routes are calculated or the soldier starts, since both steps may
// depend on them.
void SetFlag(PathNode* node, std::string_view name) { TestSupport::SetPathNodeFlag(node, name); }

// Height is left out on purpose: a standing soldier's origin is half a unit above the ground, so a
// full 3D distance to a node at y = 0 would never drop below about 0.5.
float GroundDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Shared setup for the agent tests. The world and bus are members with initialisers, so both exist
// before the constructor body creates scene objects and publishes the bus as a service.
class PhysicsAgentTest : public ::testing::Test {
protected:
    PhysicsAgentTest() {
        // The tracker is global state, and clearing it first keeps objects left by an earlier test
        // from showing up as nodes in this one.
        ObjectTracker::Clear();
        world.SetFixedFrameTime(kStep);
        world.SetFixedDeltaTime(kStep);
        Services::Set<IEventBus>(bus);
        SceneObject* level = SceneObject::Create("Level");
        level->AddComponent<LevelRoot>();
        pathfinding = level->AddComponent<Pathfinding>();
        SceneObject* ground = SceneObject::Create("Ground");
        // The slab is 1 unit thick and centred at y = -0.5, which puts its top face exactly at y =
        // 0, the default node height. It reaches 30 units from the origin along x and z, so test
        // graphs should stay inside that.
        ground->GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(60.0f, 1.0f, 60.0f);
    }
    ~PhysicsAgentTest() override {
        // The service is reset before the members are destroyed, so the locator does not go on
        // offering this test's bus afterwards.
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    // The argument order is x, z, y, with height last because most graphs are flat. Node("Far", 0,
    // 0, 6) therefore sits 6 units up, not 6 units along z.
    PathNode* Node(const std::string& name, float x, float z, float y = 0.0f) {
        return TestSupport::MakePathNode(name, x, z, y);
    }
    // An empty length is passed on as it is, leaving the distance to the helper; a test gives a
    // number only when the route cost must differ from the layout.
    static void Link(PathNode* from, PathNode* to, std::optional<float> length = {}, bool ladder = false) {
        TestSupport::AddPathLink(from, to, length, ladder);
    }

    // A capsule robot standing on the ground (or floating, without gravity) at `position`.
    PhysicsPathfindingSoldier* Soldier(const Vector3& position, float speed = 3.0f, float acceleration = 100.0f,
                                       bool gravity = true) {
        SceneObject* object = SceneObject::Create("Soldier");
        // The capsule is 1 unit tall, so raising its centre by 0.5 rests it on the ground at y =
        // 0. Without gravity it starts at 5 instead, clear of the slab, so contact and friction
        // cannot disturb exact velocity checks.
        object->GetTransform().SetPosition(position + Vector3(0.0f, gravity ? 0.5f : 5.0f, 0.0f));
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->radius = 0.25f;
        capsule->height = 1.0f;
        RigidBody* body = object->AddComponent<RigidBody>();
        body->SetUseGravity(gravity);
        // With rotation frozen the capsule cannot tip over while it is steered. Disabling the
        // soldier is expected to lift this constraint again.
        body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
        auto* soldier = object->AddComponent<PhysicsPathfindingSoldier>();
        soldier->SetRigidbody(body);
        soldier->SetSpeed(speed);
        soldier->SetAcceleration(acceleration);
        return soldier;
    }
    // Init sets the node the soldier stands on and has to come before MoveTowards, which picks a
    // hop from it. Tests read NodeTo straight after this call, without running a frame.
    void Start(PhysicsPathfindingSoldier* soldier, PathNode* from, PathNode* destination) {
        soldier->Init(Handle<PathNode>(from));
        soldier->MoveTowards(Handle<PathNode>(destination));
    }
    // Frames until the soldier reports its destination, or -1.
    int RunUntilReached(PhysicsPathfindingSoldier* soldier, int limit = 900) {
        // Counting starts at 1, so any positive result means arrival and callers can test for
        // greater than 0. The default limit of 900 frames is 15 seconds; at speed 3 a 6 unit walk
        // takes about 2 seconds.
        for (int frame = 1; frame <= limit; ++frame) {
            world.RunFrame();
            if (soldier->hasReachedDestination) return frame;
        }
        return -1;
    }
    static Vector3 Position(const PhysicsPathfindingSoldier* soldier) { return soldier->GetTransform().Position(); }

    Engine::World world;
    std::shared_ptr<DefaultEventBus> bus = std::make_shared<DefaultEventBus>(true);
    Pathfinding* pathfinding = nullptr;
};

// ---- first hop ----

class FirstHopTest;

// One graph for the parameterised first hop test. The builder takes the fixture by reference,
// which is why FirstHopTest is declared ahead of this struct: the fixture in turn needs this type
// as its parameter.
struct FirstHopCase {
    const char* name;
    // Builds the graph and answers {from, destination, expected hop (null: none)}.
    std::function<std::vector<PathNode*>(FirstHopTest&)> build;
};

// The using declarations make the protected helpers public, because the graph builders are lambdas
// outside the class and could not call them otherwise.
class FirstHopTest : public PhysicsAgentTest, public ::testing::WithParamInterface<FirstHopCase> {
public:
    using PhysicsAgentTest::Link;
    using PhysicsAgentTest::Node;
};

TEST_P(FirstHopTest, ChoosesTheExpectedHop) {
    const std::vector<PathNode*> nodes = GetParam().build(*this);
    // The builders only create nodes and links, so routes are calculated here, once the graph is
    // complete and before the soldier asks for one.
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(nodes[0]->GetTransform().Position());
    Start(soldier, nodes[0], nodes[1]);
    EXPECT_EQ(soldier->NodeTo().Get(), nodes[2]);
    // A case that expects no hop also expects a soldier that stands still but has not arrived:
    // lacking a route must not be mistaken for reaching the destination.
    EXPECT_EQ(soldier->isMoving, nodes[2] != nullptr);
    EXPECT_EQ(soldier->NodeFrom().Get(), nodes[0]);
    EXPECT_FALSE(soldier->hasReachedDestination);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FirstHopTest,
    ::testing::Values(
        FirstHopCase{"DirectRoute",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 0, 0);
                         auto* b = t.Node("B", 3, 0);
                         auto* c = t.Node("C", 6, 0);
                         t.Link(a, b);
                         t.Link(b, c);
                         return {a, c, b};
                     }},
        // The only route to D climbs a ladder; key node K (X-Y distance 2) is within 4 + 1.
        FirstHopCase{"LadderRefusedKeyNodeTaken",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 0, 0);
                         // N is linked first and free of ladders, so it would win the plain
                         // neighbour fallback. Expecting K shows that key nodes are tried before
                         // neighbours.
                         auto* n = t.Node("N", 0, -3);
                         auto* d = t.Node("D", 4, 0);
                         // The z of 30 makes K far away in the world but does not count in the X-Y
                         // measure: |4 - 2| = 2 from D, against a start that is 4 from D.
                         auto* k = t.Node("K", 2, 30);
                         SetFlag(k, "m_keyNodeForTanks");
                         t.Link(a, n);
                         t.Link(a, d, {}, true);
                         t.Link(a, k);
                         t.Link(k, d);
                         return {a, d, k};
                     }},
        // Key nodes at X-Y distances 3, 5 and 9 with the start at 4: the scan stops at 9, so the
        // first ladder-free neighbour is taken although K9 has a clean route.
        FirstHopCase{"KeyNodeScanStopsPastTheLimit",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 4, 0);
                         auto* n = t.Node("N", 4, -5);
                         auto* m = t.Node("M", 6, 5);
                         // K3 and K5 lie within the limit of 4 + 1 = 5 but have no links, so the
                         // scan passes over them for lack of a route. K9 is reachable through M
                         // but lies beyond the limit.
                         auto* k3 = t.Node("K3", 3, 10);
                         auto* k5 = t.Node("K5", 5, 10);
                         auto* k9 = t.Node("K9", 9, 10);
                         auto* d = t.Node("D", 0, 0);
                         for (PathNode* k : {k3, k5, k9}) SetFlag(k, "m_keyNodeForTanks");
                         // Link order matters here: N comes before M, so N is the first neighbour
                         // without a ladder.
                         t.Link(a, n);
                         t.Link(a, d, {}, true);
                         t.Link(a, m);
                         t.Link(m, k9);
                         return {a, d, n};
                     }},
        // Debug nodes are skipped by both fallbacks.
        FirstHopCase{"DebugNodesNeverChosen",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 0, 0);
                         auto* dbg = t.Node("Dbg", 1, 1);
                         dbg->SetDebug();
                         auto* n = t.Node("N", -1, 1);
                         // K is 1 from D in X-Y, well within 3 + 1, but its only link runs through
                         // Dbg. Taking it would make the debug node the first hop, so the key node
                         // fallback fails and N is left for the neighbour fallback.
                         auto* k = t.Node("K", 2, 5);
                         SetFlag(k, "m_keyNodeForTanks");
                         auto* d = t.Node("D", 3, 0);
                         t.Link(a, dbg);
                         t.Link(a, n);
                         t.Link(a, d, {}, true);
                         t.Link(dbg, k);
                         return {a, d, n};
                     }},
        FirstHopCase{"OnlyALadderGivesNoHop",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 0, 0);
                         auto* d = t.Node("D", 3, 0);
                         t.Link(a, d, {}, true);
                         return {a, d, nullptr};
                     }},
        FirstHopCase{"IsolatedStartGivesNoHop",
                     [](FirstHopTest& t) -> std::vector<PathNode*> {
                         auto* a = t.Node("A", 0, 0);
                         auto* d = t.Node("D", 3, 0);
                         return {a, d, nullptr};
                     }}),
    [](const ::testing::TestParamInfo<FirstHopCase>& info) { return std::string(info.param.name); });

// Start and destination are the same node, so arrival is reported within the start call and no hop
// is set. The 30 frames afterwards check that the soldier is not steered away later.
TEST_F(PhysicsAgentTest, StartedOnItsDestinationReportsArrivalAndNeverMoves) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 3, 0);
    Link(a, b);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, a);
    EXPECT_TRUE(soldier->hasReachedDestination);
    EXPECT_FALSE(soldier->isMoving);
    EXPECT_TRUE(soldier->NodeTo().IsNull());
    world.RunFrames(30);
    EXPECT_LT(GroundDistance(Position(soldier), Vector3(0.0f)), 1e-3f);
    EXPECT_FALSE(soldier->isMoving);
}

TEST_F(PhysicsAgentTest, KeyNodesAreSortedByXYDistanceKeepingTrackerOrderOnTies) {
    auto* d = Node("D", 0, 0);
    // Far is created first and has the same x and z as D, yet its X-Y distance is 6, so it must
    // sort last. The ties are both at 2 despite lying 40 units away along z, and Plain is left out
    // because it has no key flag.
    auto* far = Node("Far", 0, 0, 6);    // y counts, z does not
    auto* tieA = Node("TieA", 2, 40);
    auto* tieB = Node("TieB", -2, -40);
    Node("Plain", 1, 0);
    for (PathNode* k : {far, tieA, tieB}) SetFlag(k, "m_keyNodeForTanks");
    auto* soldier = Soldier(Vector3(0.0f));
    // Distances are measured from the destination, so the list can only be read once a destination
    // has been given, even one that is reached at once.
    Start(soldier, d, d);
    const auto& keys = soldier->KeyNodes();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].Get(), tieA);
    EXPECT_EQ(keys[1].Get(), tieB);
    EXPECT_EQ(keys[2].Get(), far);
}

// ---- stepping ----

TEST_F(PhysicsAgentTest, WalksThroughAJunctionAndReachesTheDestination) {
    auto* a = Node("A", 0, 0);
    auto* j = Node("J", 3, 0);
    auto* b = Node("B", 6, 0);
    auto* c = Node("C", 3, 3);
    Link(a, j);
    Link(j, b);
    Link(j, c);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, c);
    ASSERT_EQ(soldier->NodeTo().Get(), j);

    std::vector<PathNode*> passed;
    bool sawEastward = false;
    for (int frame = 0; frame < 900 && !soldier->hasReachedDestination; ++frame) {
        world.RunFrame();
        // The leg from A to J runs straight along +x, so the intention should be the unit vector
        // (1, 0, 0) at some point while J is the target.
        if (soldier->NodeTo().Get() == j && soldier->isMoving)
            sawEastward = sawEastward || glm::length(soldier->moveIntention - Vector3(1, 0, 0)) < 1e-3f;
        // Records a node only when it differs from the last one, which turns the per-frame values
        // into the sequence of nodes left behind. C never appears, because on arrival the soldier
        // keeps J as its from node and C as its target.
        if (passed.empty() || passed.back() != soldier->NodeFrom().Get()) passed.push_back(soldier->NodeFrom().Get());
    }
    ASSERT_TRUE(soldier->hasReachedDestination);
    EXPECT_EQ(passed, (std::vector<PathNode*>{a, j}));
    EXPECT_EQ(soldier->NodeTo().Get(), c);
    EXPECT_FALSE(soldier->isMoving);
    EXPECT_TRUE(sawEastward);
    EXPECT_LT(GroundDistance(Position(soldier), c->GetTransform().Position()), 0.5f);
    EXPECT_NEAR(Position(soldier).y, 0.5f, 0.1f);  // stays on the ground

    // Arrived: the velocity is no longer steered.
    RigidBody* body = soldier->Rigidbody();
    const Vector3 before = body->Velocity();
    world.RunFrames(120);
    EXPECT_TRUE(soldier->hasReachedDestination);
    // Only the horizontal speed is compared, and it may fall through friction. A rise would mean
    // the soldier is still being driven.
    EXPECT_LE(glm::length(Vector3(body->Velocity().x, 0, body->Velocity().z)),
              glm::length(Vector3(before.x, 0, before.z)) + 1e-4f);
}

TEST_F(PhysicsAgentTest, EachHorizontalComponentChangesByAtMostAccelerationTimesStep) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 20, 0);
    Link(a, b);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f), 10.0f, 6.0f, false);
    // A frame is run before the velocity is set so that the body has joined the simulation by
    // then.
    world.RunFrame();
    RigidBody* body = soldier->Rigidbody();
    // The starting velocity opposes the target on x and is off it on z, so the components need
    // different numbers of steps. On x, -0.25 + 0.1 = -0.15 after the first step; on z, 0.15 - 0.1
    // = 0.05, and the remaining 0.05 is less than one step, so the next one lands on the target
    // without overshooting.
    body->SetVelocity(Vector3(-0.25f, 1.0f, 0.15f));
    Start(soldier, a, b);

    // target (10, -, 0); 6 * 1/60 = 0.1 per step
    const float expectedX[] = {-0.15f, -0.05f, 0.05f, 0.15f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        world.RunFrame();
        const Vector3 v = body->Velocity();
        EXPECT_NEAR(v.x, expectedX[i], 1e-4f) << i;
        // Z first closes in by 0.1, then sits on the target (the body drifted off the line a little).
        EXPECT_NEAR(v.z, i == 0 ? 0.05f : soldier->moveIntention.z * 10.0f, 1e-5f) << i;
        EXPECT_NEAR(v.y, 1.0f, 1e-4f) << i;  // left to physics
    }
}

TEST_F(PhysicsAgentTest, ARecalculationTakesEffectAtTheNextNode) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 3, 0);
    auto* c = Node("C", 6, 2);
    auto* d = Node("D", 6, -2);
    auto* e = Node("E", 9, 0);
    Link(a, b);
    Link(b, c);
    Link(c, e);
    Link(b, d);
    // From B, the way over C costs about 3.6 + 3.6 = 7.2 and the way over D about 3.6 + 10 = 13.6,
    // so C is the first choice.
    Link(d, e, 10.0f);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, e);
    world.RunFrames(10);
    ASSERT_EQ(soldier->NodeTo().Get(), b);

    // The link to E was the last one added to D. At 0.5 the way over D costs about 4.1 against
    // 7.2, so the new routes favour D, but the soldier already on its way to B must not change its
    // target until it gets there.
    d->Links().back().distance = 0.5f;
    pathfinding->RecalculateRoutes();
    EXPECT_EQ(soldier->NodeTo().Get(), b);
    for (int frame = 0; frame < 300 && soldier->NodeFrom().Get() != b; ++frame) world.RunFrame();
    ASSERT_EQ(soldier->NodeFrom().Get(), b);
    EXPECT_EQ(soldier->NodeTo().Get(), d);
    EXPECT_GT(RunUntilReached(soldier), 0);
}

TEST_F(PhysicsAgentTest, WaitsAtANodeWithoutRouteUntilOneExists) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 3, 0);
    auto* c = Node("C", 6, 0);
    Link(a, b);
    // C has no links yet, so there is no route to it and B is chosen only as a neighbour of A.
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, c);
    ASSERT_EQ(soldier->NodeTo().Get(), b);  // neighbour fallback

    // Four seconds are far more than the 3 units at speed 3 need, so the soldier is at B by now.
    // It keeps A as its from node and still counts as moving, since a node is passed only once a
    // next hop is known.
    world.RunFrames(240);
    EXPECT_EQ(soldier->NodeFrom().Get(), a);
    EXPECT_EQ(soldier->NodeTo().Get(), b);
    EXPECT_TRUE(soldier->isMoving);
    EXPECT_LT(GroundDistance(Position(soldier), b->GetTransform().Position()), 0.6f);

    Link(b, c);
    pathfinding->RecalculateRoutes();
    EXPECT_GT(RunUntilReached(soldier), 0);
    EXPECT_EQ(soldier->NodeFrom().Get(), b);
}

// A node that can move (on a platform) is steered to where it is now; a fixed one where it was first seen.
TEST_F(PhysicsAgentTest, ATargetThatCanMoveIsFollowedWhereItGoes) {
    for (const bool canMove : {true, false}) {
        SCOPED_TRACE(canMove ? "can move" : "fixed");
        auto* a = Node("A", 0, 0);
        auto* b = Node("B", 10, 0);
        if (canMove) SetFlag(b, "m_canMove");
        Link(a, b);
        pathfinding->RecalculateRoutes();
        auto* soldier = Soldier(Vector3(0.0f));
        Start(soldier, a, b);
        world.RunFrames(5);
        ASSERT_NEAR(glm::length(soldier->moveIntention - Vector3(1, 0, 0)), 0.0f, 1e-2f);

        // B is moved level with the soldier's x and 10 units along z, so the direction to its new
        // place is exactly +z while the direction to its old place is still +x. The two cases can
        // therefore not be confused.
        b->GetTransform().SetPosition(Vector3(Position(soldier).x, 0.0f, 10.0f));
        world.RunFrames(2);
        const Vector3 expected = canMove ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
        EXPECT_NEAR(glm::length(soldier->moveIntention - expected), 0.0f, 1e-2f);
        // Both passes share one world, so the objects are removed to keep the first graph, with
        // the same node names, out of the second.
        Engine::DestroyImmediate(soldier->Owner());
        Engine::DestroyImmediate(a->Owner());
        Engine::DestroyImmediate(b->Owner());
    }
}

// The soldier needs its from node, its target and its final destination alive; losing any one of
// them must end the walk by the next frame, even when the other two still exist.
TEST_F(PhysicsAgentTest, ADestroyedNodeStopsTheWalk) {
    for (const char* destroyed : {"from", "to", "destination"}) {
        SCOPED_TRACE(destroyed);
        auto* a = Node("A", 0, 0);
        auto* b = Node("B", 10, 0);
        auto* c = Node("C", 20, 0);
        Link(a, b);
        Link(b, c);
        pathfinding->RecalculateRoutes();
        auto* soldier = Soldier(Vector3(0.0f));
        Start(soldier, a, c);
        world.RunFrames(5);
        ASSERT_TRUE(soldier->isMoving);

        PathNode* node = std::string_view(destroyed) == "from" ? a : std::string_view(destroyed) == "to" ? b : c;
        Engine::DestroyImmediate(node->Owner());
        world.RunFrame();
        EXPECT_FALSE(soldier->isMoving);
        Engine::DestroyImmediate(soldier->Owner());
        // The node under test is already destroyed, so it is skipped; its pointer is compared but
        // not followed.
        for (PathNode* n : {a, b, c})
            if (n != node) Engine::DestroyImmediate(n->Owner());
    }
}

// A bridge end joined to a ground node: the zero-length segment between them is passed at once.
class JoinTest : public PhysicsAgentTest, public ::testing::WithParamInterface<float> {};

// B and the bridge end share x and z and are not linked by the test, yet the route from B to C
// must lead through the bridge end, so the recalculation joins them. The soldier then has to pass
// both nodes at the same spot, ending with the bridge end as its from node.
TEST_P(JoinTest, AZeroLengthSegmentCountsAsPassed) {
    const float bridgeHeight = GetParam();
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 3, 0);
    auto* end = Node("BridgeEnd", 3, 0, bridgeHeight);
    SetFlag(end, "m_canMove");
    auto* c = Node("C", 6, 0);
    Link(a, b);
    Link(end, c);
    pathfinding->RecalculateRoutes();
    const Route* route = nullptr;
    ASSERT_TRUE(b->TryGetRoute(c, route));
    ASSERT_EQ(route->nextNode.Get(), end);

    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, c);
    ASSERT_GT(RunUntilReached(soldier), 0);
    EXPECT_EQ(soldier->NodeFrom().Get(), end);
    EXPECT_LT(GroundDistance(Position(soldier), c->GetTransform().Position()), 0.5f);
}

// The height of 0.3 checks that a small vertical gap between the twins still counts as no distance
// to walk.
INSTANTIATE_TEST_SUITE_P(Heights, JoinTest, ::testing::Values(0.0f, 0.3f));

// Here the join is the very first segment, so the soldier starts with no ground to cover and no
// direction to its target. It must still move on to C and not wait at the start.
TEST_F(PhysicsAgentTest, AFirstHopAcrossAJoinIsPassedToo) {
    auto* b = Node("B", 3, 0);
    auto* end = Node("BridgeEnd", 3, 0, 0.3f);
    SetFlag(end, "m_canMove");
    auto* c = Node("C", 6, 0);
    Link(end, c);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(b->GetTransform().Position());
    Start(soldier, b, c);
    ASSERT_EQ(soldier->NodeTo().Get(), end);
    ASSERT_GT(RunUntilReached(soldier), 0);
    EXPECT_EQ(soldier->NodeFrom().Get(), end);
}

// The destination has no link of its own and is reached only through the join with B, so standing
// at B has to count as arrival.
TEST_F(PhysicsAgentTest, AJoinAsDestinationIsReachedOnArrivalAtItsTwin) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 3, 0);
    auto* end = Node("BridgeEnd", 3, 0);
    SetFlag(end, "m_canMove");
    Link(a, b);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, end);
    ASSERT_GT(RunUntilReached(soldier), 0);
    EXPECT_LT(GroundDistance(Position(soldier), b->GetTransform().Position()), 0.5f);
}

// ---- disabling ----

TEST_F(PhysicsAgentTest, DisableTurnsTheBodyIntoARagdoll) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 5, 0);
    Link(a, b);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f));
    Start(soldier, a, b);
    world.RunFrames(5);
    ASSERT_TRUE(soldier->isMoving);

    soldier->Disable();
    RigidBody* body = soldier->Rigidbody();
    EXPECT_FALSE(soldier->isMoving);
    EXPECT_FALSE(soldier->IsEnabled());
    EXPECT_FLOAT_EQ(body->Mass(), 0.3f);
    EXPECT_EQ(body->Constraints(), Engine::RigidbodyConstraints::None);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 2.0f);
    EXPECT_FLOAT_EQ(body->Drag(), 1.0f);
    // The 5 units at speed 3 take about 1.7 seconds, so a soldier that was still steered would
    // have arrived within these 2 seconds.
    world.RunFrames(120);
    EXPECT_EQ(soldier->NodeFrom().Get(), a);  // no more steering
    EXPECT_FALSE(soldier->hasReachedDestination);
}

TEST_F(PhysicsAgentTest, ADisabledComponentStopsSteeringAndResumesWhenEnabled) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 20, 0);
    Link(a, b);
    pathfinding->RecalculateRoutes();
    // Gravity is off so that ground friction cannot alter the small speeds compared below.
    auto* soldier = Soldier(Vector3(0.0f), 3.0f, 6.0f, false);
    world.RunFrame();
    Start(soldier, a, b);
    soldier->SetEnabled(false);
    RigidBody* body = soldier->Rigidbody();
    world.RunFrames(30);
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-5f);

    soldier->SetEnabled(true);
    // After the pause the speed builds up from zero: 3 steps of 6 / 60 = 0.1 give 0.3. The route
    // set before the pause is kept, so no second start is needed.
    world.RunFrames(3);
    EXPECT_NEAR(body->Velocity().x, 0.3f, 1e-4f);
    EXPECT_EQ(soldier->NodeTo().Get(), b);
}

// ---- impulses ----

struct ImpulseCase {
    // Need not have unit length: its length weakens the push, so a short vector gives a stronger
    // one.
    Vector3 direction;
    float force;
    Vector3 expectedVelocity;
};

class ImpulseTest : public PhysicsAgentTest, public ::testing::WithParamInterface<ImpulseCase> {};

// The expected velocity is the unit direction times force divided by length. For (0, 3, 4) and
// force 10 the length is 5, so 10 / 5 = 2 along (0, 0.6, 0.8) gives (0, 1.2, 1.6). For lengths of
// zero or close to it the result must be zero, not a huge or undefined velocity.
TEST_P(ImpulseTest, FallsOffWithTheLengthOfTheDirection) {
    auto* soldier = Soldier(Vector3(0.0f), 3.0f, 6.0f, false);
    world.RunFrame();  // the body joins the simulation
    soldier->AddImpulse(GetParam().direction, GetParam().force);
    const Vector3 v = soldier->Rigidbody()->Velocity();
    EXPECT_LT(glm::length(v - GetParam().expectedVelocity), 1e-4f) << v.x << " " << v.y << " " << v.z;
}

INSTANTIATE_TEST_SUITE_P(Lengths, ImpulseTest,
                         ::testing::Values(ImpulseCase{{2, 0, 0}, 4.0f, {2, 0, 0}},
                                           ImpulseCase{{0, 0, 0.5f}, 4.0f, {0, 0, 8}},
                                           ImpulseCase{{0, 3, 4}, 10.0f, {0, 1.2f, 1.6f}},
                                           ImpulseCase{{1e-6f, 0, 0}, 4.0f, {0, 0, 0}},
                                           ImpulseCase{{0, 0, 0}, 4.0f, {0, 0, 0}}));

TEST_F(PhysicsAgentTest, ImpulsesActInTheBodyFrame) {
    auto* soldier = Soldier(Vector3(0.0f), 3.0f, 6.0f, false);
    soldier->GetTransform().SetRotation(Engine::EulerToQuaternion(Vector3(0.0f, 90.0f, 0.0f)));
    world.RunFrame();
    soldier->AddImpulse();  // forward, strength 5
    const Vector3 expected = soldier->Rigidbody()->Rotation() * Vector3(0.0f, 0.0f, 5.0f);
    // Guards the test itself: a yaw of 90 degrees has to turn forward onto the x axis, otherwise
    // an impulse applied in world space would match as well.
    EXPECT_GT(std::fabs(expected.x), 4.9f);
    EXPECT_LT(glm::length(soldier->Rigidbody()->Velocity() - expected), 1e-4f);
}

TEST_F(PhysicsAgentTest, APushedAgentPastItsTargetMovesOnToTheNextHop) {
    auto* a = Node("A", 0, 0);
    auto* b = Node("B", 2, 0);
    auto* c = Node("C", 2, 4);
    Link(a, b);
    Link(b, c);
    pathfinding->RecalculateRoutes();
    auto* soldier = Soldier(Vector3(0.0f), 1.0f, 6.0f);
    Start(soldier, a, c);
    world.RunFrames(10);
    ASSERT_EQ(soldier->NodeTo().Get(), b);
    // Force 3 over length 0.3 gives the 10. Steering takes back only 0.1 per step, so in 30 frames
    // the soldier would cover about 5 units and shoot past B at x = 2. It must count B as passed
    // and turn to C, not head back.
    soldier->AddImpulse(Vector3(0.3f, 0.0f, 0.0f), 3.0f);  // 10 units per second along +x
    for (int frame = 0; frame < 30 && soldier->NodeFrom().Get() != b; ++frame) world.RunFrame();
    EXPECT_EQ(soldier->NodeFrom().Get(), b);
    EXPECT_EQ(soldier->NodeTo().Get(), c);
    EXPECT_GT(RunUntilReached(soldier), 0);
}

// ---- throwaway components and registration ----

TEST_F(PhysicsAgentTest, RotatorTurnsTheBodyAboutTheVerticalAxisAndLevelsIt) {
    SceneObject* object = SceneObject::Create("Spinner");
    object->GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    object->GetTransform().SetRotation(Engine::EulerToQuaternion(Vector3(20.0f, 10.0f, 0.0f)));
    object->AddComponent<Engine::BoxCollider>();
    RigidBody* body = object->AddComponent<RigidBody>();
    // A kinematic body is not moved by gravity, so the rotator alone decides the final
    // orientation.
    body->SetKinematic(true);
    auto* rotator = object->AddComponent<Throwaway::PhysicsRotator>();
    rotator->SetRigidbody(body);
    rotator->SetSpeed(90.0f);
    world.RunFrames(30);
    const Vector3 euler = Engine::QuaternionToEuler(body->Rotation());
    // Folds the pitch into 0 to 360 and then takes the distance to the nearer end, so 359.99
    // counts as 0.01 away from level. The starting pitch of 20 must be gone, while the starting
    // yaw of 10 is kept and grows by 45.
    const float pitch = std::fmod(euler.x + 360.0f, 360.0f);
    EXPECT_NEAR(std::min(pitch, 360.0f - pitch), 0.0f, 0.01f);
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 10.0f + 90.0f * 30.0f / 60.0f, 0.01f);
}

TEST_F(PhysicsAgentTest, TypesAndTheImpulseCommandAreRegistered) {
    Engine::ComponentRegistry registry;
    RegisterPathfindingTypes(registry);
    EXPECT_NE(registry.Find("Game.PhysicsPathfindingSoldier"), nullptr);
    EXPECT_NE(registry.Find("Game.PhysicsRotator"), nullptr);
    EXPECT_NE(registry.Find("Game.PhysicsSineMover"), nullptr);
    auto* soldier = Soldier(Vector3(0.0f), 3.0f, 6.0f, false);
    world.RunFrame();
    // Calling the command by name must do the same as AddImpulse without arguments: strength 5
    // along the body's forward axis, which is +z as the soldier has not been turned.
    registry.Invoke(soldier, "AddImpulse");
    EXPECT_LT(glm::length(soldier->Rigidbody()->Velocity() - Vector3(0, 0, 5)), 1e-4f);
}

}  // namespace
