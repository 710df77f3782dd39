/*
 * Supplies two kinds of time: seconds since a SteadyClock was made, which don't jump when the
 * system time is set, and UTC milliseconds from a clock that can be replaced for the whole
 * process.
 */
#include "Engine/Clock.h"

#include <chrono>

namespace Engine {
namespace {
double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock() : m_origin(SteadyNow()) {}
double SteadyClock::Seconds() const { return SteadyNow() - m_origin; }

}  // namespace Engine

namespace Engine {
namespace {
// Created on first use, so static initialisation order doesn't matter.
std::shared_ptr<IUtcClock>& CurrentUtc() {
    static std::shared_ptr<IUtcClock> clock = std::make_shared<SystemUtcClock>();
    return clock;
}
}  // namespace

int64_t SystemUtcClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Utc::NowMs() { return CurrentUtc()->NowMs(); }

void Utc::SetClock(std::shared_ptr<IUtcClock> clock) {
    // Null puts the system clock back, so NowMs always has a clock to call.
    CurrentUtc() = clock ? std::move(clock) : std::make_shared<SystemUtcClock>();
}

}  // namespace Engine
