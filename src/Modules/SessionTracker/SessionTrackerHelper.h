#pragma once
#include "Engine/Component.h"

namespace Game {

// Posts the session events on the IEventBus service. Lives on the kept-across-loads
// object "SessionTracker"; created by SessionTracker.
class SessionTrackerHelper final : public Engine::Component {
public:
    // A resume after more than this much real time since the pause starts a new session.
    static constexpr float kNewSessionAbsenceSeconds = 300.0f;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartSession(float now);

    bool m_isApplicationPaused = false;
    float m_lastAppPauseTime = 0.0f;  // real time since start-up
};

}  // namespace Game
