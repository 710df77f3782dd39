/*
 * Compares a full engine frame of walking robots with a bare Bullet simulation of the same size.
 * LevelLanes builds and warms the level and wraps the world's fixed-step hook, so physics time
 * adds up separately from frame time. Two benchmarks time the engine and Bullet alone; the third
 * alternates them within one loop and reports ratios. Whatever a benchmark builds is ready before
 * its timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

#include "support/RobotLanes.h"

namespace {

using namespace Bench;
using Clock = std::chrono::steady_clock;

// Both sides run this many frames untimed, so the measured ones begin with the crowd already
// moving.
constexpr int kWarmFrames = 60;

// A level: the shipped robot template walking `n` lanes of the path graph over a ground block.
class LevelLanes {
public:
    // The order matters: types, assets and event bus come before the world, nodes before
    // pathfinding, and one frame for the routes before the robots. The instance can't be copied or
    // moved, which keeps the `this` held by the step hook valid.
    explicit LevelLanes(int n) {
        Game::ObjectTracker::Clear();
        Game::RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        Game::Services::Set<Game::IEventBus>(std::make_shared<Game::DefaultEventBus>(true));
        m_world = std::make_unique<Engine::World>();
        Engine::World& world = *m_world;
        world.SetFixedFrameTime(kStep);
        world.SetFixedDeltaTime(kStep);
        Engine::Time::SetFixedDeltaTime(kStep);

        Engine::SceneObject::Create("LevelRoot")->AddComponent<Game::LevelRoot>();
        Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
        // Centred halfway down the lanes with its top at y 0, so the robots have ground along the
        // whole walk and 100 beyond either end.
        ground->GetTransform().SetPosition({0, -0.5f, kLaneLength / 2});
        ground->AddComponent<Engine::BoxCollider>()->size = {kLanesPerRow * kLaneSpacing + 10, 1, kLaneLength + 200};

        std::vector<Engine::Handle<Game::PathNode>> starts, ends;
        // One pair of nodes per robot, linked from start to end. Index i names the same lane here
        // and in the robot loop.
        for (int i = 0; i < n; ++i) {
            const Engine::Vector3 p = StartOf(i);
            Engine::SceneObject* start = Engine::SceneObject::Create("Start");
            start->GetTransform().SetPosition(p);
            Engine::SceneObject* end = Engine::SceneObject::Create("End");
            end->GetTransform().SetPosition(p + Engine::Vector3(0, 0, kLaneLength));
            auto* endNode = end->AddComponent<Game::PathNode>();
            auto* startNode = start->AddComponent<Game::PathNode>();
            Game::PathNode::Link link;
            link.node = Engine::Handle<Game::PathNode>(endNode);
            startNode->Links().push_back(link);
            starts.emplace_back(startNode);
            ends.emplace_back(endNode);
        }
        Engine::SceneObject::Create("Pathfinding")->AddComponent<Game::Pathfinding>();
        world.RunFrame();  // routes

        const Engine::TemplateRef robotTemplate("prefabs/Enemies/Robot");
        for (int i = 0; i < n; ++i) {
            Engine::SceneObject* robot = Engine::Instantiate(robotTemplate, StartOf(i), Engine::Quaternion(1, 0, 0, 0));
            auto* agent = robot->GetComponent<Game::PhysicsPathfindingSoldier>();
            agent->Init(starts[static_cast<size_t>(i)]);
            agent->MoveTowards(ends[static_cast<size_t>(i)]);
        }
        // Time the engine's physics step (body sync, Bullet, read-back, contacts) inside each frame.
        std::function<void(float)> physicsStep = world.FixedStepHook();
        // Wraps the hook that was installed before: the lambda owns a copy of it and calls it, so
        // the simulation still runs. A frame with several fixed steps adds them all up.
        world.SetFixedStepHook([this, physicsStep](float dt) {
            const auto begin = Clock::now();
            physicsStep(dt);
            m_physicsSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        });
        world.RunFrames(kWarmFrames);
        // Discards what the warm-up added, so PhysicsSeconds covers the frames the benchmark
        // itself runs.
        m_physicsSeconds = 0;
    }
    ~LevelLanes() {
        // The world goes first, while the event bus and tracker its objects may use are still in
        // place.
        m_world.reset();
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::ObjectTracker::Clear();
    }

    Engine::World& World() { return *m_world; }
    double PhysicsSeconds() const { return m_physicsSeconds; }

    // Draw calls of one frame with every robot in view.
    void CountDrawCalls(benchmark::State& state) {
        // The camera is created here and not in the constructor, so the frames timed earlier don't
        // include it. Call this once, after the timed loop.
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 60, -40});
        eye->GetTransform().LookAt({0, 0, kLaneLength / 2});
        eye->AddComponent<Engine::Camera>();
        // The null renderer fills in the draw statistics without needing a window.
        Engine::NullRenderer renderer;
        renderer.RenderFrame();
        state.counters["drawCalls"] = renderer.Stats().drawCalls;
        state.counters["meshItems"] = renderer.Stats().meshDraws;
    }

private:
    std::unique_ptr<Engine::World> m_world;
    double m_physicsSeconds = 0;
};

void BM_LevelFrame(benchmark::State& state) {
    // range(0) is the number given to Arg at the bottom, used as the robot count.
    const int n = static_cast<int>(state.range(0));
    LevelLanes level(n);
    for (auto _ : state) level.World().RunFrame();
    state.counters["robots"] = n;
    level.CountDrawCalls(state);  // after the timed frames
}

// The same bodies on a btDiscreteDynamicsWorld built here, steered the same way.
void BM_RawBulletStep(benchmark::State& state) {
    Bench::RunRawBulletLanes(state, static_cast<int>(state.range(0)), kWarmFrames);
}

// One engine frame and one raw Bullet step in turn, so both see the same machine; reports the
// whole frame and the engine's physics step each against the raw step.
void BM_LevelFrameAgainstRawBullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LevelLanes level(n);
    RawBulletLanes raw(n);
    // LevelLanes warmed itself up in its constructor; the raw lanes need the same number of steps
    // here to be at a like point in the walk.
    for (int i = 0; i < kWarmFrames; ++i) raw.Step();
    double frameSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        // The library's own time for an iteration covers both halves, so each half is clocked by
        // hand.
        auto begin = Clock::now();
        level.World().RunFrame();
        frameSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        begin = Clock::now();
        raw.Step();
        rawSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["robots"] = n;
    state.counters["frame_ms"] = frameSeconds * 1e3 / frames;
    // This is a part of frame_ms and not an addition to it, because the hook runs inside RunFrame.
    state.counters["physics_ms"] = level.PhysicsSeconds() * 1e3 / frames;
    state.counters["raw_ms"] = rawSeconds * 1e3 / frames;
    // Ratios of the totals, since the iteration count cancels out. With 12 s of frames and 4 s of
    // raw steps over 1000 iterations, frame_ms is 12, raw_ms is 4 and the ratio is 3.
    state.counters["frame/raw"] = frameSeconds / rawSeconds;
    state.counters["physics/raw"] = level.PhysicsSeconds() / rawSeconds;
}

}  // namespace

BENCHMARK(BM_LevelFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBulletStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
// The paired run uses the largest crowd alone.
BENCHMARK(BM_LevelFrameAgainstRawBullet)->Arg(2000)->Unit(benchmark::kMillisecond);
