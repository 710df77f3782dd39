#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Task.h"
#include "analytics/Runtime/Core/Adapters/Adapters.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"
#include "analytics/Runtime/Core/AnalyticsModuleSettings.h"
#include "analytics/Runtime/Core/ETrackingEndpoint.h"
#include "analytics/Runtime/Core/InstallParameters.h"
#include "analytics/Runtime/Core/TrackEventCacheData.h"

namespace Parvenox::Analytics {

class AnalyticsModuleTracker;

// The one place every analytics event passes: adds the trackers' data, holds events until a
// session is open, queues them (stored) until the install attribution is known or given up,
// and hands them to the adapter of their endpoint. Lives on the persistent "__AnalyticsModule__".
class AnalyticsModule : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Parvenox.Analytics.AnalyticsModule";

    struct EventCache {
        std::string eventName;
        std::optional<AnalyticsDictionary> eventData;
        ETrackingEndpoint endPoint;
    };

    // Starts the module once. The task completes when the install parameters can be sent (or
    // the set-up failed) and answers whether the set-up succeeded; failures are logged. A call
    // while one runs joins it.
    static Engine::Task<bool> Initialize(std::string customUserId = {});
    static bool isInitialized() { return s_isInitialized; }
    static std::shared_ptr<AnalyticsModuleSettings> settings;
    static Engine::Event<const std::string&> DeferredDeeplinkReceived;
    static AnalyticsModule* instance() { return s_instance; }

    static const AnalyticsDictionary& GetAllUserData();
    static std::optional<AnalyticsValue> GetUserData(std::string_view key);

    // Hook targets.
    void OnEvenTracked(const std::string& eventName, const AnalyticsDictionary* eventData, ETrackingEndpoint endPoint);
    void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd);
    void OnAdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                            const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                            ETrackingEndpoint endPoint);

    int PendingEventCount() const { return m_eventsToTrack ? m_eventsToTrack->Count() : 0; }
    InstallParameters* installParameters() const { return m_installParameters.get(); }
    AnalyticsModuleTracker* analyticsTracker() const { return m_analyticsTracker.get(); }
    IAdjustAdapter* adjustAdapter() const { return m_adjust.get(); }

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static Engine::Task<bool> Run(std::string customUserId);
    Engine::Task<void> InitializeInstance(std::string customUserId);
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData, ETrackingEndpoint endPoint);
    void InternalTrackEvent(const std::string& eventName, AnalyticsDictionary& userDataDict,
                            const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint);
    void OnAdjustAttributionChanged(const IAttributionData& attribution);

    static AnalyticsModule* s_instance;
    static bool s_isInitialized;
    static std::optional<Engine::Task<bool>> s_running;
    static AnalyticsDictionary m_allUserData;

    std::vector<EventCache> m_eventsBeforeSession;
    std::unique_ptr<TrackEventCacheDataQueue> m_eventsToTrack;
    AnalyticsDictionary m_eventDataDict{1};
    AnalyticsDictionary m_userDataDict{1};
    AnalyticsDictionary m_pendingEventData;
    AnalyticsDictionary m_pendingUserData;
    std::unique_ptr<IAmplitudeAdapter> m_amplitude;
    std::unique_ptr<IFirebaseAdapter> m_firebase;
    std::unique_ptr<IAdjustAdapter> m_adjust;
    Engine::EventSubscription m_deeplinkSubscription;
    std::shared_ptr<InstallParameters> m_installParameters;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::shared_ptr<AScriptableTracker>> m_trackers;
    bool m_isApplicationPaused = false;
    std::string m_logLine;
};

}  // namespace Parvenox::Analytics
