/*
 * Forwards events, uploads and revenue straight to the shared Amplitude client, without queuing or
 * filtering; the disabled variant only logs that initialization is skipped.
 */
#include "analytics/Runtime/Core/Adapters/Amplitude/AmplitudeAdapter.h"

#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/VendorClients.h"

namespace Parvenox::Analytics {

void AmplitudeAdapterEnabled::TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                                         const AnalyticsDictionary& userData) {
    VendorClients::Amplitude().LogEvent(eventName, eventData, userData);
}

void AmplitudeAdapterEnabled::UploadEvents() { VendorClients::Amplitude().UploadEvents(); }

// Quantity and unit values pass through unchanged; no total is computed here.
void AmplitudeAdapterEnabled::TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    VendorClients::Amplitude().LogRevenue(itemId, quantity, priceInUsd);
}

// The one trace the disabled adapter leaves in the log; its other methods are silent.
void AmplitudeAdapterDisabled::Initialize() { AnalyticsDebug::Log("Skipping Amplitude Initialization"); }

}  // namespace Parvenox::Analytics
