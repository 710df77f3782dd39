/*
 * Interfaces that separate the analytics code from the vendor clients, with enabled and disabled
 * implementations behind each.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Engine/Event.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"

namespace Parvenox::Analytics {

// A forward declaration is enough, as this header only takes it by reference.
class InstallParameters;

class IAmplitudeAdapter {
public:
    virtual ~IAmplitudeAdapter() = default;
    virtual void Initialize() = 0;
    // User data comes as a dictionary of its own here; the other two adapters take just one.
    virtual void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                            const AnalyticsDictionary& userData) = 0;
    virtual void UploadEvents() = 0;
    virtual void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) = 0;
};

class IFirebaseAdapter {
public:
    virtual ~IFirebaseAdapter() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData) = 0;
};

class IAdjustAdapter {
public:
    virtual ~IAdjustAdapter() = default;
    // An implementation may keep the reference and call Timeout on it after this returns, so the
    // object must outlive that wait.
    virtual void Initialize(InstallParameters& installParameters) = 0;
    virtual void TrackEvent(const std::string& eventName, const AnalyticsDictionary& parameters) = 0;
    virtual void AdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                  const std::string& adRevenueUnit, const std::string& adRevenuePlacement) = 0;
    // Raised with the text of a deferred deep link.
    Engine::Event<const std::string&> DeferredDeeplinkReceived;
};

}  // namespace Parvenox::Analytics
