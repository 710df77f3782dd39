#pragma once
#include <chrono>
#include <cstdint>

#include "Engine/Component.h"

namespace Game {

// UTC time with millisecond precision.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// A clock for features that a changed device clock must not fool. Registered as the
// ProtectedTime service (see ProtectedTimeHelpers::SetNewProtectedTime).
class ProtectedTime : public Engine::Component {
public:
    virtual DateTime UtcNow() const = 0;
    virtual bool isProtected() const = 0;
    virtual void InvalidateProtection() = 0;
    virtual void SynchroniseTime() = 0;
};

}  // namespace Game
