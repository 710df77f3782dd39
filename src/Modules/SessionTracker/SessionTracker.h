#pragma once
#include "Engine/Handle.h"
#include "Modules/SessionTracker/SessionTrackerHelper.h"

namespace Game {

// Service that keeps the session events coming: on first construction (and again once the
// helper is gone, e.g. in a new World) it creates the object "SessionTracker" with a
// SessionTrackerHelper, kept across scene loads. Trackers share that one helper.
// The IEventBus service must be registered first.
class SessionTracker {
public:
    SessionTracker();

private:
    static Engine::Handle<SessionTrackerHelper> m_helper;
};

}  // namespace Game
