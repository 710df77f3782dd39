/*
 * Pins the route tables that RecalculateRoutes writes into the path nodes: which destinations are
 * listed and in what order, the next node, the price and the distance. A test places nodes, adds
 * links, recalculates and then looks routes up with RouteOf and DirectOf; later link changes show
 * only after another recalculation. The expected numbers are small enough to add by hand, with a
 * ladder priced at ten times its length. The last tests cover node positions relative to the level
 * root and a graph loaded from scene text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/OnPathsUpdated.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/RegisterPathfinding.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/PathGraph.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// Sets one designer field by name, as a scene file would.
template <class T>
struct FieldSetter {
    std::string_view name;
    T value;
    template <class X>
    void Field(std::string_view field, X& target) {
        // The type has to match exactly; otherwise the assignment is not even compiled and the
        // field keeps its value without notice.
        if constexpr (std::is_same_v<X, T>)
            if (field == name) target = value;
    }
};

// T is taken from the argument, so a float field needs 0.5f: passing 0.5 would look for a double
// and change nothing.
template <class T>
void SetField(PathNode* node, std::string_view name, T value) {
    FieldSetter<T> setter{name, value};
    node->VisitFields(setter);
}

// The defaults describe a plain two-way link with measured length.
struct LinkOptions {
    bool isLadder = false;
    bool oneWay = false;
    std::optional<float> distance;  // none: measured
};

LinkOptions Ladder(bool oneWay = false) {
    LinkOptions options;
    options.isLadder = true;
    options.oneWay = oneWay;
    return options;
}
LinkOptions OneWay() {
    LinkOptions options;
    options.oneWay = true;
    return options;
}
LinkOptions Length(float distance) {
    LinkOptions options;
    options.distance = distance;
    return options;
}

class RouteTablesTest : public ::testing::Test {
protected:
    // Creates no LevelRoot on purpose of the position tests, which add their own or check what
    // happens without one.
    RouteTablesTest() {
        ObjectTracker::Clear();
        world.SetFixedFrameTime(1.0 / 60.0);
        Services::Set<IEventBus>(bus);
        subscription = bus->Subscribe<OnPathsUpdated>([this](const OnPathsUpdated&) { ++posted; });
        pathfinding = SceneObject::Create("Pathfinding")->AddComponent<Pathfinding>();
    }
    ~RouteTablesTest() override {
        // The callback uses this, so it must be gone before the members are.
        subscription->Unsubscribe();
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    PathNode* Node(const std::string& name, float x, float z, float y = 0.0f) {
        return TestSupport::MakePathNode(name, x, z, y);
    }
    static void Link(PathNode* from, PathNode* to, LinkOptions options = {}) {
        TestSupport::AddPathLink(from, to, options.distance, options.isLadder, options.oneWay);
    }
    // Turns a failed lookup into null, so tests can check for a missing route. The pointer is
    // fetched again after each recalculation because the tables are replaced.
    static const Route* RouteOf(const PathNode* from, const PathNode* to) {
        const Route* route = nullptr;
        return from->TryGetRoute(to, route) ? route : nullptr;
    }
    // Looks only among the direct connections, so two nodes joined through a third give null.
    static const Route* DirectOf(const PathNode* from, const PathNode* to) {
        const Route* route = nullptr;
        return from->TryGetDirectRoute(to, route) ? route : nullptr;
    }
    // Keeps the table's order, which is what the order test compares.
    static std::vector<PathNode*> Destinations(const PathNode* node) {
        std::vector<PathNode*> out;
        for (int i = 0; i < node->RouteCount(); ++i) out.push_back(node->RouteDestination(i));
        return out;
    }

    Engine::World world;
    std::shared_ptr<DefaultEventBus> bus = std::make_shared<DefaultEventBus>(true);
    std::shared_ptr<ISubscription> subscription;
    // Counts OnPathsUpdated events, to show that each recalculation posts exactly one.
    int posted = 0;
    Pathfinding* pathfinding = nullptr;
};

// The first step finds A-C and C-A through B, the second finds nothing new and ends the run. The
// price is 5 + 2 = 7, and without a ladder it equals the distance.
TEST_F(RouteTablesTest, ChainFindsEveryRouteInTwoSteps) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 3, 4);  // |AB| = 5
    PathNode* c = Node("C", 3, 6);  // |BC| = 2
    Link(a, b);
    Link(b, c);
    LogCapture log;
    pathfinding->RecalculateRoutes();

    const Route* ac = RouteOf(a, c);
    ASSERT_NE(ac, nullptr);
    EXPECT_EQ(ac->nextNode.Get(), b);
    EXPECT_FLOAT_EQ(ac->price, 7.0f);
    EXPECT_FLOAT_EQ(ac->distance, 7.0f);
    EXPECT_FALSE(ac->containsLadders());
    const Route* ca = RouteOf(c, a);
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->nextNode.Get(), b);
    // A node never gets a route to itself here, even though B could offer one.
    EXPECT_EQ(RouteOf(a, a), nullptr);
    // The spelling has to match the logged text.
    EXPECT_EQ(log.Count("Routs recalculation finished in 2 steps", LogLevel::Log), 1);
    EXPECT_EQ(posted, 1);
}

TEST_F(RouteTablesTest, TableListsDirectNeighboursFirstInLinkOrder) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 1, 0);
    PathNode* c = Node("C", 0, 1);
    PathNode* d = Node("D", 2, 0);
    PathNode* e = Node("E", 0, 2);
    Link(a, c);
    Link(a, b);
    Link(b, d);
    Link(c, e);
    pathfinding->RecalculateRoutes();
    // c's table is read before b's: e is found before d
    EXPECT_EQ(Destinations(a), (std::vector<PathNode*>{c, b, e, d}));
    ASSERT_EQ(a->DirectConnectionCount(), 2);
    EXPECT_EQ(a->DirectNeighbour(0), c);
    EXPECT_EQ(a->DirectNeighbour(1), b);
}

// The nodes are 2 apart on the ground and 5 in height; were height counted, the length would be
// about 5.4. Only the plain link gives B a way back to A.
TEST_F(RouteTablesTest, LinkKindsSetPriceAndReverseEntry) {
    struct Case {
        const char* name;
        LinkOptions options;
        float price;
        bool reverse;
    };
    const Case cases[] = {
        {"plain", LinkOptions{}, 2.0f, true},
        {"one-way", OneWay(), 2.0f, false},
        {"ladder", Ladder(), 20.0f, false},
        {"ladder one-way", Ladder(true), 20.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the nodes of the previous case from the tracker, so each case computes a graph
        // of two nodes.
        ObjectTracker::Clear();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 0, 2, 5.0f);  // height is ignored
        Link(a, b, c.options);
        pathfinding->RecalculateRoutes();
        const Route* ab = RouteOf(a, b);
        ASSERT_NE(ab, nullptr);
        EXPECT_FLOAT_EQ(ab->distance, 2.0f);
        EXPECT_FLOAT_EQ(ab->price, c.price);
        EXPECT_EQ(ab->containsLadders(), c.options.isLadder);
        EXPECT_EQ(DirectOf(b, a) != nullptr, c.reverse);
        EXPECT_EQ(RouteOf(b, a) != nullptr, c.reverse);
    }
}

// The ladder contributes 2 × 10 and the ground link 1, giving a price of 21, while the distance
// stays at the 3 units walked.
TEST_F(RouteTablesTest, LadderRouteCarriesItsPenaltyAlongTheWay) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 2);
    PathNode* c = Node("C", 0, 3);
    Link(a, b, Ladder());
    Link(b, c);
    pathfinding->RecalculateRoutes();
    const Route* ac = RouteOf(a, c);
    ASSERT_NE(ac, nullptr);
    EXPECT_FLOAT_EQ(ac->price, 21.0f);
    EXPECT_FLOAT_EQ(ac->distance, 3.0f);
    EXPECT_TRUE(ac->containsLadders());
    EXPECT_EQ(RouteOf(c, a), nullptr);  // the ladder only goes up
}

TEST_F(RouteTablesTest, CheaperPriceWinsOverShorterLadder) {
    // A-D by a ladder of length 1 (price 10) or by A-B-D on the ground (price 4)
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 2, 0);
    PathNode* d = Node("D", 0, 1);
    Link(a, d, Ladder());
    Link(a, b);
    // The measured length would be about 2.24; setting it to 2 makes the way round cost exactly 4.
    Link(b, d, Length(2.0f));
    pathfinding->RecalculateRoutes();
    const Route* ad = RouteOf(a, d);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->nextNode.Get(), b);
    EXPECT_FLOAT_EQ(ad->price, 4.0f);
    // the direct record is the shared one: it now describes the better way
    const Route* direct = DirectOf(a, d);
    ASSERT_NE(direct, nullptr);
    // Taking the better route overwrites the record that the direct entry also uses, so the
    // ladder's price of 10 can no longer be read from it.
    EXPECT_EQ(direct->nextNode.Get(), b);
    EXPECT_FLOAT_EQ(direct->price, 4.0f);
}

// Both ways from A to D have the same length, so only the order of A's links decides. A way of
// equal price never replaces the one already stored.
TEST_F(RouteTablesTest, EqualPricesKeepTheFirstNeighbourFound) {
    for (bool bFirst : {true, false}) {
        SCOPED_TRACE(bFirst ? "B linked first" : "C linked first");
        ObjectTracker::Clear();
        PathNode* a = Node("A", 0, 0);
        PathNode* b = Node("B", 1, 1);
        PathNode* c = Node("C", -1, 1);
        PathNode* d = Node("D", 0, 2);
        if (bFirst) {
            Link(a, b);
            Link(a, c);
        } else {
            Link(a, c);
            Link(a, b);
        }
        Link(b, d);
        Link(c, d);
        pathfinding->RecalculateRoutes();
        const Route* ad = RouteOf(a, d);
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->nextNode.Get(), bFirst ? b : c);
    }
}

// A's link first writes 5 for both directions, then B's link writes 3 over both. The later node
// wins because of its place in the order and not because its length is smaller.
TEST_F(RouteTablesTest, LaterNodeDecidesBothDirectionsOfAMutualLink) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 1);
    Link(a, b, Length(5.0f));
    Link(b, a, Length(3.0f));
    pathfinding->RecalculateRoutes();
    EXPECT_FLOAT_EQ(RouteOf(a, b)->price, 3.0f);
    EXPECT_FLOAT_EQ(RouteOf(b, a)->price, 3.0f);
}

TEST_F(RouteTablesTest, RestingMovableNodeJoinsNearbyNodesAtNoCost) {
    struct Case {
        const char* name;
        float gap;
        bool moving;
        bool joined;
    };
    const Case cases[] = {
        {"0.05 apart", 0.05f, false, true},
        {"0.11 apart", 0.11f, false, false},
        {"0.05 apart, moving", 0.05f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectTracker::Clear();
        PathNode* ground = Node("Ground", 0, 0);
        PathNode* farGround = Node("FarGround", -3, 0);
        PathNode* bridgeEnd = Node("BridgeEnd", c.gap, 0, 1.0f);  // height is ignored
        PathNode* bridgeFar = Node("BridgeFar", 4, 0);
        Link(farGround, ground);
        Link(bridgeEnd, bridgeFar);
        SetField(bridgeEnd, "m_canMove", true);
        bridgeEnd->moving = c.moving;
        pathfinding->RecalculateRoutes();

        const Route* join = DirectOf(ground, bridgeEnd);
        EXPECT_EQ(join != nullptr, c.joined);
        // The join works in both directions although only BridgeEnd is movable.
        EXPECT_EQ(DirectOf(bridgeEnd, ground) != nullptr, c.joined);
        if (join) {
            EXPECT_FLOAT_EQ(join->price, 0.0f);
            EXPECT_FLOAT_EQ(join->distance, 0.0f);
        }
        const Route* across = RouteOf(farGround, bridgeFar);
        ASSERT_EQ(across != nullptr, c.joined);
        if (across) {
            EXPECT_EQ(across->nextNode.Get(), ground);
            // For a gap of 0.05 this is 3 to Ground, 0 for the join and 3.95 along the bridge,
            // 6.95 in all.
            EXPECT_FLOAT_EQ(across->price, 3.0f + (4.0f - c.gap));
        }
        // routes that lie on the bridge keep their links
        EXPECT_NE(RouteOf(bridgeEnd, bridgeFar), nullptr);
    }
}

// With 30 nodes the run needs more than 20 steps, the limit that stops a graph of three nodes, so
// this also shows that the limit grows with the graph. Routes towards lower indices spread within
// one step, as each node reads its already updated predecessor.
TEST_F(RouteTablesTest, LongChainGetsEveryRoute) {
    constexpr int kCount = 30;
    std::vector<PathNode*> nodes;
    for (int i = 0; i < kCount; ++i) nodes.push_back(Node("N" + std::to_string(i), static_cast<float>(i), 0));
    for (int i = 0; i + 1 < kCount; ++i) Link(nodes[i], nodes[i + 1]);
    LogCapture log;
    pathfinding->RecalculateRoutes();

    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(nodes[i]->RouteCount(), kCount - 1) << i;
        for (int j = 0; j < kCount; ++j) {
            if (i == j) continue;
            const Route* route = RouteOf(nodes[i], nodes[j]);
            ASSERT_NE(route, nullptr) << i << "->" << j;
            EXPECT_FLOAT_EQ(route->price, static_cast<float>(std::abs(i - j)));
            EXPECT_EQ(route->nextNode.Get(), nodes[j > i ? i + 1 : i - 1]);
        }
    }
    // forward routes grow by one node per iteration, then one quiet iteration
    EXPECT_EQ(log.Count("Routs recalculation finished in 29 steps", LogLevel::Log), 1);
    EXPECT_EQ(log.Count("without settling"), 0);
}

// Three nodes are too few to raise the step limit above its minimum, so the run ends after 20
// steps. The update event is still posted, so listeners hear of the tables either way.
TEST_F(RouteTablesTest, UnsettledGraphStopsAtTheBoundWithAWarning) {
    // negative lengths make every round cheaper than the last
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 1, 0);
    PathNode* c = Node("C", 0, 1);
    Link(a, b, Length(-1.0f));
    Link(b, c, Length(-1.0f));
    Link(c, a, Length(-1.0f));
    LogCapture log;
    pathfinding->RecalculateRoutes();
    EXPECT_EQ(log.Count("Routs recalculation finished"), 0);
    EXPECT_EQ(log.Count("Routs recalculation stopped after 20 steps without settling", LogLevel::Warning), 1);
    EXPECT_EQ(posted, 1);
}

TEST_F(RouteTablesTest, LinkWithoutNodeIsSkippedWithAWarning) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 1);
    // The empty link comes first, so the check also shows that the links after it are still read.
    a->Links().push_back(PathNode::Link{});
    Link(a, b);
    LogCapture log;
    pathfinding->RecalculateRoutes();
    EXPECT_EQ(log.Count("Path node 'A' has a link without a node", LogLevel::Warning), 1);
    EXPECT_NE(RouteOf(a, b), nullptr);
    EXPECT_EQ(a->DirectConnectionCount(), 1);
}

// A-B is stored in A and B-C in the disabled B. A keeps its direct entry for B, but nothing leads
// on from there, so A and C cannot reach each other.
TEST_F(RouteTablesTest, DisabledNodesTakeNoPart) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 1);
    PathNode* c = Node("C", 0, 2);
    Link(a, b);
    Link(b, c);
    b->SetEnabled(false);
    pathfinding->RecalculateRoutes();
    // A still lists its link to B, but B's own links are never read
    EXPECT_NE(RouteOf(a, b), nullptr);
    EXPECT_EQ(RouteOf(a, c), nullptr);
    EXPECT_EQ(RouteOf(c, a), nullptr);
}

TEST_F(RouteTablesTest, RecalculationReplacesTheTables) {
    PathNode* a = Node("A", 0, 0);
    PathNode* b = Node("B", 0, 1);
    PathNode* c = Node("C", 0, 2);
    Link(a, b);
    Link(b, c);
    pathfinding->RecalculateRoutes();
    ASSERT_NE(RouteOf(a, c), nullptr);
    // Drops only B-C, because A-B is stored in A and still works both ways.
    b->Links().clear();
    Link(a, c, Length(7.0f));
    pathfinding->RecalculateRoutes();
    const Route* ac = RouteOf(a, c);
    ASSERT_NE(ac, nullptr);
    EXPECT_EQ(ac->nextNode.Get(), c);
    EXPECT_FLOAT_EQ(ac->price, 7.0f);
    const Route* bc = RouteOf(b, c);  // B lost its own link and goes round by A
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->nextNode.Get(), a);
    // One unit back to A and then the new link of 7.
    EXPECT_FLOAT_EQ(bc->price, 8.0f);
    EXPECT_EQ(posted, 2);
}

// Positions are taken relative to the level root at x 5, so x 6 becomes 1. A fixed node keeps the
// value from its first read, and a movable one is computed on each call: moved to x 9, it gives 4.
TEST_F(RouteTablesTest, WorldPositionUsesTheLevelRootAndCachesFixedNodes) {
    SceneObject* rootObject = SceneObject::Create("Level");
    rootObject->GetTransform().SetPosition(Vector3(5, 0, 0));
    rootObject->AddComponent<LevelRoot>();
    PathNode* fixed = Node("Fixed", 6, 2);
    PathNode* movable = Node("Movable", 6, 2);
    // The offset is subtracted from z: 2 − 0.5 = 1.5.
    SetField(fixed, "m_extraOffsetZ", 0.5f);
    SetField(movable, "m_canMove", true);

    EXPECT_EQ(fixed->VisualPosition(), Vector3(6, 0, 1.5f));
    // This first read is what fills the cache, so it has to come before the node is moved.
    EXPECT_EQ(fixed->WorldPosition(), Vector3(1, 0, 1.5f));
    EXPECT_EQ(movable->WorldPosition(), Vector3(1, 0, 2));
    fixed->GetTransform().SetPosition(Vector3(9, 0, 9));
    movable->GetTransform().SetPosition(Vector3(9, 0, 9));
    EXPECT_EQ(fixed->WorldPosition(), Vector3(1, 0, 1.5f));
    EXPECT_EQ(movable->WorldPosition(), Vector3(4, 0, 9));
}

TEST_F(RouteTablesTest, MissingLevelRootIsAnErrorAndWorldPositionsAreUsed) {
    PathNode* node = Node("Lonely", 3, 4, 1);
    LogCapture log;
    EXPECT_EQ(node->WorldPosition(), Vector3(3, 1, 4));
    // The second call gives the same result without logging the error again.
    EXPECT_EQ(node->WorldPosition(), Vector3(3, 1, 4));
    EXPECT_EQ(log.Count("found no LevelRoot", LogLevel::Error), 1);
    // a root that turns up later is used
    SceneObject* rootObject = SceneObject::Create("Level");
    rootObject->GetTransform().SetPosition(Vector3(1, 0, 0));
    rootObject->AddComponent<LevelRoot>();
    // Gives 3 − 1 = 2, so the position returned while no root existed was not kept as the cached
    // one.
    EXPECT_EQ(node->WorldPosition(), Vector3(2, 1, 4));
}

// Builds the graph from scene text, where links name their targets by id and may refer to objects
// further down. C is movable but a whole unit from A, too far to be joined to it.
TEST_F(RouteTablesTest, LevelFileBuildsTheGraphAndTheTablesAtStart) {
    Engine::ComponentRegistry registry;
    // The loader gets its own registry, so the engine types and the pathfinding types must both be
    // entered before the text is built.
    Engine::RegisterEngineTypes(registry);
    RegisterPathfindingTypes(registry);
    auto data = Engine::SceneData::FromText("scenes/Paths.json", R"({"objects": [
      {"name": "Root", "components": [{"type": "Game.LevelRoot"}, {"type": "Game.Pathfinding"}]},
      {"id": "a", "name": "A", "components": [{"type": "Game.PathNode", "fields": {
         "m_links": [{"node": {"$ref": "b"}}, {"node": {"$ref": "c"}, "isLadder": true}],
         "m_keyNodeForTanks": true, "m_extraOffsetZ": 0.25, "m_powerSource": true}}]},
      {"id": "b", "name": "B", "transform": {"position": {"x": 2}},
       "components": [{"type": "Game.PathNode", "fields": {
         "m_links": [{"node": {"$ref": "c"}, "oneWay": true, "overrideDistance": true, "distance": 9}]}}]},
      {"id": "c", "name": "C", "transform": {"position": {"z": 1}},
       "components": [{"type": "Game.PathNode", "fields": {"m_debug": true, "m_canMove": true}}]}
    ]})");
    auto roots = Engine::SceneLoader::Build(*data, nullptr, registry);
    // Roots come back in file order, and the indices below rely on it.
    ASSERT_EQ(roots.size(), 4u);
    PathNode* a = roots[1]->GetComponent<PathNode>();
    PathNode* b = roots[2]->GetComponent<PathNode>();
    PathNode* c = roots[3]->GetComponent<PathNode>();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->IsKeyNode());
    EXPECT_TRUE(a->IsPowerSource());
    EXPECT_TRUE(c->IsDebug());
    EXPECT_TRUE(c->CanMove());
    ASSERT_EQ(a->Links().size(), 2u);
    EXPECT_EQ(a->Links()[0].node.Get(), b);
    EXPECT_TRUE(a->Links()[1].isLadder);

    // Has to exist before the frame, since the message is logged while the frame runs.
    LogCapture log;
    world.RunFrame();  // Pathfinding computes the tables when it starts
    EXPECT_TRUE(log.Contains("Routs recalculation finished"));
    const Route* ac = RouteOf(a, c);
    ASSERT_NE(ac, nullptr);
    EXPECT_FLOAT_EQ(ac->price, 10.0f);  // the ladder (1 x 10) beats 2 + 9
    const Route* bc = RouteOf(b, c);
    ASSERT_NE(bc, nullptr);
    EXPECT_FLOAT_EQ(bc->price, 9.0f);
    // Neither the ladder from A nor the one-way link from B gives C a way out.
    EXPECT_EQ(RouteOf(c, b), nullptr);
}

}  // namespace
