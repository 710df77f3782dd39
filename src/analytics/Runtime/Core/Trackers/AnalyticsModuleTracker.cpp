#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Device.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"

namespace Parvenox::Analytics {
namespace {
constexpr int64_t kMsPerDay = 86400000;
}

void AnalyticsModuleTrackerLogic::UpdateTimeSpentInGame(float deltaTime) {
    m_internalTimeSpentInGame += deltaTime;
    m_userData->timeSpentInGame = m_timeSpentInGameOnSessionStart + static_cast<int>(m_internalTimeSpentInGame);
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string& eventName) {
    AnalyticsUserData& data = userData();
    if (!data.hasOpenSession)
        AnalyticsDebug::LogError("The event '" + eventName +
                                 "' happened BEFORE Session Start! Please report this to the Helmward and try to find "
                                 "reproduction steps.");
    data.lastSeen = DateTimeUtils::ToPacked(UtcNowProvider::instance.time());
    data.Save();
}

int64_t AnalyticsModuleTracker::LastPauseTimeMs() {
    AnalyticsUserData& data = userData();
    const int64_t seen = DateTimeUtils::FromPacked(data.lastSeen);
    if (!data.hasPausedTime) return seen;
    return std::max(DateTimeUtils::FromPacked(data.pauseSessionDateTime), seen);
}

void AnalyticsModuleTracker::StartSession() {
    AnalyticsUserData& data = userData();
    m_logic = std::make_unique<AnalyticsModuleTrackerLogic>(data);
    EndPreviousSessionIfAppropriate(true);

    const int64_t now = UtcNowProvider::instance.time();
    const auto today = DateTimeUtils::ToCivil(now);
    const auto last = DateTimeUtils::ToCivil(DateTimeUtils::FromPacked(data.lastSessionDateTime));
    data.hasOpenSession = true;
    data.sessionCount += 1;
    if (today.dayOfYear != last.dayOfYear || today.year != last.year) {
        data.activeDaysAfterInstall += 1;
        data.sessionDuringDayCount = 1;
    } else {
        data.sessionDuringDayCount += 1;
    }
    data.daysAfterInstall =
        data.cohortDateTime > 0 ? static_cast<int>((now - DateTimeUtils::FromPacked(data.cohortDateTime)) / kMsPerDay) : 0;
    data.lastSessionDateTime = DateTimeUtils::ToPacked(now);
    data.appVersion = Engine::Device::Info().Version();

    if (data.isNewUser) {
        TrackEvent("LAUNCH_FIRST_TIME", nullptr, ETrackingEndpoint::AMPLITUDE);
        data.isNewUser = false;
    }
    eventData.Clear();
    eventData.Add("session_during_day", data.sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_STARTED", &eventData, ETrackingEndpoint::AMPLITUDE);
    data.Save();
}

void AnalyticsModuleTracker::UpdateTimeSpentInGame(float deltaTime) {
    if (m_logic) m_logic->UpdateTimeSpentInGame(deltaTime);
}

void AnalyticsModuleTracker::PauseSession() {
    AnalyticsUserData& data = userData();
    data.pauseSessionDateTime = DateTimeUtils::ToPacked(UtcNowProvider::instance.time());
    data.hasPausedTime = true;
    data.Save();
}

void AnalyticsModuleTracker::ResumeSession() {
    EndPreviousSessionIfAppropriate(false);
    if (!userData().hasOpenSession) StartSession();
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassPauseThreshold) {
    if (!userData().hasOpenSession) return;
    const int64_t pausedAt = LastPauseTimeMs();
    const double pausedSeconds = static_cast<double>(UtcNowProvider::instance.time() - pausedAt) / 1000.0;
    const float threshold = AnalyticsModule::settings ? AnalyticsModule::settings->maxSessionPauseTime
                                                      : AnalyticsModuleSettings().maxSessionPauseTime;
    if (bypassPauseThreshold || pausedSeconds > threshold) EndSession(CustomTimeProvider(pausedAt));
}

void AnalyticsModuleTracker::EndSession(const ITimeProvider& timeProvider) {
    AnalyticsUserData& data = userData();
    const int64_t start = DateTimeUtils::FromPacked(data.lastSessionDateTime);
    const int64_t end = std::max(timeProvider.time(), start);
    eventData.Clear();
    eventData.Add("session_time", static_cast<double>(end - start) / 1000.0);
    eventData.Add("session_during_day", data.sessionDuringDayCount);
    TrackEvent("LAUNCH_SESSION_COMPLETED", &eventData, ETrackingEndpoint::AMPLITUDE);
    data.hasOpenSession = false;
    data.Save();
}

void AnalyticsModuleTracker::OnApplicationQuit() {
    const bool open = userData().hasOpenSession;
    AnalyticsDebug::Log(fmt::format("{} :: {} = {}", "OnApplicationQuit", "hasOpenSession", open ? "True" : "False"));
    if (open) EndSession(UtcNowProvider::instance);
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    AnalyticsUserData& data = userData();
    data.installParamChanged = DateTimeUtils::FormatDay(UtcNowProvider::instance.time());
    data.Save();
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::ADJUST);
}

}  // namespace Parvenox::Analytics
