/*
 * Two interchangeable Amplitude adapters: one passes calls to the client, the other ignores them,
 * so callers needn't test whether the service is on.
 */
#pragma once
#include <string>

#include "analytics/Runtime/Core/Adapters/Adapters.h"

namespace Parvenox::Analytics {

// Declared only, since the adapter stores a pointer and never looks inside.
class AnalyticsModuleSettings;

// Hands every event to the product-analytics client.
class AmplitudeAdapterEnabled final : public IAmplitudeAdapter {
public:
    // The settings are borrowed and must outlive any use of the pointer; the user id is taken by
    // value and moved into the adapter.
    AmplitudeAdapterEnabled(const AnalyticsModuleSettings* settings, std::string customUserId)
        : m_settings(settings), m_customUserId(std::move(customUserId)) {}
    void Initialize() override {}
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                    const AnalyticsDictionary& userData) override;
    void UploadEvents() override;
    void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) override;

private:
    [[maybe_unused]] const AnalyticsModuleSettings* m_settings;  // for the client's configuration
    std::string m_customUserId;
};

// Accepts the same calls in the same order, so switching the service off needs no change in
// callers.
class AmplitudeAdapterDisabled final : public IAmplitudeAdapter {
public:
    void Initialize() override;
    void TrackEvent(const std::string&, const AnalyticsDictionary&, const AnalyticsDictionary&) override {}
    void UploadEvents() override {}
    void TrackRevenue(const std::string&, int, float) override {}
};

}  // namespace Parvenox::Analytics
