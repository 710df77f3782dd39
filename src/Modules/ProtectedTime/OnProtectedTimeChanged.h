#pragma once

namespace Game {

class ProtectedTime;

// Posted when a clock's synchronisation ends (whatever its outcome) or the clock is replaced.
struct OnProtectedTimeChanged {
    ProtectedTime* protectedTime = nullptr;
};

}  // namespace Game
