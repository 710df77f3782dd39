/*
 * Plays Level1 at 60 frames a second and checks robots, waves, base health, money and the stored
 * progress record against worked-out values. OpenLevel1 creates the world and must come before
 * anything that calls World(). Step then runs one frame and lists new robots, while event handlers
 * note wave starts and arrivals during that frame. The fixture keeps these notes in its members,
 * and the test compares them with the expected timetable once no enemy is left.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Game/Startup/Preloading.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// Put on the kill zone: notes the name of everything its trigger reports.
class KillZoneProbe : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Test.KillZoneProbe";
    // Names are copied, since the robots are gone by the time the test reads them.
    std::vector<std::string> entered;

    template <class V>
    void VisitFields(V&) {}

protected:
    void OnTriggerBegin(Engine::Collider& other) override { entered.push_back(other.Owner()->Name()); }
};

void ClearServices() {
    Services::Set<IEventBus>(nullptr);
    Services::Set<IStorage>(nullptr);
    Services::Set<SessionTracker>(nullptr);
    Services::Set<BackButtonListener>(nullptr);
    Services::Set<LevelsConfig>(nullptr);
}

// Depth first: a child is compared before its own children, and the first match wins. The starting
// transform itself is not compared, and null means no match.
Engine::SceneObject* FindInChildren(Engine::Transform& t, const std::string& name) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject* child = t.Child(i)->Owner();
        if (child->Name() == name) return child;
        if (auto* found = FindInChildren(child->GetTransform(), name)) return found;
    }
    return nullptr;
}

// FindInChildren skips the object it starts from, so each root's own name is compared here first.
Engine::SceneObject* FindInScene(Engine::Scene& scene, const std::string& name) {
    for (Engine::SceneObject* root : scene.Roots()) {
        if (root->Name() == name) return root;
        if (auto* found = FindInChildren(root->GetTransform(), name)) return found;
    }
    return nullptr;
}

struct Robot {
    std::string name;
    // Turns false when the robot is destroyed, while the other fields stay readable for the final
    // checks.
    Engine::Handle<Engine::SceneObject> object;
    double spawnedAt = 0;
    // Read from BelongsToWave when the robot is first seen.
    int wave = 0;
    bool arrived = false;
};

class Level1Play : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        // Services, tracked objects and templates live outside the world, so remains of an earlier
        // test would otherwise be found by this one.
        ClearServices();
        ObjectTracker::Clear();
        RegisterGameTypes();
        Engine::ClearTemplateCache();
    }
    void TearDown() override {
        // The handlers use this fixture and its world, and they are attached to the bus and to the
        // base's Health. They are released first, while all of these still exist; then the world
        // goes, and the global state is cleared last.
        m_busSubscriptions.Unsubscribe();
        m_baseDamaged.Reset();
        m_test.reset();
        ClearServices();
        ObjectTracker::Clear();
        Engine::ClearTemplateCache();
    }

    // Opens Level1 as the start-up scene does, for level 1; answers the scaled time of its first frame.
    double OpenLevel1() {
        m_test = std::make_unique<TestSupport::TestWorld>(kFrame);
        // Needs the world above, and registers the services, among them the event bus, that the
        // level and the test use.
        Preloading::BeforeSceneLoad();
        auto settings = std::make_shared<GameplaySceneSettings>();
        settings->levelNumber = 1;
        Scenes::SwitchTo<GameplaySceneController>(settings, "Level1");
        // The switch takes several frames. The level counts as open once its controller is
        // tracked, and 30 frames without one fail the check below.
        for (int i = 0; i < 30 && !ObjectTracker::GetAny<GameplaySceneController>(); ++i) World().RunFrame();
        EXPECT_NE(ObjectTracker::GetAny<GameplaySceneController>(), nullptr) << "Level1 did not open";
        // The test measures its times from this value, so the frames spent on loading do not
        // matter.
        return World().ScaledTime();
    }

    Engine::World& World() { return m_test->World(); }

    // One frame; names the robots that appeared in it.
    void Step() {
        World().RunFrame();
        // Spawned robots are children of their spawner. Looking through them after each frame
        // dates a robot to the frame in which it appeared.
        for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) {
            Engine::Transform& t = spawner->GetTransform();
            for (int i = 0; i < t.ChildCount(); ++i) {
                Engine::SceneObject* object = t.Child(i)->Owner();
                // A name that begins with "Robot#" marks a robot already listed; renaming is what
                // keeps it from being added twice.
                if (object->Name().rfind("Robot#", 0) == 0) continue;
                // The number is the index in m_robots, so the fifth robot becomes Robot#4. Unique
                // names let the kill zone's list be matched to robots.
                object->SetName("Robot#" + std::to_string(m_robots.size()));
                m_robots.push_back({object->Name(), Engine::Handle<Engine::SceneObject>(object), World().ScaledTime(),
                                    object->GetComponent<BelongsToWave>()->waveNumber});
            }
        }
    }
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many.
    void StepUntil(double time) {
        while (World().ScaledTime() < time - 1e-9) Step();
    }

    // Marks the robot whose arrival is damaging the base right now.
    void NoteArrival() {
        // Called from the base's damage event, so the robot that caused the hit still exists and
        // can be asked whether it has arrived.
        int marked = 0;
        for (Robot& robot : m_robots) {
            // Skips robots counted at an earlier hit and those already destroyed, so each arrival
            // is marked once.
            if (robot.arrived || !robot.object) continue;
            auto* agent = robot.object->GetComponent<PhysicsPathfindingSoldier>();
            if (agent && agent->HasReachedDestination()) {
                robot.arrived = true;
                ++marked;
            }
        }
        // Zero would mean damage from something other than an arrival, two that a hit cannot be
        // matched to one robot.
        EXPECT_EQ(marked, 1) << "one arriving robot per hit on the base";
    }

    std::unique_ptr<TestSupport::TestWorld> m_test;
    std::vector<Robot> m_robots;
    std::vector<double> m_waveStarts;
    Subscriptions m_busSubscriptions;
    Engine::EventSubscription m_baseDamaged;
};

TEST_F(Level1Play, WavesWalkToTheBaseAndTheRecordFollows) {
    // Capturing starts before the level opens, so the error checks at the end cover start-up and
    // loading too.
    Engine::LogCapture log;
    const double t0 = OpenLevel1();
    Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Name(), "Level1");

    m_busSubscriptions.Subscribe<EnemySpawner::OnNewWaveStarted>(
        *Services::Get<IEventBus>(),
        [this](const EnemySpawner::OnNewWaveStarted&) { m_waveStarts.push_back(World().ScaledTime()); });
    Engine::SceneObject* killZone = FindInScene(*scene, "KillZone");
    ASSERT_NE(killZone, nullptr);
    // Added before the first spawn at 2 s, so no fall can be missed.
    auto* probe = killZone->AddComponent<KillZoneProbe>();
    ASSERT_EQ(ObjectTracker::Count<Goal>(), 1);
    Health* base = ObjectTracker::GetAny<Goal>()->GetHealth();
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->Current(), 100.0f);
    m_baseDamaged = base->onDamaged.Subscribe([this](float) { NoteArrival(); });
    Currency* currency = ObjectTracker::GetAny<Currency>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->CurrentMoney(), 20);
    EnemySpawner* spawner = ObjectTracker::GetAny<EnemySpawner>();
    ASSERT_NE(spawner, nullptr);

    // The second robot of wave 2 is knocked off the terrace, as an attack would.
    StepUntil(t0 + 17.5);
    // By 17.5 s robots have appeared at 2, 3.5, 5, 15 and 16.5 s; the next one is due at 18 s.
    ASSERT_EQ(m_robots.size(), 5u);
    Robot& knocked = m_robots[4];
    ASSERT_TRUE(knocked.object);
    knocked.object->GetComponent<Engine::RigidBody>()->AddForce({-14.0f, 3.0f, 0.0f}, Engine::ForceMode::VelocityChange);

    StepUntil(t0 + 30.0);
    // 100 - 3 * 5 = 85. The robots of wave 2 are still on their way at this time.
    EXPECT_FLOAT_EQ(base->Current(), 85.0f) << "the three robots of wave 1 hit the base, 5 each";
    spawner->StopSpawner();  // the play ends with the first robot of wave 3

    // Everything still walking finishes.
    for (int i = 0; i < 60 * 40 && ObjectTracker::Count<Enemy>() > 0; ++i) Step();

    // Spawn times: 2 s after the start, then each unit's delay, 10 s between waves.
    const double expected[] = {2.0, 3.5, 5.0, 15.0, 16.5, 18.0, 19.5, 29.5};
    // Runs parallel to the spawn times: three robots in wave 1, four in wave 2, and one of wave 3
    // before the spawner was stopped. The pauses show in the times: 5 + 10 = 15 and 19.5 + 10 =
    // 29.5.
    const int waves[] = {1, 1, 1, 2, 2, 2, 2, 3};
    ASSERT_EQ(m_robots.size(), std::size(expected));
    for (size_t i = 0; i < m_robots.size(); ++i) {
        SCOPED_TRACE(m_robots[i].name);
        // 2.5 frames are about 0.04 s, room for events that fall between two frames.
        EXPECT_NEAR(m_robots[i].spawnedAt - t0, expected[i], 2.5 * kFrame);
        EXPECT_EQ(m_robots[i].wave, waves[i]);
    }
    ASSERT_EQ(m_waveStarts.size(), 3u);
    // A wave starts together with its first robot, so these times repeat entries 0, 3 and 7 of the
    // spawn list.
    EXPECT_NEAR(m_waveStarts[0] - t0, 2.0, 2.5 * kFrame);
    EXPECT_NEAR(m_waveStarts[1] - t0, 15.0, 2.5 * kFrame);
    EXPECT_NEAR(m_waveStarts[2] - t0, 29.5, 2.5 * kFrame);

    // Every robot either reached the base or fell into the kill zone, never both.
    for (const Robot& robot : m_robots) {
        SCOPED_TRACE(robot.name);
        EXPECT_FALSE(robot.object) << "still in the level";
        const int fell = static_cast<int>(std::count(probe->entered.begin(), probe->entered.end(), robot.name));
        EXPECT_EQ(robot.arrived ? 1 : 0, robot.name == knocked.name ? 0 : 1);
        EXPECT_EQ(fell, robot.name == knocked.name ? 1 : 0);
    }
    EXPECT_EQ(probe->entered.size(), 1u);
    EXPECT_EQ(ObjectTracker::Count<Enemy>(), 0);
    // Eight robots came and one fell, which leaves 100 - 7 * 5 = 65.
    EXPECT_FLOAT_EQ(base->Current(), 65.0f) << "seven arrivals of 5";
    EXPECT_EQ(currency->CurrentMoney(), 25) << "the fall killed a 5-point robot, which pays 5";

    // The record as stored: level 1, the lowest wave alive at wave 3's start, the money.
    const std::string key = "Game.GameProgressData_storage_$^";
    // Without a stored record the text is "{}", so value() answers -1 and the checks fail plainly
    // instead of the parser throwing.
    const auto stored = nlohmann::json::parse(Engine::KeyValueStore::Default().GetString(key, "{}"));
    EXPECT_EQ(stored.value("levelNumber", -1), 1);
    EXPECT_EQ(stored.value("levelWaveNumber", -1), 2);
    EXPECT_EQ(stored.value("levelCurrency", -1), 25);
    EXPECT_EQ(stored["towersGameplay"], nlohmann::json::array());
    EXPECT_EQ(stored["towersPanel"], nlohmann::json::array());
    EXPECT_GT(stored.value("timestampSeconds", 0LL), 1'600'000'000LL);

    // The empty text does not narrow the search, so any error logged during the play fails the
    // test.
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

}  // namespace
