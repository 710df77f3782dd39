/*
 * Compares ticking 10000 components through the object tracker with ticking the same components
 * through a plain vector, so the gap between the two is the tracker's cost. Both benchmarks share
 * one scene, built on first use and kept until the process ends.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace {

class Ticker : public Engine::Component {
public:
    // Kept out of line so the compiler can't merge the call into either loop; both then pay the
    // same per component.
    __attribute__((noinline)) void Tick() { ++m_ticks; }
    long Ticks() const { return m_ticks; }

protected:
    void OnCreate() override { Game::ObjectTrackerExtensions::Track<Ticker>(this); }

private:
    long m_ticks = 0;
};

constexpr int kCount = 10000;

struct Scene {
    Scene() {
        plain.reserve(kCount);
        for (int i = 0; i < kCount; ++i) plain.push_back(Engine::SceneObject::Create("t")->AddComponent<Ticker>());
    }
    // Declared before the vector and built before the constructor body, which creates objects in
    // it. The vector's raw pointers own nothing.
    Engine::World world;
    std::vector<Ticker*> plain;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void TrackerLoop(benchmark::State& state) {
    // Builds the scene ahead of the timed loop, even when this benchmark runs first or alone.
    TheScene();
    for (Ticker* t : Game::ObjectTracker::Get<Ticker>()) t->Tick();  // warm
    const long before = Bench::Allocations();
    for (auto _ : state) {
        for (Ticker* t : Game::ObjectTracker::Get<Ticker>()) t->Tick();
        // Makes the compiler treat the tick counts as read, so the writes can't be dropped or
        // combined across iterations.
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_loop"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kCount);
}

void PlainLoop(benchmark::State& state) {
    auto& plain = TheScene().plain;
    const long before = Bench::Allocations();
    for (auto _ : state) {
        for (Ticker* t : plain) t->Tick();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_loop"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kCount);
}

}  // namespace

BENCHMARK(TrackerLoop);
BENCHMARK(PlainLoop);
