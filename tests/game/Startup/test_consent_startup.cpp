/*
 * Runs Preloading::BeforeSceneLoad in a test world and follows the consent popup and the analytics
 * start frame by frame. The services, the consent module and the asset cache are shared by the
 * whole process, so the fixture empties them before and after each test. Both tests preload first,
 * then add an event system, and only then tap the accept button. Results are read from the
 * captured log, from the service and from a handle that turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/UI/EventSystem.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Startup/AnalyticsInitialization.h"
#include "Game/Startup/Preloading.h"
#include "Game/Startup/UserConsentService.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"
#include "support/ConsentTaps.h"
#include "support/TestWorld.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

using namespace Game;

namespace {

class ConsentStartup : public ::testing::Test {
protected:
    // The member world is built before this body runs, so it already exists when the types are
    // registered and old services are dropped.
    ConsentStartup() {
        RegisterGameTypes();
        Clear();
    }
    // A destructor body runs before the members are destroyed, so the services are let go while
    // their world still exists.
    ~ConsentStartup() override { Clear(); }
    static void Clear() {
        Services::Set<IEventBus>(nullptr);
        Services::Set<IStorage>(nullptr);
        Services::Set<SessionTracker>(nullptr);
        Services::Set<UserConsentService>(nullptr);
        Services::Set<BackButtonListener>(nullptr);
        Parvenox::UserConsent::UserConsentModule::Reset();
        Engine::Assets::ClearCache();
    }
    // The frame counts below rest on this 0.1 s step: three frames make 0.3 s, short of the 0.5 s
    // delay, and five more make 0.8 s, past it.
    TestSupport::TestWorld test{0.1};
};

TEST_F(ConsentStartup, TheLegalPopupOpensAtOnceAndAnalyticsStartsAfterTheFirstFrames) {
    Engine::LogCapture log;
    Preloading::BeforeSceneLoad();
    EXPECT_TRUE(Services::Has<UserConsentService>());
    Engine::SceneObject* canvas = TestSupport::ConsentCanvas();
    ASSERT_NE(canvas, nullptr) << "the legal popup is up before the first scene loads";
    EXPECT_EQ(canvas->OwningScene(), test.World().PersistentScene());
    EXPECT_LT(log.IndexOf("Legal Terms shown"), log.IndexOf("[Startup] Preloading: "));

    // Held as a handle because the object removes itself later, and the last checks must ask
    // whether it is gone without touching freed memory.
    Engine::Handle<AnalyticsInitialization> initialization;
    for (const auto& object : test.World().PersistentScene()->Roots())
        if (object->Name() == "AnalyticsInitialization") initialization = object->GetComponent<AnalyticsInitialization>();
    ASSERT_TRUE(initialization);

    test.World().RunFrames(3);
    EXPECT_TRUE(log.Contains("[AnalyticsInitialization] Initializing..."));
    EXPECT_FALSE(Parvenox::Analytics::AnalyticsModule::isInitialized()) << "not before 0.5 s";
    test.World().RunFrames(5);
    EXPECT_TRUE(Parvenox::Analytics::AnalyticsModule::isInitialized());
    EXPECT_FALSE(log.Contains("UserConsent: isTrackingAllowed"));

    // Accepting the terms lets the consent flow ask for tracking authorization. (Levels bring
    // the event system that turns taps into clicks.)
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    test.World().RunFrame();
    ASSERT_TRUE(TestSupport::TapConsentButton("AcceptButton"));
    test.World().RunFrames(10);
    EXPECT_EQ(TestSupport::ConsentCanvas(), nullptr);
    EXPECT_TRUE(log.Contains("UserConsent: isTrackingAllowed: True"));

    // The attribution never comes on the desktop: the wait ends by its timeout and the object goes.
    EXPECT_TRUE(initialization);
    // 110 frames of 0.1 s are 11 s, long enough for the wait to time out; a shorter run could end
    // while the object is still waiting.
    test.World().RunFrames(110);
    EXPECT_TRUE(log.Contains("[AnalyticsInitialization] Initialization finished."));
    EXPECT_FALSE(initialization);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

// Levels hold their start while the service reports a popup; every way a popup ends clears it.
TEST_F(ConsentStartup, TheServiceReportsAPopupFromItsOpeningToItsEnd) {
    Preloading::BeforeSceneLoad();
    auto* service = Services::Get<UserConsentService>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->IsShowingPopup()) << "the legal popup of a fresh folder";
    EXPECT_TRUE(UserConsentService::AnyPopupShown());
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    test.World().RunFrame();
    ASSERT_TRUE(TestSupport::TapConsentButton("AcceptButton"));
    test.World().RunFrames(10);
    EXPECT_FALSE(service->IsShowingPopup()) << "accepted";

    // A popup destroyed without an answer still ends.
    Engine::Task<void> ads = Parvenox::UserConsent::UserConsentModule::personalizedAds().ShowPopupAsync();
    // The popup is opened by an asynchronous call, so a frame passes before the service is asked
    // about it.
    test.World().RunFrame();
    EXPECT_TRUE(service->IsShowingPopup());
    Engine::Destroy(TestSupport::ConsentCanvas());
    // The destroyed canvas has to be noticed by the awaiting task, which then completes and lets
    // the service drop its popup state.
    test.World().RunFrames(3);
    EXPECT_TRUE(ads.IsCompleted());
    EXPECT_FALSE(service->IsShowingPopup());

    Services::Set<UserConsentService>(nullptr);
    EXPECT_FALSE(UserConsentService::AnyPopupShown()) << "no service, no popup to wait for";
}

}  // namespace
