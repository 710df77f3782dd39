/*
 * Writes analytics events to the log as single lines and keeps the client in use for each of three
 * vendors. An accessor and its setter share one static holder, created on first use with the
 * logging client, so whatever a setter stores is what later accessor calls return. The logging
 * methods only format their arguments; DescribeParameters renders the dictionaries for the
 * Amplitude and Firebase lines.
 */
#include "analytics/Runtime/Core/VendorClients.h"

#include <fmt/format.h>

#include "Engine/Log.h"

namespace Parvenox::Analytics {
namespace {
template <class I, class D>
std::shared_ptr<I>& Slot() {
    static std::shared_ptr<I> client = std::make_shared<D>();
    return client;
}
}  // namespace

std::string DescribeParameters(const AnalyticsDictionary& data) {
    std::string out = "{";
    for (const auto& [key, value] : data) {
        // A length above 1 means an entry already follows the brace, so the separator comes before
        // the second entry onwards: "{a=1, b=null}". An empty dictionary gives "{}".
        if (out.size() > 1) out += ", ";
        out += key + "=" + (IsMissing(value) ? std::string("null") : ToText(value));
    }
    return out + "}";
}

void DesktopAdjustClient::Start(const AdjustConfig& config) {
    Engine::Log::Message(fmt::format("[Adjust] started (environment {}, log level {}); attribution is not available on "
                                     "the desktop",
                                     config.environment == AdjustEnvironment::Production ? "production" : "sandbox",
                                     config.logLevel));
}

void DesktopAdjustClient::TrackEvent(const AdjustEvent& event) {
    std::string parameters = "{";
    for (const auto& [key, value] : event.callbackParameters) {
        if (parameters.size() > 1) parameters += ", ";
        parameters += key + "=" + value;
    }
    // The parameter text is still missing its closing brace; the doubled brace in the format
    // string prints it, so token "abc" with k=v ends in "abc {k=v}".
    Engine::Log::Message(fmt::format("[Adjust] ADJUST {} {}}}", event.eventToken, parameters));
}

void DesktopAdjustClient::TrackAdRevenue(const AdjustAdRevenue& r) {
    Engine::Log::Message(fmt::format("[Adjust] ADJUST ad revenue {} {} {} ({}, {}, {})", r.source, r.revenue, r.currency,
                                     r.adRevenueNetwork, r.adRevenueUnit, r.adRevenuePlacement));
}

void DesktopAmplitudeClient::LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                                      const AnalyticsDictionary& userData) {
    Engine::Log::Message(fmt::format("[Amplitude] AMPLITUDE {} {} user {}", eventName, DescribeParameters(eventData),
                                     DescribeParameters(userData)));
}

void DesktopAmplitudeClient::LogRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    Engine::Log::Message(fmt::format("[Amplitude] AMPLITUDE revenue {} x{} {} USD", itemId, quantity, priceInUsd));
}

void DesktopFirebaseClient::LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData) {
    Engine::Log::Message(fmt::format("[Firebase] FIREBASE {} {}", eventName, DescribeParameters(eventData)));
}

IAdjustClient& VendorClients::Adjust() { return *Slot<IAdjustClient, DesktopAdjustClient>(); }
IAmplitudeClient& VendorClients::Amplitude() { return *Slot<IAmplitudeClient, DesktopAmplitudeClient>(); }
IFirebaseClient& VendorClients::Firebase() { return *Slot<IFirebaseClient, DesktopFirebaseClient>(); }
// Null becomes a new logging client, so the holder is never left empty and the accessors can
// dereference it unchecked.
void VendorClients::SetAdjust(std::shared_ptr<IAdjustClient> c) {
    Slot<IAdjustClient, DesktopAdjustClient>() = c ? std::move(c) : std::make_shared<DesktopAdjustClient>();
}
void VendorClients::SetAmplitude(std::shared_ptr<IAmplitudeClient> c) {
    Slot<IAmplitudeClient, DesktopAmplitudeClient>() = c ? std::move(c) : std::make_shared<DesktopAmplitudeClient>();
}
void VendorClients::SetFirebase(std::shared_ptr<IFirebaseClient> c) {
    Slot<IFirebaseClient, DesktopFirebaseClient>() = c ? std::move(c) : std::make_shared<DesktopFirebaseClient>();
}

}  // namespace Parvenox::Analytics
