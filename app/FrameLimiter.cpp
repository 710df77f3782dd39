/*
 * Sleeps against a running deadline, so a slightly late frame shortens the next wait and the
 * schedule holds.
 */
#include "FrameLimiter.h"

#include <thread>

namespace App {

void FrameLimiter::Wait(int targetFrameRate) {
    using namespace std::chrono;
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / EffectiveRate(targetFrameRate)));
    auto now = steady_clock::now();
    // At 60 frames per second, falling more than about 67 ms behind restarts from now, so no burst
    // of unslept frames follows a long stall.
    if (m_next.time_since_epoch().count() == 0 || now - m_next > period * 4) m_next = now;
    m_next += period;
    if (m_next > now) std::this_thread::sleep_until(m_next);
}

}  // namespace App
