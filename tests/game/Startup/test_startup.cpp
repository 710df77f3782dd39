/*
 * Checks what start-up leaves behind: frame timing, registered services, the order of the logged
 * phases and the step-by-step initialization component. Preloading writes into the process-wide
 * service registry, so the fixture clears it around each test while its world is alive. The frame
 * rate conversion is tested without the fixture because it needs no world.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Game/Startup/InitializationBehaviour.h"
#include "Game/Startup/Preloading.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// The smallest asset type that can be registered as a service and asked for from resources.
struct Probe : Engine::Asset {
    static constexpr std::string_view kTypeName = "Game.Probe";
    template <class V> void VisitFields(V& v) { Asset::VisitFields(v); }
};

void ClearStartupServices() {
    Services::Set<IEventBus>(nullptr);
    Services::Set<IStorage>(nullptr);
    Services::Set<SessionTracker>(nullptr);
    Services::Set<BackButtonListener>(nullptr);
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override { ClearStartupServices(); }
    void TearDown() override { ClearStartupServices(); }
    TestSupport::TestWorld test;
};

}  // namespace

TEST(TargetFrameRate, TruncatesTheRefreshRatio) {
    struct Case { uint32_t num, den; int expected; };
    // The quotient is cut, not rounded: 60000/1001 is about 59.94 and gives 59. A zero
    // denominator, or a quotient too large for an int such as 4294967295, gives INT_MIN.
    for (auto c : {Case{60, 1, 60}, Case{60000, 1001, 59}, Case{120, 1, 120}, Case{59940, 1000, 59},
                   Case{60, 0, INT_MIN}, Case{0, 0, INT_MIN}, Case{4294967295u, 1, INT_MIN}}) {
        EXPECT_EQ(Preloading::TargetFrameRateFor({c.num, c.den}), c.expected) << c.num << "/" << c.den;
    }
}

TEST_F(Startup, RegistersServicesAndLogsPhasesInOrder) {
    Engine::LogCapture log;
    Preloading::BeforeSceneLoad();

    EXPECT_EQ(Engine::Time::FixedDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);  // the headless display is 60/1 Hz
    EXPECT_TRUE(Services::Has<IEventBus>());
    EXPECT_TRUE(Services::Has<IStorage>());
    EXPECT_TRUE(Services::Has<SessionTracker>());
    BackButtonListener* listener = nullptr;
    ASSERT_TRUE(Services::TryGet(listener));

    // The listener lives on a persistent object literally named "TImplementation".
    EXPECT_EQ(listener->Owner()->Name(), "TImplementation");
    EXPECT_EQ(listener->Owner()->OwningScene(), test.World().PersistentScene());

    // The positions in the log give the order of the phases; checking that the first is not
    // negative proves that it was found.
    int early = log.IndexOf("[Startup] InitializeEarly: ");
    int late = log.IndexOf("[Startup] InitializeLate: ");
    int pre = log.IndexOf("[Startup] Preloading: ");
    ASSERT_GE(early, 0);
    EXPECT_LT(early, late);
    EXPECT_LT(late, pre);
    EXPECT_NE(log.Entries()[static_cast<size_t>(late)].message.find("[sync: True]"), std::string::npos);
}

TEST_F(Startup, LoadServiceFromMissingResourceUnregisters) {
    // A service is registered beforehand so that the failed load has something to remove; without
    // it the check would pass even if nothing happened.
    Services::Set<Probe>(std::make_shared<Probe>());
    Preloading::LoadServiceFromResources<Probe>("No/Such/Resource");
    EXPECT_FALSE(Services::Has<Probe>());
}

TEST_F(Startup, CreateComponentServiceRefusesAWrongServiceType) {
    // The virtual destructor makes the type polymorphic, so it can take part in a dynamic cast,
    // which fails because BackButtonListener does not derive from it.
    struct Unrelated { virtual ~Unrelated() = default; };
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_THROW((Preloading::CreateComponentService<Unrelated, BackButtonListener>()), std::bad_cast);
}

TEST_F(Startup, InitializationBehaviourStepsOncePerFrameThenRemovesItself) {
    int steps = 0;
    // The generators use the captures stored in this lambda object, so it must outlive them; a
    // temporary lambda would leave the reference to steps dangling.
    auto seq = [&steps](int count) -> Engine::Generator<int> {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_yield 0;
        }
    };
    auto* object = Engine::SceneObject::Create("Init");
    Engine::Handle<InitializationBehaviour> init = object->AddComponent<InitializationBehaviour>();
    // Two early steps and three late ones: frames 1 and 2 run the early steps, frames 3 to 5 the
    // late ones, and frame 6 finds the late sequence finished and completes.
    init->Init(seq(2), seq(3));
    // Registered here so that the end of the test can see the component take itself out of the
    // services.
    Services::Set<InitializationBehaviour>(Engine::SharedFrom(init.Get()));
    int completed = 0;
    auto sub = init->onInitComplete().Subscribe([&] { ++completed; });

    test.World().RunFrame();
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(init->isEarlyInitialized());
    test.World().RunFrames(2);  // second early step, then early ends and the first late step runs
    EXPECT_TRUE(init->isEarlyInitialized());
    EXPECT_EQ(steps, 3);
    test.World().RunFrames(3);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Services::Has<InitializationBehaviour>());
    EXPECT_FALSE(init);
}
