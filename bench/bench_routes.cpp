/*
 * Times Pathfinding::RecalculateRoutes on a generated grid of 100, 500 or 2000 linked nodes.
 * BuildGrid creates the nodes and links once, and each iteration recalculates routes over that
 * same graph. The step count comes from a log message caught by a sink, while console output is
 * switched off for the run. ObjectTracker is static and outlives the World, so it is cleared
 * before and after.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace {

using Game::PathNode;

// Nodes on a square grid, one unit apart, each linked to its right and lower neighbour;
// every fifth vertical link is a ladder and every seventh horizontal link one-way.
void BuildGrid(int count, std::vector<PathNode*>& nodes) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    nodes.clear();
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Node" + std::to_string(i));
        object->GetTransform().SetPosition(Engine::Vector3(static_cast<float>(i % columns), 0.0f,
                                                           static_cast<float>(i / columns)));
        nodes.push_back(object->AddComponent<PathNode>());
    }
    // A second pass, because links point to higher indices, whose nodes must already exist.
    for (int i = 0; i < count; ++i) {
        auto link = [&](int to, bool ladder, bool oneWay) {
            PathNode::Link l;
            l.node = Engine::Handle<PathNode>(nodes[static_cast<size_t>(to)]);
            l.isLadder = ladder;
            l.oneWay = oneWay;
            nodes[static_cast<size_t>(i)]->Links().push_back(l);
        };
        // With 100 nodes in 10 columns, node 3 links one-way to 4, and node 9 ends its row and
        // gets no right link. The second test covers a last row that is not full.
        if ((i + 1) % columns != 0 && i + 1 < count) link(i + 1, false, i % 7 == 3);
        // Node 2 gets a ladder to 12; nodes 90 to 99 have no row below.
        if (i + columns < count) link(i + columns, i % 5 == 2, false);
    }
}

void BM_RouteRecalculation(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Game::ObjectTracker::Clear();
    {
        // The inner block destroys the World before the tracker is cleared for the last time.
        Engine::World world;
        Engine::SceneObject* level = Engine::SceneObject::Create("Level");
        level->AddComponent<Game::LevelRoot>();
        auto* pathfinding = level->AddComponent<Game::Pathfinding>();
        std::vector<PathNode*> nodes;
        BuildGrid(static_cast<int>(state.range(0)), nodes);

        int steps = 0;
        // The prefix is 32 characters long and must match the logged text exactly, spelling
        // included, or steps stays 0. The sink holds a reference to steps, so it is removed before
        // that variable goes out of scope.
        const int sink = Engine::Log::AddSink([&steps](const Engine::LogEntry& entry) {
            if (entry.message.rfind("Routs recalculation finished in ", 0) == 0)
                steps = std::stoi(entry.message.substr(32));
        });
        for (auto _ : state) {
            pathfinding->RecalculateRoutes();
            benchmark::DoNotOptimize(nodes.front()->RouteCount());
        }
        Engine::Log::RemoveSink(sink);
        long routes = 0;
        for (PathNode* node : nodes) routes += node->RouteCount();
        state.counters["steps"] = steps;
        state.counters["routes"] = static_cast<double>(routes);
    }
    Game::ObjectTracker::Clear();
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_RouteRecalculation)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
