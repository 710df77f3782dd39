/*
 * Links the trackers' static hooks to the Amplitude, Firebase and Adjust adapters and decides when
 * an event may leave. Initialize joins or starts Run, which creates the hub object and awaits
 * InitializeInstance; that loads settings and stored state, sets the hooks, builds the adapters
 * and opens the session. An event then goes from OnEvenTracked through TrackEvent, either straight
 * to InternalTrackEvent or into the stored queue, which OnLateUpdate empties one entry per call.
 * Revenue and ad revenue skip this path and go to their adapter directly. OnDestroy releases the
 * hooks and the start-up state, so a later Initialize can build a new hub.
 */
#include "analytics/Runtime/Core/AnalyticsModule.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "analytics/Runtime/Core/Adapters/Adjust/AdjustAdapter.h"
#include "analytics/Runtime/Core/Adapters/Amplitude/AmplitudeAdapter.h"
#include "analytics/Runtime/Core/Adapters/Firebase/FirebaseAdapter.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"
#include "analytics/Runtime/Core/UserDataLoader.h"
#include "user-consent/Runtime/Scripts/AdvertisingIdentifier/AAdvertisingIdentifier.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace Parvenox::Analytics {

std::shared_ptr<AnalyticsModuleSettings> AnalyticsModule::settings;
Engine::Event<const std::string&> AnalyticsModule::DeferredDeeplinkReceived;
AnalyticsModule* AnalyticsModule::s_instance = nullptr;
bool AnalyticsModule::s_isInitialized = false;
// Kept after completion too: Initialize tells a running start from a finished one by IsCompleted,
// not by whether this is set.
std::optional<Engine::Task<bool>> AnalyticsModule::s_running;
// Static in spite of its prefix: one buffer, refilled by each GetAllUserData call.
AnalyticsDictionary AnalyticsModule::m_allUserData;

// Three cases: a start still running is joined, a finished good one logs an error and answers
// true, and after a failed set-up that never reached s_isInitialized a new Run begins. A joining
// call's customUserId is ignored.
Engine::Task<bool> AnalyticsModule::Initialize(std::string customUserId) {
    if (s_running && !s_running->IsCompleted()) {
        // The local copy keeps the task usable while this coroutine waits, even if OnDestroy
        // resets s_running meanwhile.
        Engine::Task<bool> running = *s_running;
        co_return co_await running;
    }
    if (s_isInitialized) {
        Engine::Log::Error("Analytics Module was already initialized!");
        co_return true;
    }
    s_running = Run(std::move(customUserId));
    Engine::Task<bool> running = *s_running;
    co_return co_await running;
}

// Turns an exception from the set-up into a logged error and the answer false, so callers of
// Initialize need no handler of their own.
Engine::Task<bool> AnalyticsModule::Run(std::string customUserId) {
    try {
        auto* object = Engine::SceneObject::Create("__AnalyticsModule__");
        AnalyticsModule* hub = object->AddComponent<AnalyticsModule>();
        // Set before the set-up is awaited, because the hooks installed there compare s_instance
        // with their hub and drop calls when the two differ.
        s_instance = hub;
        co_await hub->InitializeInstance(std::move(customUserId));
        co_return true;
    } catch (...) {
        AnalyticsDebug::LogException(std::current_exception());
    }
    co_return false;
}

Engine::Task<void> AnalyticsModule::InitializeInstance(std::string customUserId) {
    Engine::KeepAcrossLoads(Owner());
    settings = Engine::Assets::Load<AnalyticsModuleSettings>(AnalyticsModuleSettings::SETTINGS_RESOURCE_PATH);
    if (!settings)
        throw std::runtime_error(std::string("the analytics settings '") + AnalyticsModuleSettings::SETTINGS_RESOURCE_PATH +
                                 "' are missing");
    // Both come from storage, so events left by an earlier run are still pending here, and an
    // attribution received then needs no second wait.
    m_eventsToTrack = TrackEventCacheDataQueue::Load();
    m_installParameters = UserDataLoader::Load<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);
    AnalyticsDebug::Log(fmt::format("Pending events? {}\nhave install parameters been received? {}",
                                    m_eventsToTrack->Count(), m_installParameters->haveBeenReceived() ? "True" : "False"));

    AnalyticsDebug::Log("Getting Trackers");
    m_trackers.clear();
    // A tracker entry may be null, since the settings accept a null reference; later loops call
    // through the pointers unchecked, so nulls must be left out here.
    for (const auto& tracker : settings->trackers)
        if (tracker) m_trackers.push_back(tracker);
    // Searched before the sort, so with several AnalyticsModuleTracker entries the first one
    // listed in the settings is taken, whatever its execution order.
    for (const auto& tracker : m_trackers)
        if (auto moduleTracker = std::dynamic_pointer_cast<AnalyticsModuleTracker>(tracker)) {
            m_analyticsTracker = moduleTracker;
            break;
        }
    if (!m_analyticsTracker) throw std::runtime_error("the analytics settings list no AnalyticsModuleTracker");
    // Stable, so trackers of equal order stay as listed: A(5), B(0), C(0) becomes B, C, A. This
    // order also settles duplicate keys, where the later tracker's value wins.
    std::stable_sort(m_trackers.begin(), m_trackers.end(),
                     [](const auto& a, const auto& b) { return a->executionOrder() < b->executionOrder(); });

    // No strong reference from the hooks (or this coroutine) to the hub: it goes with its object,
    // and OnDestroy clears the hooks.
    AScriptableTracker::onRevenueTracked = [this](const std::string& item, int quantity, float price) {
        if (s_instance == this) TrackRevenue(item, quantity, price);
    };
    AScriptableTracker::onEventTracked = [this](const std::string& name, const AnalyticsDictionary* data,
                                                ETrackingEndpoint endPoint) {
        if (s_instance == this) OnEvenTracked(name, data, endPoint);
    };
    AScriptableTracker::onAdRevenueTracked = [this](std::optional<double> revenue, const std::string& network,
                                                    const std::string& unit, const std::string& placement,
                                                    ETrackingEndpoint endPoint) {
        if (s_instance == this) OnAdRevenueTracked(revenue, network, unit, placement, endPoint);
    };

    // A service that is switched off gets a Disabled adapter instead of null, which lets the pause
    // and quit handlers call m_amplitude without a check once the module is initialized.
    if (settings->isAmplitudeEnabled()) m_amplitude = std::make_unique<AmplitudeAdapterEnabled>(settings.get(), customUserId);
    else m_amplitude = std::make_unique<AmplitudeAdapterDisabled>();
    if (settings->isFirebaseEnabled()) m_firebase = std::make_unique<FirebaseAdapterEnabled>();
    else m_firebase = std::make_unique<FirebaseAdapterDisabled>();
    if (settings->isAdjustEnabled())
        // The adapter lives in the hub, so it may call back into it.
        m_adjust = std::make_unique<AdjustAdapterEnabled>(settings.get(), m_analyticsTracker.get(),
                                                          [this](const IAttributionData& attribution) {
                                                              OnAdjustAttributionChanged(attribution);
                                                          });
    else m_adjust = std::make_unique<AdjustAdapterDisabled>();
    // Passes links on to the static event, so listeners can subscribe before the adapter exists.
    m_deeplinkSubscription =
        m_adjust->DeferredDeeplinkReceived.Subscribe([](const std::string& link) { DeferredDeeplinkReceived.Raise(link); });

    // The set-up can suspend here with the hooks already live; events arriving meanwhile are held
    // by OnEvenTracked as long as no session is open.
    const std::string advertisingId = co_await UserConsent::UserConsentModule::advertisingIdentifier().GetAsync();
    m_analyticsTracker->SetIDFA_GAID(advertisingId);

    // The adapters come before StartSession, because with an open session, an empty queue and a
    // known attribution an event reaches its adapter at once.
    m_amplitude->Initialize();
    m_firebase->Initialize();
    m_adjust->Initialize(*m_installParameters);

    m_analyticsTracker->StartSession();
    // Set before the trackers initialize, so they can already call GetAllUserData, and before the
    // install wait, so isInitialized() may be true while the task from Initialize is still
    // running.
    s_isInitialized = true;
    for (const auto& tracker : m_trackers) tracker->Initialize();

    Engine::Task<void> canBeSent = m_installParameters->waitUntilCanBeSent();
    co_await canBeSent;
}

// The result refers to the shared buffer and changes with the next call, so copy what must last.
// Install parameters are added after the trackers and win on a duplicate key. Before
// initialization the result is empty and an error is logged.
const AnalyticsDictionary& AnalyticsModule::GetAllUserData() {
    m_allUserData.Clear();
    if (!s_isInitialized || !s_instance) {
        Engine::Log::Error("Analytics Module needs to be initialized!");
        return m_allUserData;
    }
    for (const auto& tracker : s_instance->m_trackers) tracker->GetUserData().Populate(m_allUserData);
    s_instance->m_installParameters->Populate(m_allUserData);
    return m_allUserData;
}

// Rebuilds the whole dictionary for one lookup and returns a copy. An absent key gives nullopt,
// while a key stored with a missing value gives an optional that holds std::monostate.
std::optional<AnalyticsValue> AnalyticsModule::GetUserData(std::string_view key) {
    const AnalyticsValue* value = GetAllUserData().Find(key);
    if (!value) {
        AnalyticsDebug::Log("Not found value for key: " + std::string(key));
        return std::nullopt;
    }
    return *value;
}

// With a session open, the arriving event is tracked first and the held ones follow in their order
// of arrival: A and B held, then C arriving, gives C, A, B. Held events wait for such a next
// event; opening the session doesn't send them by itself. They get the trackers' data when they
// are released, not when they came in.
void AnalyticsModule::OnEvenTracked(const std::string& eventName, const AnalyticsDictionary* eventData,
                                    ETrackingEndpoint endPoint) {
    if (m_analyticsTracker && m_analyticsTracker->hasOpenSession()) {
        TrackEvent(eventName, eventData, endPoint);
        if (m_eventsBeforeSession.empty()) return;
        // Moved out before the loop because TrackEvent calls into the trackers; one that tracks an
        // event from there would re-enter this method and change the vector being walked.
        auto held = std::move(m_eventsBeforeSession);
        m_eventsBeforeSession.clear();
        for (const auto& e : held) TrackEvent(e.eventName, e.eventData ? &*e.eventData : nullptr, e.endPoint);
        return;
    }
    EventCache cache{eventName, std::nullopt, endPoint};
    // Copied, since the caller's dictionary is only a pointer here and may be refilled before the
    // event is released.
    if (eventData) cache.eventData = *eventData;
    m_eventsBeforeSession.push_back(std::move(cache));
}

// Merges the caller's data with that of the trackers, then sends or queues the result. On a
// duplicate key the tracker's value replaces the caller's, as Add keeps the last one.
void AnalyticsModule::TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                                 ETrackingEndpoint endPoint) {
    if (!m_installParameters || !m_eventsToTrack) return;
    AnalyticsDebug::Log(fmt::format("TrackEvent [{}]: {} :: Install Parameters: Have been received? {} :: Can be sent? {}",
                                    EndpointName(endPoint), eventName,
                                    m_installParameters->haveBeenReceived() ? "True" : "False",
                                    m_installParameters->canBeSent() ? "True" : "False"));
    m_eventDataDict.Clear();
    if (eventData)
        for (const auto& [key, value] : *eventData) m_eventDataDict.Add(key, value);
    m_userDataDict.Clear();
    for (const auto& tracker : m_trackers) {
        // Each tracker hears of the event before its data is read, so it can bring its own state
        // up to date first.
        tracker->OnBeforeTrackEvent(eventName);
        tracker->PopulateExtraEventData(eventName, m_eventDataDict);
        tracker->GetUserData().Populate(m_userDataDict);
    }
    // A queue that isn't empty also forces queueing, or new events would overtake older ones: with
    // 3 entries left when sending becomes possible, a new event becomes the 4th.
    if (!m_installParameters->canBeSent() || m_eventsToTrack->Count() > 0) {
        m_eventsToTrack->Enqueue(eventName, &m_eventDataDict, &m_userDataDict, endPoint);
        m_eventsToTrack->Save();
    } else {
        InternalTrackEvent(eventName, m_userDataDict, m_eventDataDict, endPoint);
    }
}

// Takes the user data by mutable reference because the Amplitude case adds to it; Firebase and
// Adjust are given the event data alone.
void AnalyticsModule::InternalTrackEvent(const std::string& eventName, AnalyticsDictionary& userDataDict,
                                         const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint) {
    m_logLine.clear();
    m_logLine += "InternalTrackEvent [";
    m_logLine += EndpointName(endPoint);
    m_logLine += "]: ";
    m_logLine += eventName;
    m_logLine += "\nEventData:\n";
    for (const auto& [key, value] : eventData) {
        m_logLine += key;
        m_logLine += ": ";
        m_logLine += ToText(value);
        m_logLine += '\n';
    }
    AnalyticsDebug::Log(m_logLine);
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE:
            // Added at sending time, so an event queued before the attribution arrived still
            // carries it. Nothing is added if none has been received.
            if (m_installParameters) m_installParameters->Populate(userDataDict);
            if (m_amplitude) m_amplitude->TrackEvent(eventName, eventData, userDataDict);
            break;
        case ETrackingEndpoint::FIREBASE:
            if (m_firebase) m_firebase->TrackEvent(eventName, eventData);
            break;
        case ETrackingEndpoint::ADJUST:
            if (m_adjust) m_adjust->TrackEvent(eventName, eventData);
            break;
    }
}

// Sends at most one queued event per call, so 3 pending events need 3 late updates.
void AnalyticsModule::OnLateUpdate() {
    if (!m_eventsToTrack || m_eventsToTrack->Count() == 0 || !m_installParameters || !m_installParameters->canBeSent())
        return;
    TrackEventCacheData& entry = m_eventsToTrack->Dequeue();
    AnalyticsDebug::Log("Track Pending Event: " + entry.eventName + " :: Remaining: " + std::to_string(m_eventsToTrack->Count()));
    if (entry.GetEventData(m_pendingEventData) && entry.GetUserData(m_pendingUserData))
        InternalTrackEvent(entry.eventName, m_pendingUserData, m_pendingEventData, entry.endPoint);
    else
        AnalyticsDebug::LogError("Queued event '" + entry.eventName + "' has unequal key and value lists; dropped");
    // Also runs for a dropped entry, so that the stored queue follows the one in memory on both
    // paths.
    m_eventsToTrack->Save();
}

void AnalyticsModule::OnUpdate() {
    if (s_isInitialized && m_analyticsTracker) m_analyticsTracker->UpdateTimeSpentInGame(Engine::Time::DeltaTime());
}

// Repeated calls with the same state are ignored. So is a pause before initialization, and then
// the resume after it, as the flag still says false. While a tracker's interruption token is
// active, the session is neither paused nor resumed, but the trackers are still told.
void AnalyticsModule::OnApplicationPause(bool paused) {
    if (!s_isInitialized || paused == m_isApplicationPaused) return;
    m_isApplicationPaused = paused;
    const bool controlled = std::any_of(m_trackers.begin(), m_trackers.end(),
                                        [](const auto& t) { return t->interruptionToken.isActive; });
    AnalyticsDebug::Log(fmt::format("{}({}): {} = {}", "OnApplicationPause", paused ? "True" : "False",
                                    "isControlledInterruption", controlled ? "True" : "False"));
    // The session resumes before the trackers are told and, below, pauses after them, so that
    // their handlers run on the active side of both changes.
    if (!paused && !controlled) m_analyticsTracker->ResumeSession();
    for (const auto& tracker : m_trackers) tracker->OnApplicationPause(paused);
    if (paused && !controlled) {
        m_analyticsTracker->PauseSession();
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModule::OnApplicationQuit() {
    if (!s_isInitialized) return;
    // The tracker goes first, so an event it raises on quitting can still be part of the upload.
    m_analyticsTracker->OnApplicationQuit();
    m_amplitude->UploadEvents();
}

// Bypasses the session hold and the stored queue; a call before the adapter exists is only logged.
void AnalyticsModule::TrackRevenue(const std::string& itemId, int quantity, float priceInUsd) {
    AnalyticsDebug::Log(fmt::format("TrackRevenue [{}]:\nQuantity: {}\nPrice in USD: {}", itemId, quantity, priceInUsd));
    if (m_amplitude) m_amplitude->TrackRevenue(itemId, quantity, priceInUsd);
}

void AnalyticsModule::OnAdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                         const std::string& adRevenueUnit, const std::string& adRevenuePlacement,
                                         ETrackingEndpoint endPoint) {
    switch (endPoint) {
        case ETrackingEndpoint::ADJUST:
            if (m_adjust) m_adjust->AdRevenueTracked(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement);
            break;
        case ETrackingEndpoint::FIREBASE: AnalyticsDebug::LogError("Firebase ad revenue tracking is not supported."); break;
        case ETrackingEndpoint::AMPLITUDE: AnalyticsDebug::LogError("Amplitude ad revenue tracking is not supported."); break;
    }
}

// The tracker is told while the install parameters are still unchanged; the update after it is
// what ends the wait for a first attribution.
void AnalyticsModule::OnAdjustAttributionChanged(const IAttributionData& attribution) {
    if (m_analyticsTracker) m_analyticsTracker->OnInstallParametersReceived();
    if (m_installParameters) m_installParameters->UpdateWithAttribution(attribution);
}

void AnalyticsModule::OnDestroy() {
    // Another hub's destruction must not clear the hooks and statics of the current one.
    if (s_instance != this) return;
    s_instance = nullptr;
    s_isInitialized = false;
    s_running.reset();
    AScriptableTracker::onEventTracked = nullptr;
    AScriptableTracker::onRevenueTracked = nullptr;
    AScriptableTracker::onAdRevenueTracked = nullptr;
    settings.reset();
}

}  // namespace Parvenox::Analytics
