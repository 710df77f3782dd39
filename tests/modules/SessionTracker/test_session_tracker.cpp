/*
 * Runs session tracking against a manual clock and a real event bus, counting the events it posts.
 * Building a tracker puts a helper object in the persistent scene and announces a session; later
 * trackers reuse that helper while it lives. Pauses and resumes reach the helper through the world
 * or straight from a test, and a long enough absence announces another session. The bus has to be
 * registered before a tracker is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Component.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/OnApplicationPaused.h"
#include "Modules/SessionTracker/OnNewSessionStarted.h"
#include "Modules/SessionTracker/SessionTracker.h"

namespace Game {
namespace {

// Delivers a pause notification straight to a component, as a platform might repeat one.
struct PauseNotifier : Engine::Component {
    // Naming the member through PauseNotifier satisfies access control, while the pointer's type
    // belongs to the base that declares it, so it can be applied to a component that is no
    // PauseNotifier. The call still dispatches to the target's override.
    static void Send(Engine::Component& target, bool paused) { (target.*(&PauseNotifier::OnApplicationPause))(paused); }
};

std::vector<Engine::SceneObject*> TrackerObjects(const Engine::Scene& scene) {
    std::vector<Engine::SceneObject*> found;
    for (auto* root : scene.Roots())
        if (root->IsAlive() && root->Name() == "SessionTracker") found.push_back(root);
    return found;
}

class SessionTrackerTest : public ::testing::Test {
protected:
    SessionTrackerTest() {
        Services::Set<IEventBus>(m_bus);
        m_subscriptions.Subscribe<OnNewSessionStarted>(*m_bus, [this](const OnNewSessionStarted&) { ++sessions; });
        m_subscriptions.Subscribe<OnApplicationPaused>(*m_bus, [this](const OnApplicationPaused&) { ++pauses; });
    }
    // The handlers capture this, so they are removed before the fixture's counters go away.
    // Clearing the bus also matters to SessionTrackerWithoutBus, which requires that none is
    // registered.
    ~SessionTrackerTest() override {
        m_subscriptions.Unsubscribe();
        Services::Set<IEventBus>(nullptr);
    }

    SessionTrackerHelper& Helper() {
        auto objects = TrackerObjects(*world.PersistentScene());
        // EXPECT_EQ does not stop the test; at(0) then throws on an empty list instead of reading
        // past its end.
        EXPECT_EQ(objects.size(), 1u);
        return *objects.at(0)->GetComponent<SessionTrackerHelper>();
    }

    // Declared before world because members are initialised in declaration order and world takes
    // this clock.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::World world{clock};
    int sessions = 0;
    int pauses = 0;

private:
    std::shared_ptr<DefaultEventBus> m_bus = std::make_shared<DefaultEventBus>(true);
    Subscriptions m_subscriptions;
};

TEST_F(SessionTrackerTest, FirstTrackerStartsASessionFromAKeptObject) {
    SessionTracker tracker;

    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(pauses, 0);
    auto kept = TrackerObjects(*world.PersistentScene());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0]->GetComponent<SessionTrackerHelper>(), nullptr);
}

TEST_F(SessionTrackerTest, TrackersShareOneHelperWhileItLives) {
    SessionTracker first;
    SessionTracker second;
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(TrackerObjects(*world.PersistentScene()).size(), 1u);

    // Once the shared helper is gone, the next tracker has to make a new one, which raises the
    // session count from 1 to 2.
    Engine::Destroy(TrackerObjects(*world.PersistentScene()).at(0));
    world.RunFrame();
    SessionTracker third;

    EXPECT_EQ(sessions, 2);
    EXPECT_EQ(TrackerObjects(*world.PersistentScene()).size(), 1u);
}

TEST_F(SessionTrackerTest, ResumeStartsASessionOnlyAfterMoreThanFiveMinutes) {
    SessionTracker tracker;
    struct Case {
        double absence;
        // The limit is strict: exactly 300 seconds away adds no session, 300.5 adds one.
        int newSessions;
    } cases[] = {{0.0, 0}, {299.0, 0}, {300.0, 0}, {300.5, 1}, {4000.0, 1}};
    clock->Advance(10.0);
    for (auto& c : cases) {
        // Counters run on across the cases and already include the tracker's own first session, so
        // differences are compared.
        int sessionsBefore = sessions;
        int pausesBefore = pauses;

        world.SetApplicationPaused(true);
        clock->Advance(c.absence);
        world.SetApplicationPaused(false);

        EXPECT_EQ(pauses - pausesBefore, 1) << c.absence;
        EXPECT_EQ(sessions - sessionsBefore, c.newSessions) << c.absence;
        clock->Advance(1.0);
    }
}

TEST_F(SessionTrackerTest, RepeatedNotificationsAreIgnored) {
    SessionTracker tracker;
    SessionTrackerHelper& helper = Helper();

    PauseNotifier::Send(helper, true);
    PauseNotifier::Send(helper, true);
    EXPECT_EQ(pauses, 1);

    // An absence of 1000 seconds is past the limit, so the first resume brings the count to 2; the
    // repeated one must not add a third.
    clock->Advance(1000.0);
    PauseNotifier::Send(helper, false);
    PauseNotifier::Send(helper, false);
    EXPECT_EQ(sessions, 2);

    // A resume with no pause before it.
    PauseNotifier::Send(helper, false);
    EXPECT_EQ(sessions, 2);
    EXPECT_EQ(pauses, 1);
}

// Uses no fixture, because SessionTrackerTest would register a bus.
TEST(SessionTrackerWithoutBus, ConstructionFailsBeforeCreatingAnything) {
    Engine::World world(std::make_shared<Engine::ManualClock>());
    ASSERT_FALSE(Services::Has<IEventBus>());

    EXPECT_THROW(SessionTracker(), std::logic_error);
    EXPECT_TRUE(TrackerObjects(*world.PersistentScene()).empty());
    EXPECT_TRUE(TrackerObjects(*world.ActiveScene()).empty());
}

}  // namespace
}  // namespace Game
