#pragma once
#include <chrono>

namespace App {

// Paces the frame loop to the target frame rate; a target <= 0 means the platform default.
class FrameLimiter {
public:
    static constexpr int kPlatformDefaultRate = 60;
    static int EffectiveRate(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : kPlatformDefaultRate; }

    // Sleeps until the next frame is due.
    void Wait(int targetFrameRate);

private:
    std::chrono::steady_clock::time_point m_next{};
};

}  // namespace App
