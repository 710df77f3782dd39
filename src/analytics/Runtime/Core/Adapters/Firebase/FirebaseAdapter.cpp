/*
 * Sends events to Firebase according to the state of its dependency check, and offers a check of
 * parameter names against the service's rules.
 */
#include "analytics/Runtime/Core/Adapters/Firebase/FirebaseAdapter.h"

#include <cctype>

#include "Engine/Log.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/VendorClients.h"

namespace Parvenox::Analytics {

// Shared by all instances, with three states: empty keeps the event's name, true sends the event,
// false drops it without a log line.
std::optional<bool> FirebaseAdapterEnabled::m_hasDependenciesOk;

void FirebaseAdapterEnabled::Initialize() { AnalyticsDebug::Log("Initialize Firebase"); }

void FirebaseAdapterEnabled::TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData) {
    if (!m_hasDependenciesOk.has_value()) {
        // Only the name is kept; the event's data is not stored.
        m_eventsToTrack.push_back({eventName});
        return;
    }
    if (*m_hasDependenciesOk) VendorClients::Firebase().LogEvent(eventName, eventData);
}

// Checks run in order and stop at the first failure: "1st" fails on its first character, "a-b" on
// the dash.
bool FirebaseAdapterEnabled::ValidateFirebaseParamName(const std::string& paramName) {
    auto fail = [&paramName](const std::string& reason) {
        Engine::Log::Error(paramName + " doesn't match Firebase Parameters rule!\n - " + reason);
        return false;
    };
    if (paramName.empty()) return fail("Length has to be between 1 and 40");
    // The cast matters because isalpha is undefined for negative char values, as in non-ASCII
    // text.
    if (!std::isalpha(static_cast<unsigned char>(paramName[0])))
        return fail(std::string("First character (") + paramName[0] + ") must match [a-zA-Z] rule");
    // Letters, digits and underscores only.
    for (unsigned char c : paramName)
        if (!std::isalnum(c) && c != '_') return fail("Must match [a-zA-Z0-9] rule");
    // Exactly 40 characters pass. A longer name with a bad character is reported for the
    // character.
    if (paramName.size() > 40) return fail("Length has to be between 1 and 40");
    return true;
}

void FirebaseAdapterDisabled::Initialize() { AnalyticsDebug::Log("Skipping Firebase Initialization"); }

void FirebaseAdapterDisabled::TrackEvent(const std::string& eventName, const AnalyticsDictionary&) {
    AnalyticsDebug::LogWarning("Trying to log events to Firebase, but Firebase is disabled! :: Event: " + eventName);
}

}  // namespace Parvenox::Analytics
