/*
 * Measures a crowded fight frame once for each tower kind, beside a bare Bullet simulation with
 * the same number of robots. The combat benchmark builds lanes, robots and towers in a fresh
 * world, warms it up, and then times nothing but RunFrame. Allocation counters are read around the
 * timed loop, and the numbers of robots, towers and bullets are taken afterwards as a check on the
 * load. The event bus and the object tracker are process-wide, so they are set up before the world
 * and reset after it.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "Game/Configs/GameConfig.h"
#include "support/AllocationCounter.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

#include "support/RobotLanes.h"

namespace {

using namespace Bench;

// Long enough for the slowest tower (3 s between shots) to fire at least twice before the measure: a
// tower's first shots fill its feedback, tween, emitter and sound buffers.
constexpr int kWarmFrames = 600;
constexpr int kRobots = 500;
constexpr int kTowers = 50;
constexpr int kPrewarmedBullets = 1500;


// A level frame: 500 shipped robots walking lanes of the path graph, 50 shipped towers of one kind
// in a row in front of them firing, their bullets in flight. The robots don't die, so the fight goes on.
void BM_CombatFrame(benchmark::State& state, const char* towerConfig) {
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so each call builds its own level and starts from an empty tracker.
    Game::ObjectTracker::Clear();
    Game::RegisterGameTypes();
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    Game::Services::Set<Game::IEventBus>(std::make_shared<Game::DefaultEventBus>(true));
    {
        Engine::World world;
        // Frame time and fixed step get the same kStep, so rendering frames and physics steps
        // advance together.
        world.SetFixedFrameTime(kStep);
        world.SetFixedDeltaTime(kStep);
        Engine::Time::SetFixedDeltaTime(kStep);

        Engine::SceneObject::Create("LevelRoot")->AddComponent<Game::LevelRoot>();
        auto* bullets = Engine::SceneObject::Create("BulletContainer")->AddComponent<Game::BulletContainer>();
        Engine::SceneObject::Create("LevelSetup")
            ->AddComponent<Game::LevelSetup>()
            ->SetGameConfig(Engine::Assets::Load<Game::GameConfig>("Configs/GameConfig_Level1"));
        Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
        // The block is 1 thick and centred at y -0.5, so its top lies at y 0. Its extra 200 of
        // length reaches 100 past both ends of the lanes, which leaves ground under the towers at
        // z -3.
        ground->GetTransform().SetPosition({0, -0.5f, kLaneLength / 2});
        ground->AddComponent<Engine::BoxCollider>()->size = {kLanesPerRow * kLaneSpacing + 10, 1, kLaneLength + 200};

        std::vector<Engine::Handle<Game::PathNode>> starts, ends;
        // Each robot gets a private lane of two nodes running along +z. The vectors stay parallel
        // to the robot index, which the second loop relies on.
        for (int i = 0; i < kRobots; ++i) {
            const Engine::Vector3 p = StartOf(i);
            Engine::SceneObject* start = Engine::SceneObject::Create("Start");
            start->GetTransform().SetPosition(p);
            Engine::SceneObject* end = Engine::SceneObject::Create("End");
            end->GetTransform().SetPosition(p + Engine::Vector3(0, 0, kLaneLength));
            auto* endNode = end->AddComponent<Game::PathNode>();
            auto* startNode = start->AddComponent<Game::PathNode>();
            // The link goes one way, from start to end; the end node is given no links.
            Game::PathNode::Link link;
            link.node = Engine::Handle<Game::PathNode>(endNode);
            startNode->Links().push_back(link);
            starts.emplace_back(startNode);
            ends.emplace_back(endNode);
        }
        // Created after the nodes and links are complete, and given one frame before a robot asks
        // for a path.
        Engine::SceneObject::Create("Pathfinding")->AddComponent<Game::Pathfinding>();
        world.RunFrame();  // routes

        const Engine::TemplateRef robotTemplate("prefabs/Enemies/Robot");
        for (int i = 0; i < kRobots; ++i) {
            Engine::SceneObject* robot = Engine::Instantiate(robotTemplate, StartOf(i), Engine::Quaternion(1, 0, 0, 0));
            Game::Health* health = robot->GetComponent<Game::Enemy>()->GetHealth();
            // In single precision, values near 1e12 lie 65536 apart, so subtracting a hit below
            // 32768 rounds back to the same health.
            health->SetMaxHealth(1e12f);
            health->SetCurrent(1e12f);
            auto* agent = robot->GetComponent<Game::PhysicsPathfindingSoldier>();
            // Init takes the robot's own start node and MoveTowards then sends it to the end of
            // the same lane. StartOf(i) placed both the node and the robot, so they begin at one
            // spot.
            agent->Init(starts[static_cast<size_t>(i)]);
            agent->MoveTowards(ends[static_cast<size_t>(i)]);
        }

        // Wide reach (on this process's copy of the asset), so every tower keeps a target while
        // the crowd walks away during the run.
        auto config = Engine::Assets::Load<Game::TowerConfig>(towerConfig);
        // Must come before the Setup calls below, which hand this config to the towers.
        config->detectionRadius = 60.0f;
        // The towers share one prefab, so the first one's bullet template is enough to fill the
        // pool. A prefab without a TowerShooting component skips that step.
        for (int i = 0; i < kTowers; ++i) {
            // kTowers / 2 is the whole number 25, so the row runs from -25 to +24 lane spacings,
            // just behind the start of the lanes.
            const Engine::Vector3 at((static_cast<float>(i) - kTowers / 2) * kLaneSpacing, 0.0f, -3.0f);
            Engine::SceneObject* object = Engine::Instantiate(config->towerPrefab, at, Engine::Quaternion(1, 0, 0, 0));
            object->GetComponent<Game::Tower>()->Setup(config, Engine::Vector3(0, 0, 1));
            // The crowd walks away, so ever more bullets are in flight; the pool is filled for the
            // longest run ahead and every measured shot reuses one.
            if (i == 0)
                if (auto* shooting = object->GetComponentInChildren<Game::TowerShooting>())
                    bullets->Prewarm(shooting->BulletTemplate(), kPrewarmedBullets);
        }
        world.RunFrames(kWarmFrames);

        // Both baselines are read after the warm-up, which keeps the cost of building the level
        // out of the per-frame figures.
        const long allocationsBefore = Bench::Allocations();
        const long bulletAllocationsBefore = Bench::BulletAllocations();
        for (auto _ : state) world.RunFrame();
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - allocationsBefore) / frames;
        state.counters["bullet allocs/frame"] =
            static_cast<double>(Bench::BulletAllocations() - bulletAllocationsBefore) / frames;
        // Read from the tracker and not from the constants, so a robot or tower that went away
        // shows in the report. This has to happen while the world still exists.
        state.counters["robots"] = Game::ObjectTracker::Count<Game::Enemy>();
        state.counters["towers"] = Game::ObjectTracker::Count<Game::Tower>();
        // The parent may be null, in which case the count stays 0. Bullets in the pool are
        // inactive children, so the active ones are those in flight.
        Engine::Transform* container = Game::BulletContainer::Parent();
        int flying = 0;
        for (int i = 0; container && i < container->ChildCount(); ++i)
            if (container->Child(i)->Owner()->IsActiveSelf()) ++flying;
        state.counters["bullets"] = flying;
        starts.clear();
        ends.clear();
    }
    // Dropped once the world is gone, so objects being destroyed can still find the bus.
    Game::Services::Set<Game::IEventBus>(nullptr);
    Game::ObjectTracker::Clear();
}

// The same robot bodies on a btDiscreteDynamicsWorld built here, steered the same way.
void BM_RawBulletStep(benchmark::State& state) {
    // Uses the same robot count and warm-up as the combat run, which makes the two times
    // comparable.
    Bench::RunRawBulletLanes(state, kRobots, kWarmFrames);
}

}  // namespace

// The captured text is the config path handed to BM_CombatFrame; the name before it labels the
// result.
BENCHMARK_CAPTURE(BM_CombatFrame, Blaster, "Towers/Basic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Mortar, "Towers/Explosive")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Rocket, "Towers/Rocket")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Sniper, "Towers/Sniper")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Echo, "Towers/EchoSound")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Chainsaw, "Towers/Chainsaw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Venom, "Towers/Poisonous")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CombatFrame, Frost, "Towers/Slowing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBulletStep)->Unit(benchmark::kMillisecond);
