/*
 * Supplies two clocks based on the system time, one unchanged and one shifted by m_diff.
 */
#include "Modules/ProtectedTime/NotProtectedTime.h"

#include "Engine/Routine.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Game {
namespace {
Engine::Routine PostAfterFrame(ProtectedTime* clock) {
    co_await Engine::Wait::EndOfFrame();
    ProtectedTimeHelpers::PostChanged(clock);
}
}  // namespace

DateTime NotProtectedTime::UtcNow() const { return ProtectedTimeHelpers::SystemUtcNow(); }

void NotProtectedTime::SynchroniseTime() { StartRoutine(PostAfterFrame(this)); }

// The offset is added to the running system time, so after SetCurrentTime the clock keeps
// advancing from the chosen moment.
DateTime TimeTravelerTime::UtcNow() const { return ProtectedTimeHelpers::SystemUtcNow() + m_diff; }

void TimeTravelerTime::SetCurrentTime(DateTime utcTime) { m_diff = utcTime - ProtectedTimeHelpers::SystemUtcNow(); }

}  // namespace Game
