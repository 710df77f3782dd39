/*
 * Connects trackers to the hub that receives their analytics. Concrete trackers override the
 * virtual hooks, while the Track methods are shared by them and non-virtual. The static hooks are
 * one set for the whole program, so the hub that sets them serves all trackers.
 * AScriptableTrackerOf adds typed user data, which it loads on first use and also exposes through
 * GetUserData as the untyped AUserData.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Serialization/Asset.h"
#include "analytics/Runtime/Core/AUserData.h"
#include "analytics/Runtime/Core/AnalyticsDictionary.h"
#include "analytics/Runtime/Core/EProgressionEvent.h"
#include "analytics/Runtime/Core/ETrackingEndpoint.h"
#include "analytics/Runtime/Core/UserDataLoader.h"

namespace Parvenox::Analytics {

// While active, application pauses and resumes don't pause or resume the session.
struct SessionInterruptionToken {
    bool isActive = false;
};

// A tracker asset: raises analytics events and adds its user data to every event.
class AScriptableTracker : public Engine::Asset {
public:
    using EventHook = std::function<void(const std::string&, const AnalyticsDictionary*, ETrackingEndpoint)>;
    using RevenueHook = std::function<void(const std::string&, int, float)>;
    using AdRevenueHook = std::function<void(std::optional<double>, const std::string&, const std::string&,
                                             const std::string&, ETrackingEndpoint)>;
    // Set by the analytics hub.
    static EventHook onEventTracked;
    // Arguments are the item id, the quantity and the price in USD, as in TrackRevenue.
    static RevenueHook onRevenueTracked;
    // An empty revenue means the amount is unknown, which is different from 0.
    static AdRevenueHook onAdRevenueTracked;

    // Held by value, so each tracker has its own token.
    SessionInterruptionToken interruptionToken;

    // Trackers that don't override this share the order 0.
    virtual int executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    virtual void Initialize() = 0;
    virtual void OnBeforeTrackEvent(const std::string& eventName) { (void)eventName; }
    virtual void PopulateExtraEventData(const std::string& eventName, AnalyticsDictionary& eventData) {
        (void)eventName;
        (void)eventData;
    }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // The class name used in log lines.
    virtual std::string_view TrackerName() const = 0;

    void TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData, ETrackingEndpoint endPoint);
    void TrackRevenue(const std::string& itemId, int quantity, float priceInUsd);
    void TrackAdRevenue(std::optional<double> revenue, const std::string& adRevenueNetwork,
                        const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                        ETrackingEndpoint endPoint);
    void TrackProgressionEvent(EProgressionEvent progressionEvent, const AnalyticsDictionary* callbackParameters);

private:
    void ReportNotInitialized() const;
};

// A tracker with user data of type T, loaded on first use under `playerPrefsKey()`.
template <class T>
class AScriptableTrackerOf : public AScriptableTracker {
public:
    AScriptableTrackerOf() : eventData(4) {}

    // The stored record is found by this key, so changing it for a shipped tracker leaves the old
    // data behind.
    virtual std::string playerPrefsKey() const = 0;
    // Loading waits for the first call because playerPrefsKey() is virtual: a call from this
    // class's constructor would not reach the derived override. Later calls return the same
    // object.
    T& userData() {
        if (!m_userData) m_userData = UserDataLoader::Load<T>(playerPrefsKey());
        return *m_userData;
    }
    AUserData& GetUserData() override { return userData(); }

    // Reused for the tracker's own events.
    AnalyticsDictionary eventData;

protected:
    // Empty until the first userData() call; a derived class that sets it beforehand skips the
    // load.
    std::shared_ptr<T> m_userData;
};

// For trackers that keep nothing about the user: EmptyUserData is valid at once and adds no
// entries to events.
class NoUserDataScriptableTracker : public AScriptableTrackerOf<EmptyUserData> {
public:
    static constexpr std::string_view kTypeName = "Parvenox.Analytics.NoUserDataScriptableTracker";
    // Derived trackers that don't override this share one key, which does no harm to a record
    // without fields of its own.
    std::string playerPrefsKey() const override { return "NO_USER_DATA"; }
    void Initialize() override {}
    std::string_view TrackerName() const override { return "NoUserDataScriptableTracker"; }
};

}  // namespace Parvenox::Analytics
