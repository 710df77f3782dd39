/*
 * Compares the route tables that RecalculateRoutes builds with those of a slow, simple computation
 * on the same graph. ExpectTablesMatchTheReference collects the tracked nodes, runs the reference,
 * then runs the game's version and compares step counts, entries, prices and distances. Entries
 * are matched by index and floats exactly, so the reference has to visit nodes and links and add
 * lengths in the same order as the game. Random graphs and level scenes supply the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/LevelPlay.h"
#include "support/PathGraph.h"

using namespace Game;
using Engine::LogCapture;

namespace {

// The plain relaxation: every pass offers every route of every neighbour, with a linear
// lookup per destination. The tables and step counts the game computes must match it.
class ReferenceTables {
public:
    // One way to a destination: the index of the neighbour to enter first, the length and the
    // price. The price decides between ways, the distance only adds up the length.
    struct Record {
        int next;
        float distance;
        float price;
    };
    // Pairs a destination with an index into records. Direct and route entries may share a record,
    // so improving the route also changes what the direct entry says.
    struct Entry {
        int node;
        int record;
    };
    // Records are only appended or overwritten in place, which keeps the stored indices valid.
    // Both entry lists keep the order in which destinations were found.
    struct Node {
        std::vector<Record> records;
        std::vector<Entry> direct;
        std::vector<Entry> routes;
    };

    explicit ReferenceTables(const std::vector<PathNode*>& graph) : m_graph(graph), m_nodes(graph.size()) {
        for (size_t i = 0; i < graph.size(); ++i) m_index[graph[i]] = static_cast<int>(i);
    }

    // Answers the step count; `settled` tells whether the last pass changed nothing.
    int Run(bool& settled) {
        settled = false;
        // All direct entries must exist before the first pass, because a node also writes entries
        // into the tables of its neighbours.
        for (size_t i = 0; i < m_graph.size(); ++i) Distances(static_cast<int>(i));
        // Copies the indices and not the records, so from here on both lists share them.
        for (Node& node : m_nodes) node.routes = node.direct;
        // The limit ends graphs that never settle. Larger graphs get one pass per node, since a
        // route may grow by only one node in each pass.
        const int bound = std::max(Pathfinding::kMinimumIterationBound, static_cast<int>(m_nodes.size()));
        int steps = 0;
        while (steps < bound) {
            ++steps;
            bool changed = false;
            // Tables are updated in place, so a later node already sees what earlier nodes found
            // in the same pass. Changing this order would change the step count and the order of
            // the entries.
            for (size_t i = 0; i < m_nodes.size(); ++i)
                if (Step(static_cast<int>(i))) changed = true;
            // The quiet pass that proves the tables settled is included in the count.
            if (!changed) {
                settled = true;
                break;
            }
        }
        return steps;
    }

    const Node& At(size_t i) const { return m_nodes[i]; }

private:
    // Measures on the ground plane only, so a node high above another counts as being at distance
    // 0.
    static float Ground(const PathNode* a, const PathNode* b) {
        const Engine::Vector3 p = a->GetTransform().Position();
        const Engine::Vector3 q = b->GetTransform().Position();
        return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.z - q.z) * (p.z - q.z));
    }
    // The last call for a pair wins. A repeated link keeps its place in the list but points to a
    // new record; the earlier record stays behind unused.
    void SetDirect(int owner, int neighbour, float distance, float price) {
        Node& node = m_nodes[static_cast<size_t>(owner)];
        const int record = static_cast<int>(node.records.size());
        node.records.push_back(Record{neighbour, distance, price});
        for (Entry& entry : node.direct)
            if (entry.node == neighbour) {
                entry.record = record;
                return;
            }
        node.direct.push_back(Entry{neighbour, record});
    }
    void Distances(int i) {
        PathNode* self = m_graph[static_cast<size_t>(i)];
        for (const PathNode::Link& link : self->Links()) {
            if (!link.node) continue;
            const int other = m_index.at(link.node.Get());
            const float length = link.overrideDistance ? link.distance : Ground(self, link.node.Get());
            // A ladder of length 2 costs 20 but still has distance 2.
            SetDirect(i, other, length, link.isLadder ? length * 10.0f : length);
            // A plain link also serves the way back. A ladder or one-way link does not, so going
            // back needs a link of its own.
            if (!link.isLadder && !link.oneWay) SetDirect(other, i, length, length);
        }
        // Only a movable node at rest joins its surroundings. This follows the links, so a join
        // replaces a link that already connects the same pair.
        if (!self->CanMove() || self->moving) return;
        for (size_t j = 0; j < m_graph.size(); ++j) {
            if (static_cast<int>(j) == i || Ground(self, m_graph[j]) > 0.1f) continue;
            SetDirect(i, static_cast<int>(j), 0.0f, 0.0f);
            SetDirect(static_cast<int>(j), i, 0.0f, 0.0f);
        }
    }
    // Offers every route of every direct neighbour to this node and tells whether any of them was
    // new or cheaper.
    bool Step(int self) {
        Node& node = m_nodes[static_cast<size_t>(self)];
        bool changed = false;
        for (size_t d = 0; d < node.direct.size(); ++d) {
            const int n = node.direct[d].node;
            // The size is read anew each time because a self link makes the neighbour this very
            // node, whose list may grow inside the loop.
            for (size_t r = 0; r < m_nodes[static_cast<size_t>(n)].routes.size(); ++r) {
                const Node& neighbour = m_nodes[static_cast<size_t>(n)];
                const Entry route = neighbour.routes[r];
                if (route.node == self) continue;
                // Copied and not referenced, since with a self link the push_back below could move
                // the records.
                const Record via = neighbour.records[static_cast<size_t>(route.record)];
                // Read again for each route, because a cheaper way to this neighbour may have been
                // stored earlier in the same loop.
                const Record direct = node.records[static_cast<size_t>(node.direct[d].record)];
                const float price = direct.price + via.price;
                const float distance = direct.distance + via.distance;
                auto found = std::find_if(node.routes.begin(), node.routes.end(),
                                          [&](const Entry& e) { return e.node == route.node; });
                if (found == node.routes.end()) {
                    node.records.push_back(Record{n, distance, price});
                    node.routes.push_back(Entry{route.node, static_cast<int>(node.records.size()) - 1});
                    changed = true;
                } else if (price < node.records[static_cast<size_t>(found->record)].price) {
                    // Only a strictly lower price gets here, so among equal ways the first one
                    // found stays. Overwriting in place updates each entry that shares the record.
                    node.records[static_cast<size_t>(found->record)] = Record{n, distance, price};
                    changed = true;
                }
            }
        }
        return changed;
    }

    std::vector<PathNode*> m_graph;
    std::vector<Node> m_nodes;
    std::unordered_map<const PathNode*, int> m_index;
};

// Recalculates the tracked graph and checks every table, entry by entry, and the step count.
void ExpectTablesMatchTheReference(Pathfinding& pathfinding) {
    // The tracker's order fixes the node indices used on both sides of the comparison.
    std::vector<PathNode*> graph;
    for (PathNode* node : ObjectTracker::Get<PathNode>()) graph.push_back(node);
    ASSERT_FALSE(graph.empty());
    ReferenceTables reference(graph);
    bool settled = false;
    const int steps = reference.Run(settled);

    LogCapture log;
    pathfinding.RecalculateRoutes();
    const std::string counted = " " + std::to_string(steps) + " steps";
    if (settled) {
        EXPECT_EQ(log.Count("Routs recalculation finished in" + counted, Engine::LogLevel::Log), 1);
    } else {
        EXPECT_EQ(log.Count("Routs recalculation stopped after" + counted, Engine::LogLevel::Warning), 1);
    }
    size_t routes = 0;
    for (size_t i = 0; i < graph.size(); ++i) {
        const PathNode* node = graph[i];
        const ReferenceTables::Node& expected = reference.At(i);
        // Stops here on a mismatch, because the loop below uses these counts as indices into the
        // node's own table.
        ASSERT_EQ(node->DirectConnectionCount(), static_cast<int>(expected.direct.size())) << i;
        for (size_t d = 0; d < expected.direct.size(); ++d) {
            EXPECT_EQ(node->DirectNeighbour(static_cast<int>(d)), graph[static_cast<size_t>(expected.direct[d].node)]);
            const auto& record = expected.records[static_cast<size_t>(expected.direct[d].record)];
            EXPECT_EQ(node->DirectRouteAt(static_cast<int>(d)).price, record.price);
        }
        ASSERT_EQ(node->RouteCount(), static_cast<int>(expected.routes.size())) << "node " << i;
        routes += expected.routes.size();
        for (size_t r = 0; r < expected.routes.size(); ++r) {
            const auto& want = expected.records[static_cast<size_t>(expected.routes[r].record)];
            const Route& got = node->RouteAt(static_cast<int>(r));
            ASSERT_EQ(node->RouteDestination(static_cast<int>(r)), graph[static_cast<size_t>(expected.routes[r].node)])
                << "node " << i << " route " << r;
            EXPECT_EQ(got.nextNode.Get(), graph[static_cast<size_t>(want.next)]) << "node " << i << " route " << r;
            // Exact equality is intended: the same lengths added in the same order give the same
            // float.
            EXPECT_EQ(got.price, want.price) << "node " << i << " route " << r;
            EXPECT_EQ(got.distance, want.distance) << "node " << i << " route " << r;
        }
    }
    // Guards against a comparison that passes because there was hardly anything to compare.
    EXPECT_GT(routes, graph.size());
}

class RouteReference : public ::testing::Test {
protected:
    RouteReference() {
        ObjectTracker::Clear();
        Engine::SceneObject* level = Engine::SceneObject::Create("Level");
        level->AddComponent<LevelRoot>();
        pathfinding = level->AddComponent<Pathfinding>();
    }
    ~RouteReference() override { ObjectTracker::Clear(); }

    Engine::World world;
    Pathfinding* pathfinding = nullptr;
};

// Random positions and links of every kind, resting movable nodes on top of others, self links,
// repeated links and a few negative lengths (some graphs then never settle).
class RandomRouteReference : public RouteReference, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomRouteReference, TablesAreThoseOfThePlainRelaxation) {
    const unsigned seed = GetParam();
    {
        // The same seed rebuilds the same graph on the same toolchain, so a failing case can be
        // repeated.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> coordinate(0.0f, 20.0f);
        std::uniform_int_distribution<int> percent(0, 99);
        const int count = 120;
        std::vector<PathNode*> nodes;
        for (int i = 0; i < count; ++i) {
            nodes.push_back(TestSupport::MakePathNode("N" + std::to_string(i), coordinate(random), coordinate(random)));
            if (i > 0 && percent(random) < 8) {
                // a movable node resting on an earlier one
                nodes.back()->GetTransform().SetPosition(nodes[static_cast<size_t>(i - 1)]->GetTransform().Position());
                TestSupport::SetPathNodeFlag(nodes.back(), "m_canMove");
            }
        }
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int i = 0; i < count; ++i) {
            // One to three links per node.
            const int links = 1 + percent(random) % 3;
            for (int l = 0; l < links; ++l) {
                int to = pick(random);
                // About six in ten links lead one to four nodes ahead, which forms long chains.
                // Clamping turns such a link from the last node into a self link.
                if (percent(random) < 60) to = std::clamp(i + 1 + percent(random) % 4, 0, count - 1);
                std::optional<float> length;
                const int roll = percent(random);
                // Explicit lengths run from 0.5 to 10.4; the other links are measured.
                if (roll < 15) length = 0.5f + static_cast<float>(percent(random)) / 10.0f;
                // Seed 4 alone gets lengths of −1, which can make going round in circles ever
                // cheaper and so exercise the step limit.
                if (seed == 4 && roll < 2) length = -1.0f;
                TestSupport::AddPathLink(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(to)], length,
                                         percent(random) < 15, percent(random) < 20);
            }
        }
        ExpectTablesMatchTheReference(*pathfinding);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRouteReference, ::testing::Values(1u, 2u, 3u, 4u));

class ShippedLevelRoutes : public TestSupport::LevelPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedLevelRoutes, TablesAreThoseOfThePlainRelaxation) {
    Open(GetParam(), 1, 1.0 / 60.0);
    // The level brings its own Pathfinding, so this suite does not use the RouteReference fixture.
    auto* pathfinding = ObjectTracker::GetAny<Pathfinding>();
    ASSERT_NE(pathfinding, nullptr);
    ExpectTablesMatchTheReference(*pathfinding);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelRoutes, ::testing::Values("Level1", "Level2", "Level3"));

}  // namespace
