/*
 * Declares the data handed to three analytics vendors, an abstract client for each, and logging
 * implementations that serve as defaults. Callers reach a client through the static accessors of
 * VendorClients and see only its interface, so an implementation can be swapped at run time
 * without changing them.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/Runtime/Core/AnalyticsDictionary.h"

namespace Parvenox::Analytics {

// The calls the adapters make on the vendors' client libraries. The desktop defaults write one
// log line per event they are handed; tests install recording ones.

struct AdjustAttribution {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
    // Optional so that an absent cost can be told from a cost of 0.0.
    std::optional<double> costAmount;
    std::string costCurrency;
};

enum class AdjustEnvironment { Sandbox, Production };

struct AdjustConfig {
    std::string appToken;
    // Production has to be chosen explicitly; a config that leaves this alone runs as sandbox.
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    int logLevel = 1;  // 1 verbose ... 7 suppress
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    // An empty std::function throws when called, so a client must test this and the attribution
    // delegate first. The desktop client calls neither.
    std::function<void(const std::string&)> deferredDeeplinkDelegate;
    std::string urlStrategy;
    bool needsCost = false;
    // May be called from any thread.
    std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
    std::string callbackObjectName;
};

struct AdjustEvent {
    std::string eventToken;
    // A vector of pairs keeps the order of insertion and allows repeated keys; the desktop log
    // prints the pairs in that order.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork, adRevenueUnit, adRevenuePlacement;
};

class IAdjustClient {
public:
    virtual ~IAdjustClient() = default;
    virtual void Start(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

class IAmplitudeClient {
public:
    virtual ~IAmplitudeClient() = default;
    virtual void LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                          const AnalyticsDictionary& userData) = 0;
    // Quantity and price travel separately. The desktop client prints them as given, for instance
    // "x3 0.99 USD", without multiplying.
    virtual void LogRevenue(const std::string& itemId, int quantity, float priceInUsd) = 0;
    virtual void UploadEvents() = 0;
};

class IFirebaseClient {
public:
    virtual ~IFirebaseClient() = default;
    virtual void LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData) = 0;
};

// The desktop stand-ins. The attribution one never attributes.
class DesktopAdjustClient final : public IAdjustClient {
public:
    void Start(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
};

class DesktopAmplitudeClient final : public IAmplitudeClient {
public:
    void LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                  const AnalyticsDictionary& userData) override;
    void LogRevenue(const std::string& itemId, int quantity, float priceInUsd) override;
    // Nothing to do here, because LogEvent and LogRevenue write their line at once and hold
    // nothing back.
    void UploadEvents() override {}
};

class DesktopFirebaseClient final : public IFirebaseClient {
public:
    void LogEvent(const std::string& eventName, const AnalyticsDictionary& eventData) override;
};

// The clients in use; setting null restores the desktop stand-in.
class VendorClients {
public:
    // Don't keep the returned reference across a setter call: replacing a client drops the
    // holder's ownership and may destroy the old one.
    static IAdjustClient& Adjust();
    static IAmplitudeClient& Amplitude();
    static IFirebaseClient& Firebase();
    // Ownership is shared, so a test can keep its own pointer to a recording client and read it
    // afterwards.
    static void SetAdjust(std::shared_ptr<IAdjustClient> client);
    static void SetAmplitude(std::shared_ptr<IAmplitudeClient> client);
    static void SetFirebase(std::shared_ptr<IFirebaseClient> client);
};

// "{key=value, ...}" (missing values as "null").
std::string DescribeParameters(const AnalyticsDictionary& data);

}  // namespace Parvenox::Analytics
