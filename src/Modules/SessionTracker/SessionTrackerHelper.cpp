#include "Modules/SessionTracker/SessionTrackerHelper.h"

#include <stdexcept>

#include "Engine/Time.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/OnApplicationPaused.h"
#include "Modules/SessionTracker/OnNewSessionStarted.h"

namespace Game {
namespace {

float Now() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }

IEventBus& EventBus() {
    auto* eventBus = Services::Get<IEventBus>();
    if (!eventBus) throw std::logic_error("SessionTrackerHelper needs the IEventBus service");
    return *eventBus;
}

}  // namespace

void SessionTrackerHelper::OnCreate() { StartSession(Now()); }

void SessionTrackerHelper::OnApplicationPause(bool paused) {
    if (paused == m_isApplicationPaused) return;
    const float now = Now();
    if (paused) {
        EventBus().Post(OnApplicationPaused{});
        m_lastAppPauseTime = now;
    } else if (now - m_lastAppPauseTime > kNewSessionAbsenceSeconds) {
        StartSession(now);
    }
    m_isApplicationPaused = paused;
}

void SessionTrackerHelper::StartSession(float now) {
    m_lastAppPauseTime = now;
    EventBus().Post(OnNewSessionStarted{});
}

}  // namespace Game
