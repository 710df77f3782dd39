/*
 * Times one frame of the camera prefab under steady touch and wheel input and reports allocations
 * per frame. The world is built and warmed before the timed loop; each iteration then injects one
 * finger move and one wheel turn and runs a frame. The object tracker is cleared on both sides of
 * the world's scope, so no entries carry over between runs.
 */
#include <benchmark/benchmark.h>

#include "Engine/Input/PointerState.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

#include "support/AllocationCounter.h"

namespace {

// A frame of the shipped camera rig while a finger drags the ground and the wheel turns: the pan,
// the orthographic fit and the zoom.
void BM_CameraRigFrame(benchmark::State& state) {
    Game::ObjectTracker::Clear();
    Game::RegisterGameTypes();
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    {
        Engine::World world;
        world.SetFixedFrameTime(1.0 / 60.0);
        Engine::Instantiate(Engine::TemplateRef("prefabs/Level/MainCamera"), {0, 14, -12},
                            Engine::EulerToQuaternion({50, 0, 0}));
        // Finger 0 goes down here and is never lifted, so the later moves continue one drag.
        Engine::TouchInput::InjectTouch(0, Engine::TouchPhase::Began, {270, 480});
        world.RunFrames(5);
        float x = 270.0f, step = 1.0f;
        for (int i = 0; i < 60; ++i) {  // warm: buffers at their size
            Engine::TouchInput::InjectTouch(0, Engine::TouchPhase::Moved, {x += step, 480});
            Engine::TouchInput::InjectWheel({0, 0.2f});
            world.RunFrame();
        }
        const long before = Bench::Allocations();
        for (auto _ : state) {
            // Turns the drag around at the edges: x climbs to 401, the step flips, and it falls to
            // 139 before flipping again. The wheel's sign follows the step, so the zoom swings
            // back too.
            if (x > 400.0f || x < 140.0f) step = -step;
            Engine::TouchInput::InjectTouch(0, Engine::TouchPhase::Moved, {x += step, 480});
            Engine::TouchInput::InjectWheel({0, step > 0 ? 0.2f : -0.2f});
            world.RunFrame();
        }
        state.counters["allocs/frame"] =
            static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    }
    Game::ObjectTracker::Clear();
}

}  // namespace

BENCHMARK(BM_CameraRigFrame)->Unit(benchmark::kMicrosecond);
