/*
 * Lets tests run the analytics module and look at what reaches the vendors, with the clock, device
 * and advertising id under the test's control. The constructor installs shared fakes in
 * process-wide slots, and the destructor empties those slots once the hub and the world are gone.
 * Start and Frame drive the module frame by frame, and what it sends collects in the recording
 * vendors. Restart drops the hub and cached state and reopens the store, while the fakes stay
 * installed.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Device.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"
#include "analytics/Runtime/Core/VendorClients.h"
#include "support/TestWorld.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace TestSupport {

// One event as a vendor client received it.
struct VendorEvent {
    // One of the tags "ADJUST", "AMPLITUDE" or "FIREBASE", set by the recorder and not by the
    // module.
    std::string endpoint;
    std::string name;
    Parvenox::Analytics::AnalyticsDictionary eventData;
    // Filled only for Amplitude events; the other two vendors' entries leave it empty.
    Parvenox::Analytics::AnalyticsDictionary userData;
};

// Records what the adapters hand to the vendors' client libraries.
struct RecordingVendors : Parvenox::Analytics::IAdjustClient,
                          Parvenox::Analytics::IAmplitudeClient,
                          Parvenox::Analytics::IFirebaseClient {
    // One list for the three vendors in order of arrival, so a test can compare the order between
    // them too.
    std::vector<VendorEvent> events;
    std::vector<Parvenox::Analytics::AdjustEvent> adjustEvents;
    std::vector<Parvenox::Analytics::AdjustAdRevenue> adRevenues;
    std::optional<Parvenox::Analytics::AdjustConfig> adjustConfig;
    int uploads = 0;

    void Start(const Parvenox::Analytics::AdjustConfig& config) override { adjustConfig = config; }
    // Keeps the event twice: whole in adjustEvents, and in the common list with the token as its
    // name and only the callback parameters as data.
    void TrackEvent(const Parvenox::Analytics::AdjustEvent& event) override {
        adjustEvents.push_back(event);
        Parvenox::Analytics::AnalyticsDictionary data;
        for (const auto& [k, v] : event.callbackParameters) data.Add(k, v);
        events.push_back({"ADJUST", event.eventToken, data, {}});
    }
    void TrackAdRevenue(const Parvenox::Analytics::AdjustAdRevenue& revenue) override { adRevenues.push_back(revenue); }
    void LogEvent(const std::string& name, const Parvenox::Analytics::AnalyticsDictionary& eventData,
                  const Parvenox::Analytics::AnalyticsDictionary& userData) override {
        events.push_back({"AMPLITUDE", name, eventData, userData});
    }
    // Dropped on purpose of the interface only: revenue reported this way leaves no trace in any
    // of the lists.
    void LogRevenue(const std::string&, int, float) override {}
    void UploadEvents() override { ++uploads; }
    // The overload without user data belongs to Firebase and the one with it to Amplitude, so the
    // signature alone decides the tag.
    void LogEvent(const std::string& name, const Parvenox::Analytics::AnalyticsDictionary& eventData) override {
        events.push_back({"FIREBASE", name, eventData, {}});
    }

    // Joins tag and name with a space, so an Amplitude event named "x" reads "AMPLITUDE x"; handy
    // for comparing a whole sequence at once.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.endpoint + " " + e.name);
        return out;
    }
};

// A phone of fixed size and identity.
struct FixedDevice final : Engine::IDeviceInfo {
    // Plain members, so a test can change the screen through the shared device while the module
    // runs.
    int width = 1080, height = 1920;
    float dpi = 420;
    std::string DeviceUniqueIdentifier() override { return "device-1"; }
    int ScreenWidth() override { return width; }
    int ScreenHeight() override { return height; }
    float Dpi() override { return dpi; }
    std::string ProductName() override { return "Bridgewarden"; }
    std::string Version() override { return "1.2.0"; }
};

// Advertising-id platform answers.
struct FixedAdvertisingId final : Parvenox::UserConsent::IAdvertisingIdClient {
    std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    bool limitAdTracking = false;
    // Makes GetId throw, as a phone without the service would. The query is counted before the
    // throw, so failed attempts show up in queries.
    bool fail = false;
    int queries = 0;
    std::string GetId() override {
        ++queries;
        if (fail) throw std::runtime_error("no advertising-id service");
        return id;
    }
    bool IsLimitAdTrackingEnabled() override { return limitAdTracking; }
};

// The analytics module over a headless world with a manual UTC clock, a fixed device and
// recording vendors. Restart() forgets everything but the flushed key-value store.
class AnalyticsRun : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1704103200000;  // 2024-01-01 10:00 UTC

    // The world's step of 0.1 s equals the 100 ms that Frame adds to the UTC clock, so both clocks
    // advance together. Change one and the other must follow.
    AnalyticsRun() : m_world(std::make_unique<TestWorld>(0.1)) {
        Game::RegisterGameTypes();
        Engine::Utc::SetClock(utc);
        Engine::Device::SetInfo(device);
        Parvenox::Analytics::VendorClients::SetAdjust(vendors);
        Parvenox::Analytics::VendorClients::SetAmplitude(vendors);
        Parvenox::Analytics::VendorClients::SetFirebase(vendors);
        Parvenox::UserConsent::UserConsentModule::SetAdvertisingIdClient(adId);
        Forget();
    }
    // The order matters: the hub is destroyed while its world and the fakes still exist, then the
    // world goes, and only then are the slots emptied. Clearing the slots sooner would leave
    // shutdown code without its clock, device or vendors.
    ~AnalyticsRun() override {
        DestroyHub();
        Forget();
        m_world.reset();
        Parvenox::UserConsent::UserConsentModule::SetAdvertisingIdClient(nullptr);
        Parvenox::Analytics::VendorClients::SetAdjust(nullptr);
        Parvenox::Analytics::VendorClients::SetAmplitude(nullptr);
        Parvenox::Analytics::VendorClients::SetFirebase(nullptr);
        Engine::Device::SetInfo(nullptr);
        Engine::Utc::SetClock(nullptr);
    }

    Engine::World& World() { return m_world->World(); }

    // Starts the module and runs frames until the start completes (or `maxFrames` pass).
    Engine::Task<bool> Start(int maxFrames = 200) {
        // The task may still be pending on return if the frames run out, so callers should check
        // it. The default of 200 frames covers 20 s of UTC time.
        Engine::Task<bool> started = Parvenox::Analytics::AnalyticsModule::Initialize();
        for (int i = 0; i < maxFrames && !started.IsCompleted(); ++i) Frame();
        return started;
    }
    // One frame; the UTC clock moves with it.
    void Frame() {
        // The clock moves first, so code in the very first frame already sees kStartMs + 100.
        utc->AdvanceMs(100);
        World().RunFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A new process: only what was flushed to disk remains.
    void Restart() {
        DestroyHub();
        Forget();
        m_world->ReopenStore();
        // Only the common event list is emptied. adjustEvents, adRevenues, adjustConfig, uploads
        // and the advertising-id query count carry over, and the UTC clock runs on from where it
        // was.
        vendors->events.clear();
    }

    static void DestroyHub() {
        // Immediate destruction, so the hub is gone before the caller's next step; without a hub
        // this does nothing.
        if (auto* hub = Parvenox::Analytics::AnalyticsModule::instance()) Engine::DestroyImmediate(hub->Owner());
    }
    static void Forget() {
        // Drops cached assets together with the consent module's static state, since both would
        // otherwise outlive the hub and leak into the next start or test.
        Engine::Assets::ClearCache();
        Parvenox::UserConsent::UserConsentModule::Reset();
    }

    std::shared_ptr<Engine::ManualUtcClock> utc = std::make_shared<Engine::ManualUtcClock>(kStartMs);
    std::shared_ptr<FixedDevice> device = std::make_shared<FixedDevice>();
    std::shared_ptr<RecordingVendors> vendors = std::make_shared<RecordingVendors>();
    std::shared_ptr<FixedAdvertisingId> adId = std::make_shared<FixedAdvertisingId>();
    std::unique_ptr<TestWorld> m_world;
};

}  // namespace TestSupport
