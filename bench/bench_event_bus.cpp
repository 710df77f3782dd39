/*
 * Times two calls that game code may make often, posting an event to ten handlers and looking up a
 * service, and reports allocations per call for both. Each benchmark does its setup before reading
 * the allocation counter.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Modules/ServiceLocator/Services.h"

namespace {

struct Tick {
    int frame = 0;
};

// The service is stored and looked up under this interface while the object behind it is a
// ClockService.
struct IClockService {
    virtual ~IClockService() = default;
    virtual int Now() const = 0;
};
struct ClockService final : IClockService {
    int Now() const override { return 1; }
};

void BM_EventBusPostTo10Handlers(benchmark::State& state) {
    Game::DefaultEventBus bus(false);
    Game::Subscriptions group;
    // The handlers hold a reference to this sum, so they are unsubscribed before it goes out of
    // scope.
    long sum = 0;
    for (int i = 0; i < 10; ++i) group.Subscribe<Tick>(bus, [&sum](const Tick& e) { sum += e.frame; });
    // The first post happens before the counter is read, so one-time allocations stay out of the
    // result.
    bus.Post(Tick{0});  // warm

    const long before = Bench::Allocations();
    int frame = 0;
    for (auto _ : state) {
        bus.Post(Tick{++frame});
        benchmark::DoNotOptimize(sum);
    }
    // kAvgIterations divides the total by the iteration count: 500 allocations in 1000 posts would
    // show as 0.5.
    state.counters["allocs_per_post"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    group.Unsubscribe();
}
BENCHMARK(BM_EventBusPostTo10Handlers);

void BM_ServicesGet(benchmark::State& state) {
    Game::Services::Set<IClockService>(std::make_shared<ClockService>());
    const long before = Bench::Allocations();
    for (auto _ : state) {
        auto* service = Game::Services::Get<IClockService>();
        benchmark::DoNotOptimize(service);
    }
    state.counters["allocs_per_get"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    // Removes the service so that it doesn't outlast the benchmark.
    Game::Services::Set<IClockService>(nullptr);
}
BENCHMARK(BM_ServicesGet);

}  // namespace
