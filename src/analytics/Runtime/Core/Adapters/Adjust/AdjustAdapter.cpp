/*
 * Runs the Adjust client: starts it from the settings, forwards events and ad revenue, and hands
 * attributions to a callback. Attributions may arrive on the client's thread, so they pass through
 * `Shared`: Deliver completes the source that SynchronizeAttributionChangedWithMainThread awaits,
 * or parks the value for the loop's next pass. Callbacks and coroutines hold `Shared` weakly and
 * check `owner`, so they stop once the adapter is destroyed. Initialize arms the timeout, then the
 * loop, then the client. Progression events are limited by the days since install and by a stored
 * list of names already sent.
 */
#include "analytics/Runtime/Core/Adapters/Adjust/AdjustAdapter.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/SceneObject.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/AnalyticsModuleSettings.h"
#include "analytics/Runtime/Core/EProgressionEvent.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"

namespace Parvenox::Analytics {

using AttributionTask = Engine::Task<std::shared_ptr<IAttributionData>>;
using AttributionSource = Engine::TaskCompletionSource<std::shared_ptr<IAttributionData>>;

// The adapter holds the lasting strong reference; the others take one only for a short block. The
// mutex guards the completion state, which Deliver can change from another thread.
struct AdjustAdapterEnabled::Shared {
    std::mutex mutex;
    AdjustAdapterEnabled* owner = nullptr;  // cleared when the adapter goes
    std::optional<AttributionSource> completion;
    bool completed = false;
    // An attribution that arrived while the last one was being applied; the latest is kept.
    std::optional<AdjustAttribution> pending;

    // Completes the awaited attribution, or keeps it as the latest while one is being applied.
    void Deliver(const AdjustAttribution& attribution) {
        std::optional<AttributionSource> toComplete;
        {
            std::lock_guard lock(mutex);
            if (!owner) return;
            if (completion && !completed) {
                completed = true;
                // A copy, completed after the lock is released: a continuation that resumes at
                // once locks the same mutex again, and the loop may meanwhile replace
                // `completion`.
                toComplete = *completion;
            } else {
                pending = attribution;
            }
        }
        if (toComplete) toComplete->TrySetResult(std::make_shared<AdjustAttributionWrapper>(attribution));
    }
};

std::string JsonListUtility::ToJson(const std::vector<std::string>& list) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["list"] = list;
    return json.dump();
}

std::vector<std::string> JsonListUtility::FromJson(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> out;
    // The key is tested before it is read because operator[] on a const JSON object requires it to
    // exist. The default text "{}" ends here as an empty list.
    if (!json.is_object() || !json.contains("list") || json["list"].is_null()) return out;
    for (const auto& item : json["list"]) out.push_back(item.get<std::string>());
    return out;
}

// Both pointers are borrowed. The settings must be non-null and outlive the adapter; the tracker
// may be null, which counts as day 0 in TrackEvent.
AdjustAdapterEnabled::AdjustAdapterEnabled(const AnalyticsModuleSettings* settings,
                                           AnalyticsModuleTracker* analyticsTracker,
                                           AttributionCallback onAttributionChanged)
    : m_settings(settings),
      m_analyticsTracker(analyticsTracker),
      m_onAttributionChanged(std::move(onAttributionChanged)),
      m_shared(std::make_shared<Shared>()) {
    m_shared->owner = this;
    const std::string text = Engine::KeyValueStore::Default().GetString(PROGRESSION_EVENTS_TRACKED_KEY, "{}");
    try {
        m_progressionEventsTracked = JsonListUtility::FromJson(text);
    } catch (const std::exception&) {
        // Starting from none means that progression events sent earlier can be sent once more.
        AnalyticsDebug::LogWarning("The stored progression events are unreadable; reading them as none");
        m_progressionEventsTracked.clear();
    }
}

AdjustAdapterEnabled::~AdjustAdapterEnabled() {
    // Waits for a Deliver that is inside the lock, so it never sees `owner` change halfway.
    std::lock_guard lock(m_shared->mutex);
    m_shared->owner = nullptr;
}

void AdjustAdapterEnabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Initialize Adjust");
    // Armed first, so events are released even when the client never starts.
    CheckForAttributionTimeout(installParameters).Forget();

    auto* object = Engine::SceneObject::Create("Adjust");
    // The object must survive scene changes because the client is given its name below as the
    // callback target.
    Engine::KeepAcrossLoads(object);

    AdjustConfig config;
    config.appToken = m_settings->adjustAppToken();
    switch (m_settings->adjustEnvironment) {
        case EnvironmentType::Development: config.environment = AdjustEnvironment::Sandbox; break;
        case EnvironmentType::Production: config.environment = AdjustEnvironment::Production; break;
        // Reached when the setting holds a number outside the enum; the sandbox keeps such a build
        // out of production data.
        default:
            AnalyticsDebug::LogError("adjustEnvironment " + std::to_string(static_cast<int>(m_settings->adjustEnvironment)) +
                                     " is out of range; using Development");
            config.environment = AdjustEnvironment::Sandbox;
    }
    config.allowSuppressLogLevel = true;
    const int level = static_cast<int>(m_settings->adjustLogLevel);
    if (level >= static_cast<int>(LogLevel::Verbose) && level <= static_cast<int>(LogLevel::Suppress)) {
        // The client's levels are one higher than the setting's: Verbose becomes 1, the same value
        // the fallback uses.
        config.logLevel = level + 1;
    } else {
        AnalyticsDebug::LogError("adjustLogLevel " + std::to_string(level) + " is out of range; using Verbose");
        config.logLevel = 1;
    }
    config.sendInBackground = true;
    config.eventBufferingEnabled = true;
    // The link is posted to the world and the adapter looked up again there, since it may be
    // destroyed before the posted work runs. Without a current world the link is dropped.
    config.deferredDeeplinkDelegate = [weak = std::weak_ptr<Shared>(m_shared)](const std::string& link) {
        auto shared = weak.lock();
        if (!shared) return;
        // Main-thread work: the notification's listeners are game code.
        if (auto* world = Engine::World::TryCurrent())
            world->Post([weak, link] {
                auto s = weak.lock();
                if (s && s->owner) s->owner->DeferredDeeplinkReceived.Raise(link);
            });
    };
    config.urlStrategy = "india";
    config.needsCost = true;
    config.attributionChangedDelegate = [weak = std::weak_ptr<Shared>(m_shared)](const AdjustAttribution& a) {
        if (auto shared = weak.lock()) shared->Deliver(a);
    };
    config.callbackObjectName = object->Name();

    // Started before the client, so a source is there to complete; a report that came even earlier
    // would wait in `pending`.
    SynchronizeAttributionChangedWithMainThread().Forget();
    VendorClients::Adjust().Start(config);
}

void AdjustAdapterEnabled::AttributionChangedDelegate(const AdjustAttribution& attribution) {
    m_shared->Deliver(attribution);
}

// Each pass arms a new source, awaits it, waits for the simulated delay if one is set, then calls
// the callback. For example, if A is being applied while B and C arrive, C overwrites B in
// `pending`, and the next pass applies C without waiting.
Engine::Task<void> AdjustAdapterEnabled::SynchronizeAttributionChangedWithMainThread() {
    const std::weak_ptr<Shared> weak = m_shared;
    for (;;) {
        AttributionTask next;
        {
            // This strong reference ends before the await, so a waiting loop doesn't keep `Shared`
            // alive.
            auto shared = weak.lock();
            if (!shared) co_return;
            std::optional<AdjustAttribution> pending;
            std::optional<AttributionSource> source;
            {
                std::lock_guard lock(shared->mutex);
                if (!shared->owner) co_return;
                shared->completion.emplace();
                shared->completed = false;
                next = shared->completion->Task();
                if (shared->pending) {
                    pending = std::move(shared->pending);
                    shared->pending.reset();
                    // Marked completed under the lock, so a Deliver that comes now goes to
                    // `pending` instead of completing the same source.
                    shared->completed = true;
                    source = *shared->completion;
                }
            }
            if (pending) source->TrySetResult(std::make_shared<AdjustAttributionWrapper>(std::move(*pending)));
        }
        std::shared_ptr<IAttributionData> attribution = co_await next;
        double delayMs = 0;
        {
            auto shared = weak.lock();
            if (!shared || !shared->owner) co_return;
            // Seconds are cut to whole milliseconds: 0.5 gives 500, and anything below 0.001 gives
            // no delay.
            delayMs = static_cast<double>(static_cast<int64_t>(shared->owner->m_settings->simulateDelayForInstallParameters * 1000.0f));
        }
        if (delayMs > 0) co_await Engine::Tasks::Delay(delayMs / 1000.0);
        AttributionCallback callback;
        {
            auto shared = weak.lock();
            if (!shared || !shared->owner) co_return;
            // Copied so that it can run without a reference to the adapter. If the callback
            // destroys the adapter, the next pass finds no owner and ends.
            callback = shared->owner->m_onAttributionChanged;
        }
        if (callback && attribution) callback(*attribution);
    }
}

Engine::Task<void> AdjustAdapterEnabled::CheckForAttributionTimeout(InstallParameters& installParameters) {
    const std::weak_ptr<Shared> weak = m_shared;
    // Fractions of a second are dropped: 2.9 waits 2 seconds.
    const int wholeSeconds = static_cast<int>(m_settings->maxWaitForInstallParameters);
    co_await Engine::Tasks::Delay(static_cast<double>(wholeSeconds));
    auto shared = weak.lock();
    if (!shared) co_return;
    bool completed = false;
    {
        std::lock_guard lock(shared->mutex);
        // With the adapter gone, `installParameters` is left untouched, as it may be gone too.
        if (!shared->owner) co_return;
        completed = shared->completed;
    }
    if (!completed) installParameters.Timeout();
}

void AdjustAdapterEnabled::TrackEvent(const std::string& eventName, const AnalyticsDictionary& parameters) {
    const bool progression = ParseProgressionEvent(eventName).has_value();
    if (progression) {
        const int days = m_analyticsTracker ? m_analyticsTracker->daysAfterInstall() : 0;
        const bool sent = std::find(m_progressionEventsTracked.begin(), m_progressionEventsTracked.end(), eventName) !=
                          m_progressionEventsTracked.end();
        // Day 3 is still sent and day 4 is not. Other events skip both tests and can be sent
        // repeatedly.
        if (days > kMaxProgressionDay || sent) return;
    }
    AdjustEvent event;
    event.eventToken = eventName;
    // A missing value goes out as the word "null", since ToText would give empty text for an unset
    // one.
    for (const auto& [key, value] : parameters)
        event.callbackParameters.emplace_back(key, IsMissing(value) ? std::string("null") : ToText(value));
    VendorClients::Adjust().TrackEvent(event);
    if (progression) {
        // Recorded after the client has taken the event, so an exception from it leaves the name
        // unrecorded. The whole list is rewritten each time.
        m_progressionEventsTracked.push_back(eventName);
        Engine::KeyValueStore::Default().SetString(PROGRESSION_EVENTS_TRACKED_KEY,
                                                   JsonListUtility::ToJson(m_progressionEventsTracked));
    }
}

void AdjustAdapterEnabled::AdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                            const std::string& adRevenueUnit, const std::string& adRevenuePlacement) {
    AdjustAdRevenue record;
    record.source = "ironsource_sdk";
    // The record needs a number, so an unknown revenue is reported as 0.
    record.revenue = revenue.value_or(0.0);
    record.currency = "USD";
    record.adRevenueNetwork = adRevenueNetwork;
    record.adRevenueUnit = adRevenueUnit;
    record.adRevenuePlacement = adRevenuePlacement;
    VendorClients::Adjust().TrackAdRevenue(record);
}

void AdjustAdapterDisabled::Initialize(InstallParameters& installParameters) {
    AnalyticsDebug::Log("Skipping Adjust Initialization");
    // No attribution will come without the client, so the wait for install parameters ends at
    // once.
    installParameters.Timeout();
}

void AdjustAdapterDisabled::AdRevenueTracked(std::optional<double>, const std::string&, const std::string&,
                                             const std::string&) {
    AnalyticsDebug::Log("Skipping Adjust Ad Revenue Tracked");
}

}  // namespace Parvenox::Analytics
