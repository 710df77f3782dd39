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
