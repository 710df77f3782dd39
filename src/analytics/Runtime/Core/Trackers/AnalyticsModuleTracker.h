#pragma once
#include <climits>
#include <string>
#include <string_view>

#include "analytics/Runtime/Core/AScriptableTracker.h"
#include "analytics/Runtime/Core/AnalyticsDateTime.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsUserData.h"

namespace Parvenox::Analytics {

// Counts the game time of one session from the record's total at its start.
class AnalyticsModuleTrackerLogic {
public:
    explicit AnalyticsModuleTrackerLogic(AnalyticsUserData& userData)
        : m_userData(&userData), m_timeSpentInGameOnSessionStart(userData.timeSpentInGame) {}
    void UpdateTimeSpentInGame(float deltaTime);

private:
    AnalyticsUserData* m_userData;
    float m_internalTimeSpentInGame = 0.0f;
    int m_timeSpentInGameOnSessionStart;
};

// The module's own tracker: owns the analytics session and sends the launch events.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData> {
public:
    static constexpr std::string_view kTypeName = "Parvenox.Analytics.AnalyticsModuleTracker";

    std::string playerPrefsKey() const override { return "AnalyticsModule_User_Data"; }
    int executionOrder() const override { return INT_MIN; }
    void Initialize() override {}
    std::string_view TrackerName() const override { return "AnalyticsModuleTracker"; }

    bool hasOpenSession() { return userData().hasOpenSession; }
    int daysAfterInstall() { return userData().daysAfterInstall; }
    void SetIDFA_GAID(const std::string& id) { userData().idfa_gaid = id; }

    void OnBeforeTrackEvent(const std::string& eventName) override;
    void StartSession();
    void UpdateTimeSpentInGame(float deltaTime);
    void PauseSession();
    void ResumeSession();
    void EndPreviousSessionIfAppropriate(bool bypassPauseThreshold);
    void EndSession(const ITimeProvider& timeProvider);
    void OnApplicationQuit();
    void OnInstallParametersReceived();

    // The end of a session left behind: the later of the recorded pause and the last event.
    int64_t LastPauseTimeMs();

    template <class V> void VisitFields(V&) {}

private:
    std::unique_ptr<AnalyticsModuleTrackerLogic> m_logic;
};

}  // namespace Parvenox::Analytics
