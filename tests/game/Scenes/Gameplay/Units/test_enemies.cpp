/*
 * Exercises an enemy from spawn to removal: levelling, death by hit or fall, arrival at the bases,
 * and bodies dropping into a damage trigger. Scenes and templates are JSON strings, instantiated
 * into the world that CombatFixture provides, with a fake path agent whose flags the tests set by
 * hand. Results are read from health, money, the object tracker and a counter fed by the OnDied
 * bus event. Level-based numbers need AddLevelSetup before SetLevel; without it the enemy keeps
 * its defaults.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Render/WorldText.h"
#include "Engine/Scene.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/EnemyCoinsGainedEffect.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "support/CombatFixture.h"

using Game::BelongsToWave;
using Game::Enemy;
using TestSupport::FakePathAgent;

namespace {

// The $ref entries resolve to ids inside this template, while $template names another asset, so
// prefabs/Coins must be written too. The marker sits 2 above the robot's origin, which fixes where
// the coins effect appears.
constexpr const char* kRobot = R"({"objects": [{"name": "Robot", "components": [
    {"type": "Game.Health", "id": "hp", "fields": {"m_max": 100}},
    {"type": "Test.FakePathAgent", "id": "agent"},
    {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "hp"}, "m_enemyLevelText": {"$ref": "label"},
        "m_coinsGainedEffect": {"$template": "prefabs/Coins"}, "m_coinsGainedEffectMarker": {"$ref": "marker"}}}],
    "children": [
        {"name": "Label", "id": "label", "components": [{"type": "Engine.WorldText"}]},
        {"name": "Marker", "id": "marker", "transform": {"position": {"x": 0, "y": 2, "z": 0}}}]}]})";

constexpr const char* kCoins = R"({"objects": [{"name": "Coins", "components": [
    {"type": "Engine.WorldText", "id": "text"},
    {"type": "Game.EnemyCoinsGainedEffect", "fields": {"m_moneyValueText": {"$ref": "text"}}}]}]})";

class EnemyTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the asset writes and the
        // subscription happen inside its lifetime.
        CombatFixture::SetUp();
        WriteAsset("prefabs/Robot.json", kRobot);
        WriteAsset("prefabs/Coins.json", kCoins);
        busSubscriptions.Subscribe<Enemy::OnDied>(Bus(), [this](const Enemy::OnDied&) { ++deaths; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to leave the bus before the fixture goes
        // away.
        busSubscriptions.Unsubscribe();
        CombatFixture::TearDown();
    }

    Enemy* Spawn(const Engine::Vector3& at = Engine::Vector3(0.0f)) {
        auto* object =
            Engine::Instantiate(Engine::TemplateRef("prefabs/Robot"), at, Engine::Quaternion(1, 0, 0, 0));
        return object->GetComponent<Enemy>();
    }
    static std::string LevelText(Enemy* enemy) {
        return enemy->Owner()->GetComponentInChildren<Engine::WorldText>()->text;
    }
    static FakePathAgent* Agent(Enemy* enemy) { return enemy->GetComponent<FakePathAgent>(); }
    static void Kill(Enemy* enemy, bool fall = false) {
        bool isDeath = false;
        // One million is far above the health of the enemies killed here, so a single call is
        // enough. The isDeath result is required by the signature and ignored.
        enemy->GetHealth()->DealDamage(1e6f, fall, isDeath);
    }

    Game::Subscriptions busSubscriptions;
    int deaths = 0;
};

TEST_F(EnemyTest, FindsItsAgentOnItsOwnObject) {
    Enemy* enemy = Spawn();
    EXPECT_EQ(enemy->PathfindingAgent(), static_cast<Game::IPathfindingAgent*>(Agent(enemy)));
    EXPECT_FALSE(enemy->IsMoving());
    Agent(enemy)->moving = true;
    EXPECT_TRUE(enemy->IsMoving());
}

struct LevelCase {
    int level;
    int money;
    float hitPoints;
};

TEST_F(EnemyTest, LevelScalesRewardAndHealthFromTheLevelConfig) {
    AddLevelSetup();
    // The reward moves by 1 per level (4, 5, 6, 7 for levels 0 to 3), while health grows unevenly
    // (3, 5, 7, 11). Level 0 is accepted and yields less than level 1.
    const LevelCase cases[] = {{1, 5, 5}, {2, 6, 7}, {3, 7, 11}, {0, 4, 3}};
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // A fresh enemy per case keeps one level's scaling from building on another's.
        Enemy* enemy = Spawn();
        enemy->SetLevel(c.level);
        EXPECT_EQ(enemy->MoneyOnDeath(), c.money);
        EXPECT_FLOAT_EQ(enemy->GetHealth()->Max(), c.hitPoints);
        // Current health must follow the new maximum, so a levelled enemy starts at full health.
        EXPECT_FLOAT_EQ(enemy->GetHealth()->Current(), c.hitPoints);
        EXPECT_EQ(LevelText(enemy), std::to_string(c.level));
    }
}

TEST_F(EnemyTest, WithoutLevelSetupOnlyTheLabelChanges) {
    Enemy* enemy = Spawn();
    enemy->SetLevel(4);
    // The reward of 5 is the default the enemy has with no level config, and 100 is the m_max
    // written in the template.
    EXPECT_EQ(enemy->MoneyOnDeath(), 5);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->Max(), 100.0f);
    EXPECT_EQ(LevelText(enemy), "4");
}

TEST_F(EnemyTest, AbsurdBalanceIsLoggedAndClamped) {
    auto config = AddLevelSetup();
    // The multiplier is changed through the config returned by AddLevelSetup and must be in place
    // before SetLevel computes the reward.
    config->enemiesRewardMultiplier = 1e30f;
    Engine::LogCapture log;
    Enemy* enemy = Spawn();
    enemy->SetLevel(3);
    // A reward near 1e30 does not fit an int, and converting such a float directly is undefined
    // behaviour, so the value has to be clamped first.
    EXPECT_EQ(enemy->MoneyOnDeath(), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count("out of range", Engine::LogLevel::Error), 1);
}

TEST_F(EnemyTest, KilledEnemyPaysPostsAndLeavesTheTracker) {
    AddLevelSetup();
    auto* currency = Engine::SceneObject::Create("Money")->AddComponent<Game::Currency>();
    Enemy* enemy = Spawn(Engine::Vector3(3, 0, 0));
    enemy->SetLevel(3);
    enemy->AddComponent<BelongsToWave>()->waveNumber = 2;
    ASSERT_EQ(Game::ObjectTracker::Count<Enemy>(), 1);
    ASSERT_EQ(Game::ObjectTracker::Count<BelongsToWave>(), 1);

    Kill(enemy);
    // Currency starts at 10 here and a level 3 enemy pays 7, which makes 17.
    EXPECT_EQ(currency->CurrentMoney(), 17);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Agent(enemy)->disabled);
    EXPECT_FALSE(enemy->IsEnabled());
    // Both trackers drop the enemy at once, although its object stays in the scene. Code that
    // counts living enemies or wave members therefore doesn't count bodies.
    EXPECT_EQ(Game::ObjectTracker::Count<Enemy>(), 0);
    EXPECT_EQ(Game::ObjectTracker::Count<BelongsToWave>(), 0);
    EXPECT_TRUE(Engine::Object::IsAlive(enemy->Owner())) << "the body stays";

    Game::EnemyCoinsGainedEffect* coins = nullptr;
    // The effect is searched among the scene roots because it is spawned on its own and not as a
    // child of the enemy.
    for (const auto& root : World().ActiveScene()->Roots())
        if (root->Name() == "Coins") coins = root->GetComponent<Game::EnemyCoinsGainedEffect>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Owner()->GetComponent<Engine::WorldText>()->text, "7$");
    // Enemy at (3, 0, 0) plus the marker offset (0, 2, 0).
    EXPECT_EQ(coins->GetTransform().Position(), Engine::Vector3(3, 2, 0));

    // Later hits and kills change nothing.
    Kill(enemy);
    // A repeated kill must not pay or post again: with a second payout the money would be 24.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(currency->CurrentMoney(), 17);

    // The raw coins pointer dangles once the effect is destroyed, so its lifetime is watched
    // through a handle, which then turns false.
    Engine::Handle<Engine::SceneObject> coinsObject(coins->Owner());
    // Brackets the effect's lifetime: still there after 2.9 seconds, gone by 3.1.
    RunSeconds(2.9);
    EXPECT_TRUE(coinsObject);
    RunSeconds(0.2);
    EXPECT_FALSE(coinsObject);
}

TEST_F(EnemyTest, DeathByFallDamagePaysAndPostsToo) {
    auto* currency = Engine::SceneObject::Create("Money")->AddComponent<Game::Currency>();
    Enemy* enemy = Spawn();
    enemy->SetLevel(1);
    Kill(enemy, true);
    // Starting money 10 plus the default reward 5, since no level setup exists in this test.
    EXPECT_EQ(currency->CurrentMoney(), 15);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyTest, WithoutCurrencyAKilledEnemyStillPosts) {
    Enemy* enemy = Spawn();
    enemy->SetLevel(1);
    Kill(enemy);
    // Paying is optional: with no Currency in the scene the death must still be posted and the
    // tracker updated.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Game::ObjectTracker::Count<Enemy>(), 0);
}

TEST_F(EnemyTest, ArrivalDamagesEveryBaseOnceAndRemovesTheEnemy) {
    auto* currency = Engine::SceneObject::Create("Money")->AddComponent<Game::Currency>();
    auto bases = Build(R"({"objects": [
        {"name": "BaseA", "components": [{"type": "Game.Health", "id": "a", "fields": {"m_max": 20}},
                                         {"type": "Game.Goal", "fields": {"m_health": {"$ref": "a"}}}]},
        {"name": "BaseB", "components": [{"type": "Game.Health", "id": "b", "fields": {"m_max": 20}},
                                         {"type": "Game.Goal", "fields": {"m_health": {"$ref": "b"}}}]}]})");
    Enemy* enemy = Spawn();
    enemy->SetLevel(1);
    Engine::Handle<Engine::SceneObject> object(enemy->Owner());
    // A frame with the agent still under way shows that the enemy isn't removed before it arrives.
    World().RunFrame();
    EXPECT_TRUE(object);

    Agent(enemy)->reached = true;
    World().RunFrame();
    World().RunFrame();
    EXPECT_FALSE(object);
    // Each base loses 5 of its 20 once. Two frames have run since arrival, so damage applied per
    // frame would leave 10.
    for (auto* base : bases) EXPECT_FLOAT_EQ(base->GetComponent<Game::Goal>()->GetHealth()->Current(), 15.0f);
    // Arrival is not a death: no event is posted and the money stays at its starting 10.
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(currency->CurrentMoney(), 10);
    EXPECT_EQ(Game::ObjectTracker::Count<Enemy>(), 0);
}

TEST_F(EnemyTest, DeadEnemyNoLongerArrives) {
    auto bases = Build(R"({"objects": [
        {"name": "Base", "components": [{"type": "Game.Health", "id": "a", "fields": {"m_max": 20}},
                                        {"type": "Game.Goal", "fields": {"m_health": {"$ref": "a"}}}]}]})");
    Enemy* enemy = Spawn();
    Kill(enemy);
    // The flag is raised only after the kill, so a base that lost health would mean a dead enemy
    // still checks for arrival.
    Agent(enemy)->reached = true;
    World().RunFrames(2);
    EXPECT_TRUE(Engine::Object::IsAlive(enemy->Owner()));
    EXPECT_FLOAT_EQ(bases.front()->GetComponent<Game::Goal>()->GetHealth()->Current(), 20.0f);
}

}  // namespace

namespace {

// Listens for the same death event as EnemyTest but writes no templates, since its scene is built
// inline with real rigid bodies.
class KillZoneTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        busSubscriptions.Subscribe<Enemy::OnDied>(Bus(), [this](const Enemy::OnDied&) { ++deaths; });
    }
    void TearDown() override {
        busSubscriptions.Unsubscribe();
        CombatFixture::TearDown();
    }

    Game::Subscriptions busSubscriptions;
    int deaths = 0;
};

TEST_F(KillZoneTest, FallingBodiesTakeFallDamageAndAreRemoved) {
    // The trigger is 40 wide and 2 high around y = -6, so it spans x from -20 to 20 with its top
    // at y = -5. The bodies start above it at x = -5, 5 and 15 and fall in under gravity.
    auto objects = Build(R"({"objects": [
        {"name": "KillZone", "transform": {"position": {"x": 0, "y": -6, "z": 0}}, "components": [
            {"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": {"x": 40, "y": 2, "z": 10}}},
            {"type": "Game.DamageTrigger"}]},
        {"name": "Weak", "transform": {"position": {"x": -5, "y": 0, "z": 0}}, "components": [
            {"type": "Engine.RigidBody"}, {"type": "Engine.SphereCollider"},
            {"type": "Game.Health", "id": "weakHp", "fields": {"m_max": 5}},
            {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "weakHp"}}}]},
        {"name": "Strong", "transform": {"position": {"x": 5, "y": 0, "z": 0}}, "components": [
            {"type": "Engine.RigidBody"}, {"type": "Engine.SphereCollider"},
            {"type": "Game.Health", "id": "strongHp", "fields": {"m_max": 30}},
            {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "strongHp"}}}]},
        {"name": "Crate", "transform": {"position": {"x": 15, "y": 0, "z": 0}}, "components": [
            {"type": "Engine.RigidBody"}, {"type": "Engine.BoxCollider"}]}]})");
    // The objects list holds raw pointers that go stale on removal, so the loop and the checks
    // below use handles.
    Engine::Handle<Engine::SceneObject> weak(objects[1]), strong(objects[2]), crate(objects[3]);
    std::vector<bool> falls;
    auto listener = objects[1]->GetComponent<Game::Health>()->onKilled.Subscribe([&](bool fall) { falls.push_back(fall); });
    auto strongListener = objects[2]->GetComponent<Game::Health>()->onKilled.Subscribe([&](bool fall) { falls.push_back(fall); });

    // Stops as soon as all three are gone; the limit of 180 frames keeps a body that is never
    // removed from hanging the test.
    for (int i = 0; i < 180 && (weak || strong || crate); ++i) World().RunFrame();
    EXPECT_FALSE(weak);
    EXPECT_FALSE(strong);
    EXPECT_FALSE(crate) << "objects without health are removed too";
    // Both listeners push into the same list. A single true means the 5-health enemy died by a
    // fall, while the 30-health one was removed without being killed.
    EXPECT_EQ(falls, std::vector<bool>{true}) << "only the weak one died";
    EXPECT_EQ(deaths, 1);
}

}  // namespace
