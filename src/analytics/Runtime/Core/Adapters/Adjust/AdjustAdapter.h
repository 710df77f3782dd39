#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Task.h"
#include "analytics/Runtime/Core/Adapters/Adapters.h"
#include "analytics/Runtime/Core/InstallParameters.h"
#include "analytics/Runtime/Core/VendorClients.h"

namespace Parvenox::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;

// An attribution of the client library, as IAttributionData.
class AdjustAttributionWrapper final : public IAttributionData {
public:
    explicit AdjustAttributionWrapper(AdjustAttribution attribution) : m_a(std::move(attribution)) {}
    std::string Adid() const override { return m_a.adid; }
    std::string Network() const override { return m_a.network; }
    std::string Adgroup() const override { return m_a.adgroup; }
    std::string Campaign() const override { return m_a.campaign; }
    std::string Creative() const override { return m_a.creative; }
    std::string ClickLabel() const override { return m_a.clickLabel; }
    std::string TrackerName() const override { return m_a.trackerName; }
    std::string TrackerToken() const override { return m_a.trackerToken; }
    std::string CostType() const override { return m_a.costType; }
    std::optional<double> CostAmount() const override { return m_a.costAmount; }
    std::string CostCurrency() const override { return m_a.costCurrency; }

private:
    AdjustAttribution m_a;
};

// Progression events already sent, as {"list": [...]}.
class JsonListUtility {
public:
    static std::string ToJson(const std::vector<std::string>& list);
    // Empty for text without a "list" member; throws on text that is not JSON.
    static std::vector<std::string> FromJson(const std::string& text);
};

// The attribution service: starts its client, sends events and ad revenue, and brings the
// attribution (possibly reported from the client's own thread) to the main thread.
class AdjustAdapterEnabled final : public IAdjustAdapter {
public:
    using AttributionCallback = std::function<void(const IAttributionData&)>;
    static constexpr const char* PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";
    static constexpr int kMaxProgressionDay = 3;

    AdjustAdapterEnabled(const AnalyticsModuleSettings* settings, AnalyticsModuleTracker* analyticsTracker,
                         AttributionCallback onAttributionChanged);
    ~AdjustAdapterEnabled() override;

    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& parameters) override;
    void AdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                          const std::string& adRevenueUnit, const std::string& adRevenuePlacement) override;

    // The client library's callback; any thread.
    void AttributionChangedDelegate(const AdjustAttribution& attribution);
    const std::vector<std::string>& progressionEventsTracked() const { return m_progressionEventsTracked; }

private:
    struct Shared;  // what the client's thread and the main thread share
    Engine::Task<void> SynchronizeAttributionChangedWithMainThread();
    Engine::Task<void> CheckForAttributionTimeout(InstallParameters& installParameters);

    const AnalyticsModuleSettings* m_settings;
    AnalyticsModuleTracker* m_analyticsTracker;
    AttributionCallback m_onAttributionChanged;
    std::vector<std::string> m_progressionEventsTracked;
    std::shared_ptr<Shared> m_shared;
};

class AdjustAdapterDisabled final : public IAdjustAdapter {
public:
    void Initialize(InstallParameters& installParameters) override;
    void TrackEvent(const std::string&, const AnalyticsDictionary&) override {}
    void AdRevenueTracked(std::optional<double>, const std::string&, const std::string&, const std::string&) override;
};

}  // namespace Parvenox::Analytics
