#include <algorithm>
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
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Environment/MovingPlatform.h"
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector3;

namespace {

constexpr double kWaveFrame = 1.0 / 60.0;
constexpr double kPlayFrame = 1.0 / 30.0;
constexpr int kSettle = 30;  // one second at kPlayFrame: past every tap cooldown

float DistanceXZ(const Vector3& a, const Vector3& b) { return glm::length(Engine::Vector2(a.x - b.x, a.z - b.z)); }

// Put on the kill zone: notes the name of everything its trigger reports.
class KillZoneProbe : public Engine::Component {
public:
    std::vector<std::string> entered;

    template <class V>
    void VisitFields(V&) {}

protected:
    void OnTriggerBegin(Engine::Collider& other) override { entered.push_back(other.Owner()->Name()); }
};

// Level1 played through the fixture: every robot is named "Robot#<n>" the frame it appears and
// followed until it goes.
class Level1Play : public TestSupport::LevelPlay {
protected:
    // The bridge's centre and the corner of the long way round it.
    const Vector3 kBridge{2.5f, 0.0f, 3.25f};
    const Vector3 kLongWayCorner{-2.5f, 0.0f, 1.0f};

    struct Robot {
        std::string name;
        Engine::Handle<Engine::SceneObject> object;
        double appearedAt = 0;
        int wave = 0;
        bool arrived = false;
        bool afterTurn = false;
        bool crossedBridge = false;
        bool tookLongWay = false;
    };

    void TearDown() override {
        m_busSubscriptions.Unsubscribe();
        m_baseDamaged.Reset();
        LevelPlay::TearDown();
    }

    void Frame() override {
        LevelPlay::Frame();
        for (Enemy* enemy : ObjectTracker::Get<Enemy>()) {
            Engine::SceneObject* object = enemy->Owner();
            auto it = std::find_if(m_robots.begin(), m_robots.end(),
                                   [&](const Robot& r) { return r.object.Get() == object; });
            if (it == m_robots.end()) {
                object->SetName("Robot#" + std::to_string(m_robots.size()));
                auto* wave = object->GetComponent<BelongsToWave>();
                m_robots.push_back({object->Name(), Engine::Handle<Engine::SceneObject>(object), World().ScaledTime(),
                                    wave ? wave->waveNumber : 0});
                m_robots.back().afterTurn = m_turned;
                it = m_robots.end() - 1;
            }
            const Vector3 p = object->GetTransform().Position();
            if (DistanceXZ(p, kBridge) < 0.6f) (m_turned ? it->crossedBridge : m_bridgeUsedBeforeTurn) = true;
            if (DistanceXZ(p, kLongWayCorner) < 0.8f) it->tookLongWay = true;
        }
    }
    void FramesUntil(double time) {
        while (World().ScaledTime() < time - 1e-9) Frame();
    }

    // Marks the robot whose arrival is damaging the base right now.
    void NoteArrival() {
        int marked = 0;
        for (Robot& robot : m_robots) {
            if (robot.arrived || !robot.object) continue;
            auto* agent = robot.object->GetComponent<PhysicsPathfindingSoldier>();
            if (agent && agent->HasReachedDestination()) {
                robot.arrived = true;
                ++marked;
            }
        }
        EXPECT_EQ(marked, 1) << "one arriving robot per hit on the base";
    }

    TowerSlotButton* Site(int index) {
        return Spawned("BuildSite" + std::to_string(index))->GetComponent<TowerSlotButton>();
    }

    // Taps the plate, then the tower's buy button in the shop; checks the price was paid.
    void BuildBasicOn(TowerSlotButton* site) {
        auto* shop = ObjectTracker::GetAny<TowersScreen>();
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->IsOpen());
        TapAt(WorldPixel(site->GetTransform().Position()), kSettle);
        ASSERT_TRUE(shop->IsOpen()) << "a tap on an empty plate opens the shop";
        Engine::SceneObject* offer = FindChild(shop->Owner(), "PlateBasic");
        ASSERT_NE(offer, nullptr);
        const int price = offer->GetComponent<TowerPlate>()->TowerPrice();
        auto* currency = ObjectTracker::GetAny<Currency>();
        const int before = currency->CurrentMoney();
        ASSERT_GE(before, price);
        TapAt(UiPixel(FindChild(offer, "BuyButton")), 0);
        for (int i = 0; i < 5 && !site->HasTower(); ++i) Frame();
        ASSERT_TRUE(site->HasTower());
        EXPECT_EQ(currency->CurrentMoney(), before - price) << "the tower's price was paid";
        EXPECT_FALSE(shop->IsOpen());
        EXPECT_EQ(site->CurrentTower()->GetTowerConfig()->type, TowerType::Basic);
        m_spent += price;
        for (int i = 0; i < kSettle; ++i) Frame();
    }

    int NextBasicPrice() {
        auto* shop = ObjectTracker::GetAny<TowersScreen>();
        return FindChild(shop->Owner(), "PlateBasic")->GetComponent<TowerPlate>()->TowerPrice();
    }

    std::vector<Robot> m_robots;
    std::vector<double> m_waveStarts;
    Subscriptions m_busSubscriptions;
    Engine::EventSubscription m_baseDamaged;
    bool m_turned = false;
    bool m_bridgeUsedBeforeTurn = false;
    int m_spent = 0;
};

TEST_F(Level1Play, WavesWalkToTheBaseAndTheRecordFollows) {
    Engine::LogCapture log;
    const double t0 = Open("Level1", 1, kWaveFrame, 0);
    Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Name(), "Level1");

    m_busSubscriptions.Subscribe<EnemySpawner::OnNewWaveStarted>(
        *Services::Get<IEventBus>(),
        [this](const EnemySpawner::OnNewWaveStarted&) { m_waveStarts.push_back(World().ScaledTime()); });
    Engine::SceneObject* killZone = Find("KillZone");
    ASSERT_NE(killZone, nullptr);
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
    FramesUntil(t0 + 17.5);
    ASSERT_EQ(m_robots.size(), 5u);
    Robot& knocked = m_robots[4];
    ASSERT_TRUE(knocked.object);
    knocked.object->GetComponent<Engine::RigidBody>()->AddForce({-14.0f, 3.0f, 0.0f}, Engine::ForceMode::VelocityChange);

    FramesUntil(t0 + 30.0);
    EXPECT_FLOAT_EQ(base->Current(), 85.0f) << "the three robots of wave 1 hit the base, 5 each";
    spawner->StopSpawner();  // the play ends with the first robot of wave 3

    // Everything still walking finishes.
    for (int i = 0; i < 60 * 40 && ObjectTracker::Count<Enemy>() > 0; ++i) Frame();

    // Spawn times: 2 s after the start, then each unit's delay, 10 s between waves.
    const double expected[] = {2.0, 3.5, 5.0, 15.0, 16.5, 18.0, 19.5, 29.5};
    const int waves[] = {1, 1, 1, 2, 2, 2, 2, 3};
    ASSERT_EQ(m_robots.size(), std::size(expected));
    for (size_t i = 0; i < m_robots.size(); ++i) {
        SCOPED_TRACE(m_robots[i].name);
        EXPECT_NEAR(m_robots[i].appearedAt - t0, expected[i], 2.5 * kWaveFrame);
        EXPECT_EQ(m_robots[i].wave, waves[i]);
    }
    ASSERT_EQ(m_waveStarts.size(), 3u);
    EXPECT_NEAR(m_waveStarts[0] - t0, 2.0, 2.5 * kWaveFrame);
    EXPECT_NEAR(m_waveStarts[1] - t0, 15.0, 2.5 * kWaveFrame);
    EXPECT_NEAR(m_waveStarts[2] - t0, 29.5, 2.5 * kWaveFrame);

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
    EXPECT_FLOAT_EQ(base->Current(), 65.0f) << "seven arrivals of 5";
    EXPECT_EQ(currency->CurrentMoney(), 25) << "the fall killed a 5-point robot, which pays 5";

    // The record as stored: level 1, the lowest wave alive at wave 3's start, the money.
    const std::string key = "Game.GameProgressData_storage_$^";
    const auto stored = nlohmann::json::parse(Engine::KeyValueStore::Default().GetString(key, "{}"));
    EXPECT_EQ(stored.value("levelNumber", -1), 1);
    EXPECT_EQ(stored.value("levelWaveNumber", -1), 2);
    EXPECT_EQ(stored.value("levelCurrency", -1), 25);
    EXPECT_EQ(stored["towersGameplay"], nlohmann::json::array());
    // The card panel's five slots, all empty (level 0 and kind 0 are left out).
    EXPECT_EQ(stored["towersPanel"], nlohmann::json::parse("[{},{},{},{},{}]"));
    EXPECT_GT(stored.value("timestampSeconds", 0LL), 1'600'000'000LL);

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

TEST_F(Level1Play, BuildTurnTheBridgeWinAndMoveOnToLevel2) {
    Engine::LogCapture log;
    const double t0 = Open("Level1", 2, kPlayFrame);  // level 1 is the tutorial
    auto* currency = ObjectTracker::GetAny<Currency>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->CurrentMoney(), 20);
    Health* base = ObjectTracker::GetAny<Goal>()->GetHealth();
    auto* won = ObjectTracker::GetAny<GameWonScreen>();
    ASSERT_NE(won, nullptr);
    auto* bridge = Spawned("RotatingBridge")->GetComponent<RotatingPlatform>();
    ASSERT_NE(bridge, nullptr);

    // Wave 1 walks the long way round the closed bridge.
    while (World().ScaledTime() < t0 + 20.0 &&
           std::none_of(m_robots.begin(), m_robots.end(), [](const Robot& r) { return r.tookLongWay; }))
        Frame();

    // The first tower beside the column down from the terrace, paid from the starting money; then
    // the bridge is turned before wave 2 comes down.
    BuildBasicOn(Site(1));
    EXPECT_EQ(ObjectTracker::Count<Tower>(), 1);
    EXPECT_EQ(bridge->CurrentAngleIndex(), 0);
    TapAt(WorldPixel(Spawned("RotatingBridge")->GetTransform().Position()), 1);
    m_turned = true;
    for (int i = 0; i < kSettle; ++i) Frame();
    EXPECT_EQ(bridge->CurrentAngleIndex(), 1) << "the tap turned the bridge";

    // The ferry beside the base slides back on a tap on its marker.
    auto* ferry = Spawned("MovingPlatform")->GetComponent<MovingPlatform>();
    const Vector3 ferryAt = ferry->Root().GetTransform().Position();
    TapAt(WorldPixel(FindChild(ferry->Owner(), "TapMarker")->GetTransform().Position()), kSettle);
    EXPECT_EQ(ferry->CurrentPositionIndex(), 1);
    EXPECT_NEAR(ferry->Root().GetTransform().Position().z, ferryAt.z - 3.0f, 1e-3f);

    // More towers as the kills pay, until every wave is cleared.
    const int sites[] = {2, 4, 0, 3, 5};
    size_t nextSite = 0;
    while (!won->IsShown() && World().ScaledTime() < t0 + 240.0) {
        Frame();
        if (nextSite < std::size(sites) && !ObjectTracker::GetAny<TowersScreen>()->IsOpen() &&
            currency->CurrentMoney() >= NextBasicPrice())
            BuildBasicOn(Site(sites[nextSite++]));
    }
    ASSERT_TRUE(won->IsShown()) << "the waves were not cleared; base at " << base->Current();
    EXPECT_FALSE(ObjectTracker::GetAny<GameOverScreen>()->IsShown());
    EXPECT_GT(base->Current(), 0.0f);
    EXPECT_GE(ObjectTracker::Count<Tower>(), 3);
    EXPECT_GT(m_spent, 15);
    EXPECT_GT(currency->CurrentMoney() + m_spent, 20) << "kills paid";
    EXPECT_EQ(Find("MoneyText")->GetComponent<Engine::UI::Text>()->GetText(),
              std::to_string(currency->CurrentMoney()) + "$")
        << "the HUD shows the money";

    // Before the turn robots went the long way and nobody used the bridge; robots that came
    // after it never went the long way, and those that lived long enough crossed the bridge.
    EXPECT_FALSE(m_bridgeUsedBeforeTurn);
    int before = 0, after = 0;
    for (const Robot& robot : m_robots) {
        if (!robot.afterTurn) {
            ++before;
            continue;
        }
        ++after;
        EXPECT_FALSE(robot.tookLongWay);
    }
    EXPECT_EQ(before + after, 23) << "every robot of the five waves";
    EXPECT_GE(before, 3);
    EXPECT_TRUE(std::any_of(m_robots.begin(), m_robots.end(), [](const Robot& r) { return !r.afterTurn && r.tookLongWay; }));
    EXPECT_TRUE(std::any_of(m_robots.begin(), m_robots.end(), [](const Robot& r) { return r.afterTurn && r.crossedBridge; }));

    // The win screen's next level: stored as level 3, and the start-up scene opens Level2.
    TapAt(UiPixel(Find("NextLevelButton")), 3);
    const std::string key = "Game.GameProgressData_storage_$^";
    const auto stored = nlohmann::json::parse(Engine::KeyValueStore::Default().GetString(key, "{}"));
    EXPECT_EQ(stored.value("levelNumber", -1), 3);
    bool level2 = false;
    for (int i = 0; i < 600 && !level2; ++i) {
        World().RunFrame();
        Engine::Scene* active = Engine::SceneManager::ActiveScene();
        level2 = active && active->Name() == "Level2";
    }
    EXPECT_TRUE(level2) << "the start-up scene opened the next level";

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

}  // namespace
