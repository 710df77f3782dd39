/*
 * Tests how the Adjust and Firebase adapters turn analytics calls into vendor calls, and how
 * install parameters take in attributions. The fixture builds the Adjust adapter on first use, so
 * a test can change settings or stored values beforehand; the adapter's callback counts
 * attributions and passes them to the install record. Results are read from the recorded vendor
 * calls, the key-value store and captured logs, while Frames() drives the waits and the work done
 * on the main thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/Adapters/Adjust/AdjustAdapter.h"
#include "analytics/Runtime/Core/Adapters/Firebase/FirebaseAdapter.h"
#include "analytics/Runtime/Core/AnalyticsModuleSettings.h"
#include "analytics/Runtime/Core/InstallParameters.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"
#include "analytics/Runtime/Core/UserDataLoader.h"
#include "support/AnalyticsRun.h"

using namespace Parvenox::Analytics;

namespace {

// Cost type and currency are filled only along with an amount, so an attribution without a cost
// leaves them at their defaults.
AdjustAttribution Attribution(std::string network, std::string campaign, std::optional<double> cost = std::nullopt) {
    AdjustAttribution a;
    a.adid = "adid-1";
    a.network = std::move(network);
    a.adgroup = "group";
    a.campaign = std::move(campaign);
    a.creative = "creative";
    a.trackerName = "tracker";
    a.trackerToken = "tok";
    a.costAmount = cost;
    if (cost) {
        a.costType = "CPI";
        a.costCurrency = "EUR";
    }
    return a;
}

// The marker keeps an absent key apart from a key that is present with an empty or missing value.
std::string Text(const AnalyticsDictionary& d, const std::string& key) {
    const AnalyticsValue* v = d.Find(key);
    return v ? ToText(*v) : "<absent>";
}

class AnalyticsAdapters : public TestSupport::AnalyticsRun {
protected:
    AdjustAdapterEnabled& Adjust() {
        // Built again after m_adjust.reset(), which is how a test imitates a new run on the same
        // store.
        if (!m_adjust)
            m_adjust = std::make_unique<AdjustAdapterEnabled>(&settings, &tracker, [this](const IAttributionData& a) {
                ++attributions;
                install->UpdateWithAttribution(a);
            });
        return *m_adjust;
    }
    AnalyticsModuleSettings settings;
    AnalyticsModuleTracker tracker;
    std::shared_ptr<InstallParameters> install = UserDataLoader::Load<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);
    int attributions = 0;
    // Declared last and so destroyed first: the adapter was given pointers to settings and
    // tracker, and its callback uses install and attributions.
    std::unique_ptr<AdjustAdapterEnabled> m_adjust;
};

TEST_F(AnalyticsAdapters, EarlyProgressionEventsAreSentOnceAndOnlyInTheFirstDays) {
    const AnalyticsDictionary none;
    tracker.userData().daysAfterInstall = 2;
    // On day 2 the first call is sent; the second finds the name in the stored list and is
    // dropped.
    Adjust().TrackEvent("D3PROGRESSION_TOP_5", none);
    Adjust().TrackEvent("D3PROGRESSION_TOP_5", none);
    // This name is not limited to one sending: both calls reach the vendor, and neither enters the
    // stored list.
    Adjust().TrackEvent("LEVEL_DONE", none);
    Adjust().TrackEvent("LEVEL_DONE", none);
    // On day 4 even a progression event that was never sent is held back, and the list keeps its
    // single entry.
    tracker.userData().daysAfterInstall = 4;
    Adjust().TrackEvent("D3PROGRESSION_TOP_20", none);
    EXPECT_EQ(vendors->Names(), (std::vector<std::string>{"ADJUST D3PROGRESSION_TOP_5", "ADJUST LEVEL_DONE", "ADJUST LEVEL_DONE"}));
    EXPECT_EQ(Engine::KeyValueStore::Default().GetString("PROGRESSION_EVENTS_TRACKED_KEY"), R"({"list":["D3PROGRESSION_TOP_5"]})");
    // The list persists across runs.
    m_adjust.reset();
    // Day 0 is inside the allowed days again, so only the stored list can stop this event; the
    // total stays at 3.
    tracker.userData().daysAfterInstall = 0;
    Adjust().TrackEvent("D3PROGRESSION_TOP_5", none);
    EXPECT_EQ(vendors->events.size(), 3u);
}

TEST_F(AnalyticsAdapters, AnUnreadableProgressionListReadsAsEmpty) {
    Engine::KeyValueStore::Default().SetString("PROGRESSION_EVENTS_TRACKED_KEY", "{broken");
    Engine::LogCapture log;
    // The adapter is first built here, after the broken text is stored and the capture is open, so
    // the warning is counted whether the list is read at construction or on this call.
    EXPECT_TRUE(Adjust().progressionEventsTracked().empty());
    EXPECT_EQ(log.Count("progression", Engine::LogLevel::Warning), 1);
    Adjust().TrackEvent("D3PROGRESSION_TOP_50", AnalyticsDictionary());
    EXPECT_EQ(vendors->events.size(), 1u);
}

TEST_F(AnalyticsAdapters, CallbackParametersAreTextAndMissingValuesReadNull) {
    AnalyticsDictionary parameters;
    parameters.Add("level", 7);
    parameters.Add("ratio", 0.5);
    parameters.Add("won", true);
    parameters.Add("note", std::monostate{});
    Adjust().TrackEvent("LEVEL_DONE", parameters);
    ASSERT_EQ(vendors->adjustEvents.size(), 1u);
    // The pairs keep the order of the Add calls. A boolean is written with a capital, and an entry
    // without a value is sent as the text "null" instead of being left out.
    EXPECT_EQ(vendors->adjustEvents[0].callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "7"}, {"ratio", "0.5"}, {"won", "True"}, {"note", "null"}}));
}

TEST_F(AnalyticsAdapters, AdRevenueWithoutAnAmountIsZeroDollars) {
    Adjust().AdRevenueTracked(std::nullopt, "net", "unit", "place");
    ASSERT_EQ(vendors->adRevenues.size(), 1u);
    const AdjustAdRevenue& r = vendors->adRevenues[0];
    EXPECT_EQ(r.source, "ironsource_sdk");
    EXPECT_EQ(r.revenue, 0.0);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.adRevenueNetwork, "net");
    EXPECT_EQ(r.adRevenuePlacement, "place");
}

TEST_F(AnalyticsAdapters, TheClientIsConfiguredAsTheServiceExpects) {
    settings.adjustAndroidAppToken = "token";
    settings.adjustLogLevel = LogLevel::Warn;
    Adjust().Initialize(*install);
    ASSERT_TRUE(vendors->adjustConfig);
    const AdjustConfig& c = *vendors->adjustConfig;
    EXPECT_EQ(c.appToken, "token");
    // The test leaves the environment setting alone, so this checks what the default settings lead
    // to.
    EXPECT_EQ(c.environment, AdjustEnvironment::Sandbox);
    EXPECT_EQ(c.logLevel, 4);
    EXPECT_TRUE(c.allowSuppressLogLevel && c.sendInBackground && c.eventBufferingEnabled && c.needsCost);
    EXPECT_EQ(c.urlStrategy, "india");
    EXPECT_EQ(c.callbackObjectName, "Adjust");
}

TEST_F(AnalyticsAdapters, SettingsOutOfRangeAreLoggedAndTheWaitStillEnds) {
    settings.adjustEnvironment = static_cast<EnvironmentType>(7);
    settings.adjustLogLevel = static_cast<LogLevel>(-1);
    settings.maxWaitForInstallParameters = 1;
    Engine::LogCapture log;
    Adjust().Initialize(*install);
    // Each of the two cast values gives one error. Set-up still goes on: the client gets a
    // configuration, with log level 1 in place of the bad value.
    EXPECT_EQ(log.Count("out of range", Engine::LogLevel::Error), 2);
    ASSERT_TRUE(vendors->adjustConfig);
    EXPECT_EQ(vendors->adjustConfig->logLevel, 1);
    // A frame is 0.1 s, so 15 frames make 1.5 s and pass the one-second wait.
    Frames(15);
    EXPECT_TRUE(install->canBeSent());
}

TEST_F(AnalyticsAdapters, TheWaitForTheAttributionDropsTheFractionOfItsSeconds) {
    // 2.9 counts as 2 s: after 19 frames (1.9 s) the wait is still on, and after 22 (2.2 s) it is
    // over, although 2.9 s have not passed.
    settings.maxWaitForInstallParameters = 2.9f;
    Adjust().Initialize(*install);
    Frames(19);  // 1.9 s
    EXPECT_FALSE(install->canBeSent());
    Frames(3);
    EXPECT_TRUE(install->canBeSent());
    // The end of the wait only permits sending; the record still says that no attribution came.
    EXPECT_FALSE(install->haveBeenReceived());
}

TEST_F(AnalyticsAdapters, AnAttributionFromTheClientsThreadIsAppliedOnTheMainThread) {
    Adjust().Initialize(*install);
    // The delegate runs on another thread, which is joined before any frame passes. A count of 0
    // at that point shows the update was held, and 1 after two frames shows that it was applied
    // there.
    std::thread client([this] { vendors->adjustConfig->attributionChangedDelegate(Attribution("Instagram Installs", "spring")); });
    client.join();
    EXPECT_EQ(attributions, 0);
    Frames(2);
    EXPECT_EQ(attributions, 1);
    EXPECT_TRUE(install->haveBeenReceived());
    EXPECT_TRUE(install->canBeSent());
    // Two arriving together: the latest is kept and applied next.
    vendors->adjustConfig->attributionChangedDelegate(Attribution("Organic", "summer"));
    vendors->adjustConfig->attributionChangedDelegate(Attribution("Organic", "autumn"));
    Frames(3);
    // The act snapshot follows the newest attribution, while the init snapshot keeps the first one
    // received.
    EXPECT_EQ(install->m_adjustAct.campaign, "autumn");
    EXPECT_EQ(install->m_adjustInit.campaign, "spring");
    // A stored received record needs no wait in the next run.
    auto again = UserDataLoader::Load<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);
    EXPECT_TRUE(again->canBeSent());
}

TEST_F(AnalyticsAdapters, AttributionKeysOfBothSnapshotsAndSimulatedConversionData) {
    AnalyticsDictionary before;
    install->Populate(before);
    EXPECT_TRUE(before.Empty()) << "nothing before an attribution";

    // Only this first attribution has a cost and the campaign "spring", which lets the checks
    // below tell the init values from the act ones.
    install->UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Instagram Installs", "spring", 1.25)));
    install->UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Instagram Installs", "summer")));
    AnalyticsDictionary d;
    install->Populate(d);
    EXPECT_EQ(Text(d, "adjust_campaign_init"), "spring");
    EXPECT_EQ(Text(d, "adjust_campaign_act"), "summer");
    EXPECT_EQ(Text(d, "adjust_costAmount_init"), "1.25");
    EXPECT_EQ(Text(d, "adjust_costCurrency_init"), "EUR");
    // The second attribution has no cost, so the key is left out instead of being sent with empty
    // text.
    EXPECT_EQ(Text(d, "adjust_costType_act"), "<absent>");
    // The simulated conversion keys come from the first attribution: the network goes through the
    // name simplifier, the ad group becomes af_siteid and the creative becomes af_ad.
    EXPECT_EQ(Text(d, "media_source"), "Facebook Ads");
    EXPECT_EQ(Text(d, "campaign"), "spring");
    EXPECT_EQ(Text(d, "af_siteid"), "group");
    EXPECT_EQ(Text(d, "af_ad"), "creative");
    // Position matters too: the init keys lead the dictionary, with the identifier at index 0 and
    // the cost type at index 8.
    EXPECT_EQ(d[0].first, "adjust_adid_init");
    EXPECT_EQ(d[8].first, "adjust_costType_init");
}

TEST(AnalyticsNetworkNames, MediaSourcesOfKnownNetworks) {
    using S = InstallParameters::FromAdjust::NetworkNameSimplifier;
    EXPECT_EQ(S::Simplify("Instagram Installs"), "Facebook Ads");
    // Matching is case-sensitive, and a name that matches nothing comes back unchanged.
    EXPECT_EQ(S::Simplify("instagram installs"), "instagram installs");
    EXPECT_EQ(S::Simplify("Google Ads Video"), "googleadwords_int");
    EXPECT_EQ(S::Simplify("Snapchat Installs"), "snapchat_int");
    EXPECT_EQ(S::Simplify("Twitter Audience Platform"), "Twitter");
    EXPECT_EQ(S::Simplify("Organic"), "Organic");
}

TEST_F(AnalyticsAdapters, StoredConversionDataReplacesTheSimulatedOne) {
    Engine::KeyValueStore::Default().SetString(
        "Analytics_Conversion_Data", R"({"m_keys":["af_status","media_source"],"m_values":["Non-organic","__ANALYTICS_MODULE_NULL_VALUE"]})");
    // The fixture's own record was made before this data was stored, so a new one is created to
    // pick it up.
    auto fresh = UserDataLoader::CreateNew<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);
    fresh->UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Organic", "x")));
    AnalyticsDictionary d;
    fresh->Populate(d);
    EXPECT_EQ(Text(d, "af_status"), "Non-organic");
    // The placeholder text is read back as a key that is present with a missing value, which is
    // not the same as an absent key.
    ASSERT_NE(d.Find("media_source"), nullptr);
    EXPECT_TRUE(IsMissing(*d.Find("media_source")));
    // Stored data replaces the simulated set as a whole: a key it lacks is not filled in from the
    // attribution.
    EXPECT_EQ(Text(d, "af_siteid"), "<absent>");
}

TEST(AnalyticsFirebase, ParameterNameRules) {
    Engine::LogCapture log;
    // 40 characters is the longest accepted name and 41 the shortest one refused for its length.
    EXPECT_TRUE(FirebaseAdapterEnabled::ValidateFirebaseParamName(std::string(40, 'a')));
    EXPECT_FALSE(FirebaseAdapterEnabled::ValidateFirebaseParamName(std::string(41, 'a')));
    EXPECT_EQ(log.Count("doesn't match Firebase Parameters rule!\n - Length has to be between 1 and 40"), 1);
    EXPECT_FALSE(FirebaseAdapterEnabled::ValidateFirebaseParamName(""));
    // The capture keeps adding up: the 41-character name gave the first match and the empty name
    // the second.
    EXPECT_EQ(log.Count("Length has to be between 1 and 40"), 2);
    EXPECT_FALSE(FirebaseAdapterEnabled::ValidateFirebaseParamName("1level"));
    EXPECT_EQ(log.Count("First character (1) must match [a-zA-Z] rule"), 1);
    EXPECT_TRUE(FirebaseAdapterEnabled::ValidateFirebaseParamName("level_2"));
}

TEST(AnalyticsFirebase, TheEnabledAdapterKeepsNamesAndTheDisabledOneWarns) {
    FirebaseAdapterEnabled enabled;
    enabled.TrackEvent("A", AnalyticsDictionary());
    ASSERT_EQ(enabled.eventsToTrack().size(), 1u);
    EXPECT_EQ(enabled.eventsToTrack()[0].eventName, "A");
    Engine::LogCapture log;
    FirebaseAdapterDisabled().TrackEvent("B", AnalyticsDictionary());
    EXPECT_EQ(log.Count("Trying to log events to Firebase, but Firebase is disabled! :: Event: B", Engine::LogLevel::Warning), 1);
}

}  // namespace
