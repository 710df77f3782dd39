#pragma once
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Game {

// The device's clock, taken at its word.
class NotProtectedTime : public ProtectedTime {
public:
    DateTime UtcNow() const override;
    bool isProtected() const override { return true; }
    void InvalidateProtection() override {}
    // Posts OnProtectedTimeChanged after the end of the current frame.
    void SynchroniseTime() override;
};

// The device's clock moved by a set difference (debug time travel).
class TimeTravelerTime : public NotProtectedTime {
public:
    DateTime UtcNow() const override;
    void SetCurrentTime(DateTime utcTime);

private:
    std::chrono::milliseconds m_diff{0};
};

}  // namespace Game
