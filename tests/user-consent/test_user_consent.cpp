/*
 * Exercises the consent module from the stored answer through the popup and back to the store,
 * together with the advertising identifier and the analytics events. A popup test keeps the task
 * returned by the show call, runs a few frames until the popup is up, presses a button on the
 * component and then runs frames until the task completes. The module keeps what it has read, so
 * tests that change the store, the settings or the identifier provider call Reset or Forget before
 * they read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/UI/Canvas.h"
#include "Engine/World.h"
#include "support/AnalyticsRun.h"
#include "user-consent/Runtime/Scripts/Analytics/UserConsentTracker.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"
#include "user-consent/Samples/Scripts/ConsentPopups.h"

using namespace Parvenox::UserConsent;
using TestSupport::AnalyticsRun;

namespace {

// The keys are spelled out here, so these tests fail if the module starts storing its answers
// under other names.
constexpr const char* kLegalKey = "TOS_AND_PP_1_ACCEPTED";
constexpr const char* kAdsKey = "ALLOW_PERSONALIZED_ADS_1";

class UserConsent : public AnalyticsRun {
protected:
    // Canvases without a live owner are skipped, so one that is already destroyed doesn't count as
    // an open popup. Null means that no consent canvas is up.
    static Engine::SceneObject* ConsentCanvas() {
        for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::All())
            if (canvas->Owner() && canvas->Owner()->IsAlive() && canvas->Owner()->Name() == "User Consent Canvas")
                return canvas->Owner();
        return nullptr;
    }
    // Null while no consent canvas is up, so a caller has to run frames after showing a popup
    // before it uses the result.
    template <class T>
    static T* Popup() {
        Engine::SceneObject* canvas = ConsentCanvas();
        return canvas ? canvas->GetComponentInChildren<T>() : nullptr;
    }
    // Runs frames until the task completes; false when it doesn't within `limit` frames.
    template <class TTask>
    bool RunUntil(const TTask& task, int limit = 60) {
        // A task that is already complete costs no frame, and one that completes in the last
        // allowed frame still counts.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) Frame();
        return task.IsCompleted();
    }
    static Engine::KeyValueStore& Store() { return Engine::KeyValueStore::Default(); }
};

TEST_F(UserConsent, AFreshInstallReadsDefaultsWithoutWritingAndCachesWhatItRead) {
    // The two defaults differ: with nothing stored, the legal terms count as not accepted and
    // personalized ads as allowed.
    EXPECT_FALSE(UserConsentModule::legalTerms().consent());
    EXPECT_TRUE(UserConsentModule::personalizedAds().consent());
    EXPECT_FALSE(Store().HasKey(kLegalKey));
    EXPECT_FALSE(Store().HasKey(kAdsKey));
    // Reads are served from the cache, so a later write by someone else isn't seen.
    Store().SetInt(kLegalKey, 1);
    EXPECT_FALSE(UserConsentModule::legalTerms().consent());
}

TEST_F(UserConsent, OnlyAStoredOneCountsAsConsent) {
    // 2 and -1 are in the list because a plain test for non-zero would take them for consent.
    for (int stored : {0, 1, 2, -1}) {
        SCOPED_TRACE(stored);
        Store().SetInt(kAdsKey, stored);
        // Without the reset, the later turns would read the answer cached by the first one.
        UserConsentModule::Reset();
        EXPECT_EQ(UserConsentModule::personalizedAds().consent(), stored == 1);
    }
}

TEST_F(UserConsent, AcceptingTheLegalTermsIsStoredDurablyAtTheTapAndClosesAfterTheAnimation) {
    LegalTerms& legal = UserConsentModule::legalTerms();
    int opened = 0, closed = 0;
    auto onOpen = legal.onOpen.Subscribe([&] { ++opened; });
    auto onClose = legal.onClose.Subscribe([&] { ++closed; });
    Engine::Task<void> shown = legal.ShowPopupAsync();
    Frames(5);
    // A handle rather than a raw pointer, because the popup's object goes away during the test.
    Engine::Handle<LegalTermsPopup> popup(Popup<LegalTermsPopup>());
    ASSERT_TRUE(popup);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(popup->consent(), EConsent::DENY) << "the answer before any press";

    popup->OnAcceptButtonPressed();
    // Already on disk: a run killed now reads the terms as accepted.
    Engine::KeyValueStore reread(Store().FilePath());
    // The second store reads the file for itself, so an answer held only in the first store's
    // memory would show up as -1.
    EXPECT_EQ(reread.GetInt(kLegalKey, -1), 1);
    Frame();
    EXPECT_FALSE(shown.IsCompleted()) << "the popup waits for its closing animation";
    EXPECT_FALSE(popup->IsClosed());
    ASSERT_TRUE(RunUntil(shown));
    // The canvas is looked for one frame after the task completes, which leaves time for its
    // removal.
    Frame();
    EXPECT_EQ(ConsentCanvas(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(legal.consent());

    // Once accepted, no popup; after a reset it is asked again.
    Engine::Task<void> again = legal.ShowPopupAsync();
    // An accepted answer completes the task inside the call, with no frame run and no canvas
    // created.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(ConsentCanvas(), nullptr);
    // Clears the stored acceptance, so that the next call has to open the popup and wait for an
    // answer.
    legal.ResetConsent();
    Engine::Task<void> afterReset = legal.ShowPopupAsync();
    Frame();
    EXPECT_FALSE(afterReset.IsCompleted());
    EXPECT_NE(Popup<LegalTermsPopup>(), nullptr);
}

TEST_F(UserConsent, TheAnswerHeldWhenTheClosingRunEndsCountsAndCancelStoresNothing) {
    Engine::LogCapture log;
    PersonalizedAds& ads = UserConsentModule::personalizedAds();
    Engine::Task<void> shown = ads.ShowPopupAsync();
    Frames(5);
    // Kept past the canvas, to read the answer.
    Engine::Handle<PersonalizedAdsPopup> popup(Popup<PersonalizedAdsPopup>());
    ASSERT_TRUE(popup);
    // Deny starts the closing animation, and Cancel arrives one frame later while it still runs.
    // The later press replaces the earlier answer, so nothing is written and ads keep their
    // default of allowed.
    popup->OnDenyButtonPressed();
    Frame();
    popup->OnCancelButtonPressed();
    ASSERT_TRUE(RunUntil(shown));
    EXPECT_EQ(popup->consent(), EConsent::CANCEL);
    EXPECT_FALSE(Store().HasKey(kAdsKey));
    EXPECT_TRUE(ads.consent());
    EXPECT_TRUE(log.Contains("Personalized Ads button pressed: CANCEL"));
    // Without the analytics module the tracker's two events are refused by name.
    EXPECT_EQ(log.Count("Caused by: UserConsentTracker", Engine::LogLevel::Error), 2);
}

TEST_F(UserConsent, DenyingStoresZero) {
    Engine::Task<void> shown = UserConsentModule::personalizedAds().ShowPopupAsync();
    Frames(5);
    Popup<PersonalizedAdsPopup>()->OnDenyButtonPressed();
    ASSERT_TRUE(RunUntil(shown));
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(Store().GetInt(kAdsKey, -1), 0);
    EXPECT_FALSE(UserConsentModule::personalizedAds().consent());
}

TEST_F(UserConsent, APopupDestroyedBeforeItClosesAnswersCancel) {
    LegalTerms& legal = UserConsentModule::legalTerms();
    int closed = 0;
    auto onClose = legal.onClose.Subscribe([&] { ++closed; });
    Engine::Task<EConsent> shown = legal.ShowPopupWithResult();
    Frames(2);
    ASSERT_NE(ConsentCanvas(), nullptr);
    // Nobody presses a button here. The task still has to complete, or whoever awaits the popup
    // would wait forever, and onClose still fires once.
    Engine::Destroy(ConsentCanvas());
    ASSERT_TRUE(RunUntil(shown));
    EXPECT_EQ(shown.Result(), EConsent::CANCEL);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Store().HasKey(kLegalKey));
}

TEST_F(UserConsent, ASecondEndEventDoesNotThrowAndTheFirstAnswerStands) {
    Engine::Task<EConsent> shown = UserConsentModule::personalizedAds().ShowPopupWithResult();
    Frames(5);
    Engine::Handle<PersonalizedAdsPopup> popup(Popup<PersonalizedAdsPopup>());
    popup->OnAcceptButtonPressed();
    ASSERT_TRUE(RunUntil(shown));
    // The task already has its result, so a repeated end event must neither complete it again nor
    // change the answer.
    EXPECT_NO_THROW(popup->OnAnimationEnded());
    EXPECT_EQ(popup->consent(), EConsent::ACCEPT);
    // The end event of the opening run is ignored.
    Engine::Task<EConsent> next = UserConsentModule::personalizedAds().ShowPopupWithResult();
    Frames(5);
    // No button has been pressed yet, so this end event must leave the popup open and its task
    // pending.
    Popup<PersonalizedAdsPopup>()->OnAnimationEnded();
    Frame();
    EXPECT_FALSE(next.IsCompleted());
}

TEST_F(UserConsent, WithoutTheSettingsAssetDefaultsHoldAndAFailedPopupStillCloses) {
    // The test's data folder holds no settings asset, so loading it from there fails. Forget then
    // makes the module load its settings again instead of using those it has.
    Engine::Assets::SetRoot(m_world->DataDir());
    Forget();
    Engine::LogCapture log;
    EXPECT_FALSE(UserConsentModule::legalTerms().consent());
    EXPECT_TRUE(UserConsentModule::personalizedAds().consent());
    EXPECT_TRUE(log.Contains("User Consent/Settings"));
    int closed = 0;
    auto onClose = UserConsentModule::legalTerms().onClose.Subscribe([&] { ++closed; });
    Engine::Task<void> shown = UserConsentModule::legalTerms().ShowPopupAsync();
    // The real assets are back before any frame runs, yet the call already under way still ends in
    // its error.
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    ASSERT_TRUE(RunUntil(shown));
    // A failed task also counts as completed, which is why RunUntil succeeds; the exception comes
    // out only when the result is read.
    EXPECT_THROW(shown.Result(), std::runtime_error);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ConsentCanvas(), nullptr);
}

TEST_F(UserConsent, TheConsentTrackerAddsTheAdsChoiceAndTheTrackingPermission) {
    adId->limitAdTracking = true;
    // The provider's flag is changed first, so that the module picks it up when it starts afresh.
    Forget();
    Parvenox::Analytics::AnalyticsDictionary data;
    UserConsentUserData().Populate(data);
    ASSERT_EQ(data.Count(), 2u);
    EXPECT_EQ(data[0].first, "ads_personalized");
    EXPECT_EQ(std::get<bool>(data[0].second), true);
    EXPECT_EQ(data[1].first, "isLAT");
    EXPECT_EQ(std::get<bool>(data[1].second), false) << "carries tracking-allowed, which limit-ad-tracking turns off";
    EXPECT_EQ(UserConsentUserData().ToJson(), R"({"playerPrefsKey":""})");
}

TEST_F(UserConsent, PopupEventsReachTheAnalyticsModule) {
    ASSERT_TRUE(Start(300).IsCompleted());
    Frames(3);
    // Drops the events sent during the start, so that the popup's two events sit at positions 0
    // and 1.
    vendors->events.clear();
    Engine::Task<void> shown = UserConsentModule::personalizedAds().ShowPopupAsync();
    Frames(5);
    Popup<PersonalizedAdsPopup>()->OnCancelButtonPressed();
    ASSERT_TRUE(RunUntil(shown));
    ASSERT_EQ(vendors->Names(),
              (std::vector<std::string>{"AMPLITUDE POPUP_SCREEN_SHOWN", "AMPLITUDE POPUP_SCREEN_CLICKED"}));
    const auto& clicked = vendors->events[1].eventData;
    // The fields are read by position, so changing their order in the event breaks these checks as
    // well.
    ASSERT_EQ(clicked.Count(), 3u);
    EXPECT_EQ(std::get<std::string>(clicked[0].second), "personalized_ads");
    EXPECT_EQ(std::get<int>(clicked[1].second), 0);
    EXPECT_EQ(std::get<std::string>(clicked[2].second), "cancel");
}

// Advertising identifier.

TEST_F(UserConsent, AStoredInvalidOrBlankIdentifierIsReplacedByAFreshOne) {
    for (const char* stored : {"00000000-0000-0000-0000-000000000000", "   ", ""}) {
        SCOPED_TRACE(stored);
        Store().SetString("CACHED ADVERTISING IDENTIFIER", stored);
        // The module isn't reset between turns, so each call has to look at the stored value again
        // and write the device's identifier over it.
        Engine::Task<std::string> id = UserConsentModule::advertisingIdentifier().GetAsync();
        ASSERT_TRUE(RunUntil(id));
        EXPECT_EQ(id.Result(), adId->id);
        EXPECT_EQ(Store().GetString("CACHED ADVERTISING IDENTIFIER"), adId->id);
    }
}

TEST_F(UserConsent, AStoredValidIdentifierWinsOverTheDevice) {
    Store().SetString("CACHED ADVERTISING IDENTIFIER", "11111111-2222-3333-4444-555555555555");
    Engine::Task<std::string> id = UserConsentModule::advertisingIdentifier().GetAsync();
    ASSERT_TRUE(RunUntil(id));
    // A valid stored value is returned as it is, without being replaced by the one the device
    // reports.
    EXPECT_EQ(id.Result(), "11111111-2222-3333-4444-555555555555");
}

TEST_F(UserConsent, LimitAdTrackingForbidsTrackingButTheIdentifierIsStillRead) {
    adId->limitAdTracking = true;
    Forget();
    // Permission and identifier are separate answers: the limit turns off the first, while
    // GetAsync still returns the second.
    EXPECT_FALSE(UserConsentModule::advertisingIdentifier().isTrackingAllowed());
    Engine::Task<std::string> id = UserConsentModule::advertisingIdentifier().GetAsync();
    ASSERT_TRUE(RunUntil(id));
    EXPECT_EQ(id.Result(), adId->id);
}

TEST_F(UserConsent, AFailingProviderForbidsTrackingAndIsAskedAgainNextRun) {
    adId->fail = true;
    Forget();
    Engine::LogCapture log;
    AAdvertisingIdentifier& provider = UserConsentModule::advertisingIdentifier();
    EXPECT_FALSE(provider.isTrackingAllowed());
    EXPECT_TRUE(log.Contains("Failed to get advertising identifier"));
    Engine::Task<std::string> id = provider.GetAsync();
    ASSERT_TRUE(RunUntil(id));
    // A provider failure doesn't fail the task; it completes with the INVALID value, which callers
    // have to check for.
    EXPECT_EQ(id.Result(), AAdvertisingIdentifier::INVALID);
    adId->fail = false;
    Forget();
    // Counted after Forget, so the difference below covers only what this lookup asks of the
    // provider.
    const int before = adId->queries;
    Engine::Task<std::string> next = UserConsentModule::advertisingIdentifier().GetAsync();
    ASSERT_TRUE(RunUntil(next));
    EXPECT_EQ(next.Result(), adId->id);
    EXPECT_EQ(adId->queries, before + 1);
    EXPECT_TRUE(UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

TEST_F(UserConsent, TheDesktopProviderKeepsOneRandomIdentifierInTheDataFolder) {
    DesktopAdvertisingIdClient client;
    const std::string first = client.GetId();
    EXPECT_TRUE(AAdvertisingIdentifier::IsValid(first));
    // A second client object returns the same value, so the identifier lives in the file and not
    // in the client.
    EXPECT_EQ(DesktopAdvertisingIdClient().GetId(), first);
    EXPECT_FALSE(client.IsLimitAdTrackingEnabled());
    EXPECT_TRUE(std::filesystem::exists(m_world->DataDir() + "/advertising_id"));
}

}  // namespace
