/*
 * Forwards tracking calls to static hooks and converts progression events to and from their names.
 * The hooks are shared by every tracker and must be assigned before the first call. Until then a
 * call logs an error and its data is dropped, not queued. Progression events take the same route
 * as ordinary ones, with their name as the event name. User data is saved separately, as JSON in
 * the key-value store.
 */
#include "analytics/Runtime/Core/AScriptableTracker.h"

#include <stdexcept>

#include "Engine/Log.h"

#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"

namespace Parvenox::Analytics {

AScriptableTracker::EventHook AScriptableTracker::onEventTracked;
AScriptableTracker::RevenueHook AScriptableTracker::onRevenueTracked;
AScriptableTracker::AdRevenueHook AScriptableTracker::onAdRevenueTracked;

const Engine::JsonSettings& AUserData::JsonSettings() {
    // Built on the first call and shared afterwards; every caller gets a reference to the same
    // object.
    static const Engine::JsonSettings settings = [] {
        Engine::JsonSettings s;
        s.skipDefaults = false;
        return s;
    }();
    return settings;
}

// Each save replaces the whole JSON string stored under playerPrefsKey.
void AUserData::Save() const { Engine::KeyValueStore::Default().SetString(playerPrefsKey, ToJson()); }

void AScriptableTracker::ReportNotInitialized() const {
    Engine::Log::Error("Initialize the Analytics Module before tracking any event. Caused by: " + std::string(TrackerName()));
}

void AScriptableTracker::TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                                    ETrackingEndpoint endPoint) {
    // Each hook is checked on its own, so assigning one does not enable the other kinds of
    // tracking.
    if (!onEventTracked) return ReportNotInitialized();
    onEventTracked(eventName, eventData, endPoint);
}

void AScriptableTracker::TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    if (!onRevenueTracked) return ReportNotInitialized();
    onRevenueTracked(itemId, quantity, priceInUsd);
}

void AScriptableTracker::TrackAdRevenue(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                        const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                                        ETrackingEndpoint endPoint) {
    if (!onAdRevenueTracked) return ReportNotInitialized();
    onAdRevenueTracked(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement, endPoint);
}

void AScriptableTracker::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                               const AnalyticsDictionary* callbackParameters) {
    // The endpoint is fixed here, so callers cannot choose another; the parameters pass through
    // unchanged, null included.
    TrackEvent(ProgressionEventName(progressionEvent), callbackParameters, ETrackingEndpoint::ADJUST);
}

const char* ProgressionEventName(EProgressionEvent progressionEvent) {
    switch (progressionEvent) {
        case EProgressionEvent::D3PROGRESSION_TOP_5: return "D3PROGRESSION_TOP_5";
        case EProgressionEvent::D3PROGRESSION_TOP_20: return "D3PROGRESSION_TOP_20";
        case EProgressionEvent::D3PROGRESSION_TOP_50: return "D3PROGRESSION_TOP_50";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    throw std::out_of_range("progressionEvent");
}

std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view text) {
    // Matching against ProgressionEventName keeps both directions in step, and the match is exact,
    // case included. A new enumerator must be added to this list as well as to the switch, or its
    // name will not parse.
    for (auto e : {EProgressionEvent::D3PROGRESSION_TOP_5, EProgressionEvent::D3PROGRESSION_TOP_20,
                   EProgressionEvent::D3PROGRESSION_TOP_50})
        if (text == ProgressionEventName(e)) return e;
    return std::nullopt;
}

}  // namespace Parvenox::Analytics
