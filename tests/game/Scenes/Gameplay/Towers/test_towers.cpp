#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerLaser.h"
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "support/CombatFixture.h"

using Engine::Vector3;
using Game::Enemy;
using Game::Tower;
using Game::TowerConfig;
using Game::TowerShooting;

namespace {

// Records every launch instead of flying.
class RecordingBullet : public Game::BulletBase {
public:
    // Must match the component type named in kShot, since templates look components up by this
    // string.
    static constexpr std::string_view kTypeName = "Test.RecordingBullet";
    // Non-owning pointers in firing order. The list is static and outlives a single test, so the
    // fixture empties it on both sides of a test.
    static inline std::vector<RecordingBullet*> launched;

    Engine::Handle<Engine::SceneObject> target;
    bool rotateToTarget = false;

    // Nothing is moved here, so the pose the tower gave the bullet can still be read from its
    // transform after the launch frame.
    void FlyTo(const Engine::Handle<Engine::SceneObject>& flyTarget, bool rotate) override {
        target = flyTarget;
        rotateToTarget = rotate;
        launched.push_back(this);
    }

    // Adds no fields of its own: target and rotateToTarget are filled by the launch, not by the
    // template.
    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
    }
};

// Health of 100 is what the laser test counts down from. There is no collider or rigid body, so
// this robot suits tests where nothing has to hit it physically.
constexpr const char* kRobot = R"({"objects": [{"name": "Robot", "components": [
    {"type": "Game.Health", "id": "hp", "fields": {"m_max": 100}},
    {"type": "Test.FakePathAgent"},
    {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "hp"}}}]}]})";

constexpr const char* kShot = R"({"objects": [{"name": "Shot", "components": [{"type": "Test.RecordingBullet"}]}]})";

// Muzzle has no transform of its own and therefore sits at the turret's position, (0, 1, 0).
// Turret is the first child, which the aim test relies on when it asks for Child(0). The spawn
// offset of 0.5 is the distance between muzzle and bullet in the aim cases.
constexpr const char* kTower = R"({"objects": [{"name": "Tower", "id": "tower", "components": [
    {"type": "Game.Tower"},
    {"type": "Game.TowerRotation", "fields": {"m_visuals": {"$ref": "turret"}}},
    {"type": "Game.TowerShooting", "fields": {"m_tower": {"$ref": "tower"}, "m_towerRotation": {"$ref": "tower"},
        "m_shootingPoint": {"$ref": "muzzle"}, "m_bulletPrefab": {"$template": "prefabs/Shot"},
        "m_bulletSpawnOffset": 0.5}}],
    "children": [{"name": "Turret", "id": "turret", "transform": {"position": {"x": 0, "y": 1, "z": 0}},
        "children": [{"name": "Muzzle", "id": "muzzle"}]}]}]})";

// The order of children matters: the laser test reaches Glow as Child(1). Muzzle hangs directly
// under the tower here, with no turret in between.
constexpr const char* kLaser = R"({"objects": [{"name": "Laser", "id": "tower", "components": [
    {"type": "Game.Tower", "fields": {"m_type": 7}},
    {"type": "Engine.LineRenderer", "id": "beam"},
    {"type": "Game.TowerLaser", "fields": {"m_tower": {"$ref": "tower"}, "m_shootingPoint": {"$ref": "muzzle"},
        "_lineRenderer": {"$ref": "beam"}, "_explosionPrefab": {"$template": "prefabs/Boom"},
        "_targetHeatingFXObj": {"$ref": "glow"}, "_targetHeatingFXTransform": {"$ref": "glow"}}}],
    "children": [
        {"name": "Muzzle", "id": "muzzle", "transform": {"position": {"x": 0, "y": 1, "z": 0}}},
        {"name": "Glow", "id": "glow"}]}]})";

constexpr const char* kBoom = R"({"objects": [{"name": "Boom", "components": [{"type": "Game.TowerLaserExplosion"}]}]})";

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Index in the lists is the tower level, so this describes levels 0 to 2, and the price of -1
// marks level 2 as the last. A fresh object is built per call, so a test can change fields before
// or after spawning without affecting another test.
std::shared_ptr<TowerConfig> MakeConfig() {
    auto config = std::make_shared<TowerConfig>();
    config->towerName = "Test";
    config->rotate = true;
    config->damage = {1, 2, 3};
    config->pushBack = {0.1f, 0.2f, 0.3f};
    config->shootingInterval = {0.5f, 0.25f, 0.1f};
    config->upgradePrice = {10, 20, -1};
    config->detectionRadius = 5;
    config->targetYPos = 0.5f;
    config->bulletSpeed = 10;
    return config;
}

class TowerTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Has to happen before a tower fires, because instantiating prefabs/Shot looks this type
        // up by name.
        Engine::ComponentRegistry::Global().Register<RecordingBullet>();
        RecordingBullet::launched.clear();
        WriteAsset("prefabs/Robot.json", kRobot);
        WriteAsset("prefabs/Shot.json", kShot);
        WriteAsset("prefabs/Tower.json", kTower);
        WriteAsset("prefabs/Laser.json", kLaser);
        WriteAsset("prefabs/Boom.json", kBoom);
    }
    void TearDown() override {
        // Dropped before the base teardown so that the static list doesn't carry pointers to
        // destroyed bullets into the next test.
        RecordingBullet::launched.clear();
        CombatFixture::TearDown();
    }

    Enemy* SpawnEnemy(const Vector3& at) {
        return Engine::Instantiate(Engine::TemplateRef("prefabs/Robot"), at, Engine::Quaternion(1, 0, 0, 0))
            ->GetComponent<Enemy>();
    }
    // A tower at the origin with its muzzle at (0, 1, 0); it starts at the next frame.
    Tower* SpawnTower(std::shared_ptr<TowerConfig> config, const Vector3& attackDirection = Vector3(0, 0, 1),
                      const char* path = "prefabs/Tower") {
        auto* object = Engine::Instantiate(Engine::TemplateRef(path), Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
        auto* tower = object->GetComponent<Tower>();
        // Setup comes before any frame has run, so the tower already has its configuration when it
        // starts. A caller that passes its own shared_ptr variable keeps a handle to the same
        // config.
        tower->Setup(std::move(config), attackDirection);
        return tower;
    }
    static TowerShooting* Shooting(Tower* tower) { return tower->GetComponent<TowerShooting>(); }
    // A million points is far above the template's 100 health, so one call kills. The isDeath
    // output is required by DealDamage and ignored here.
    static void Kill(Enemy* enemy) {
        bool isDeath = false;
        enemy->GetHealth()->DealDamage(1e6f, isDeath);
    }
    int Shots() const { return static_cast<int>(RecordingBullet::launched.size()); }
};

// --- targeting -------------------------------------------------------------------------------

struct TargetCase {
    const char* name;
    // Spawned in this order, which decides ties.
    std::vector<Vector3> enemies;
    int expected;  // index into enemies, -1 for none
};

class TowerTargeting : public TowerTest, public ::testing::WithParamInterface<TargetCase> {};

// One frame is enough for the tower to start and pick a target. Only the choice is checked, well
// before the first shot is due.
TEST_P(TowerTargeting, ChoosesTheNearestEnemyWithinTheRadius) {
    Tower* tower = SpawnTower(MakeConfig());
    std::vector<Enemy*> enemies;
    for (const Vector3& at : GetParam().enemies) enemies.push_back(SpawnEnemy(at));
    World().RunFrame();
    Enemy* expected = GetParam().expected < 0 ? nullptr : enemies[static_cast<size_t>(GetParam().expected)];
    EXPECT_EQ(Shooting(tower)->Target(), expected);
}

// Distances are measured from muzzle height, (0, 1, 0): an enemy at (0, 1, 5) is exactly 5 away
// and still counts, while 5.01 doesn't. With three enemies at distance 3 the last one spawned
// wins. In DistanceIs3D the first enemy is 3 away on the ground but 5 in space (4 up, 3 forward),
// so the one at 4 is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerTargeting,
    ::testing::Values(TargetCase{"Nearest", {{3, 1, 0}, {2, 1, 0}, {-4, 1, 0}}, 1},
                      TargetCase{"OutOfRange", {{5.01f, 1, 0}, {0, 1, -6}}, -1},
                      TargetCase{"ExactlyAtRadius", {{0, 1, 5}}, 0},
                      TargetCase{"TieGoesToTheLater", {{0, 1, 3}, {3, 1, 0}, {-3, 1, 0}}, 2},
                      TargetCase{"DistanceIs3D", {{0, 5, 3}, {4, 1, 0}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TowerTest, KeepsItsTargetUntilItLeavesRangeOrDiesThenTakesTheNearestOther) {
    Tower* tower = SpawnTower(MakeConfig());
    Enemy* first = SpawnEnemy({4, 1, 0});
    World().RunFrame();
    ASSERT_EQ(Shooting(tower)->Target(), first);

    Enemy* nearer = SpawnEnemy({1, 1, 0});
    Enemy* farther = SpawnEnemy({0, 1, 3});
    // UpdateTarget is called directly, so no time passes. The newcomer at distance 1 doesn't
    // displace the current target at 4, because a valid target is kept rather than compared again.
    Shooting(tower)->UpdateTarget();
    EXPECT_EQ(Shooting(tower)->Target(), first);

    // Distance 6 exceeds the radius of 5, which releases the target; of the two left, the one at 1
    // beats the one at 3.
    first->GetTransform().SetPosition({6, 1, 0});
    Shooting(tower)->UpdateTarget();
    EXPECT_EQ(Shooting(tower)->Target(), nearer);

    // No frame runs between the kill and the update, so the dead enemy must be rejected at once
    // and not after some later cleanup.
    Kill(nearer);
    Shooting(tower)->UpdateTarget();
    EXPECT_EQ(Shooting(tower)->Target(), farther);
}

// --- firing ----------------------------------------------------------------------------------

TEST_F(TowerTest, FirstShotComesOneIntervalAfterStartThenOnePerInterval) {
    SpawnTower(MakeConfig());
    SpawnEnemy({3, 1, 0});
    // Checks sit 0.05 s away from the expected shots at 0.5, 1.0 and 1.5 s, so frame rounding
    // can't tip the counts: 0 at 0.45, 1 at 0.55 and 3 at 1.55.
    RunSeconds(0.45);
    EXPECT_EQ(Shots(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(Shots(), 1);
    RunSeconds(1.0);
    EXPECT_EQ(Shots(), 3);
}

// The interval keeps running while there is nobody to shoot at. After one second it has long
// passed 0.5 s, so the shot comes in the very frame that finds the enemy.
TEST_F(TowerTest, ATowerThatWaitedWithoutTargetFiresAtOnce) {
    SpawnTower(MakeConfig());
    RunSeconds(1.0);
    EXPECT_EQ(Shots(), 0);
    Enemy* enemy = SpawnEnemy({3, 1, 0});
    World().RunFrame();
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(RecordingBullet::launched[0]->target.Get(), enemy->Owner());
    EXPECT_TRUE(RecordingBullet::launched[0]->rotateToTarget);
}

// Shots fall at about 0.5, 1.0 and 1.25 s, and are counted at 0.55, 1.05 and 1.30 s. Damage and
// push-back are taken when the bullet is fired, so the second shot already carries level 1 values
// although its delay was fixed at level 0.
TEST_F(TowerTest, EachShotReadsTheLevelCurrentAtThatMoment) {
    Tower* tower = SpawnTower(MakeConfig());
    SpawnEnemy({3, 1, 0});
    RunSeconds(0.55);
    ASSERT_EQ(Shots(), 1);
    ASSERT_TRUE(tower->LevelUp());
    RunSeconds(0.5);  // the level-0 interval set at the first shot still runs out first
    ASSERT_EQ(Shots(), 2);
    RunSeconds(0.25);  // then level 1's interval
    ASSERT_EQ(Shots(), 3);
    EXPECT_FLOAT_EQ(RecordingBullet::launched[0]->Damage(), 1);
    EXPECT_FLOAT_EQ(RecordingBullet::launched[1]->Damage(), 2);
    EXPECT_FLOAT_EQ(RecordingBullet::launched[1]->ImpulseForce(), 0.2f);
    EXPECT_FLOAT_EQ(RecordingBullet::launched[1]->Speed(), 10);
}

struct AimCase {
    const char* name;
    bool rotate;
    Vector3 attackDirection;
    Vector3 enemy;
    Vector3 bulletPosition;
    Vector3 bulletForward;
    // False where the aim is zero and the turret's direction is left unchecked.
    bool turretAlongAim;
};

class TowerAim : public TowerTest, public ::testing::WithParamInterface<AimCase> {};

// Bullet position is the muzzle plus 0.5 times the aim. For an enemy at (2.4, 2, 3.2) height is
// dropped, leaving a length of 4 and an aim of (0.6, 0, 0.8), so the bullet appears at (0.3, 1,
// 0.4).
TEST_P(TowerAim, BulletAppearsAheadOfTheMuzzleLookingAlongTheAim) {
    auto config = MakeConfig();
    config->rotate = GetParam().rotate;
    Tower* tower = SpawnTower(config, GetParam().attackDirection);
    SpawnEnemy(GetParam().enemy);
    RunSeconds(0.55);
    ASSERT_EQ(Shots(), 1);
    const Engine::Transform& bullet = RecordingBullet::launched[0]->GetTransform();
    ExpectNear(bullet.Position(), GetParam().bulletPosition);
    ExpectNear(bullet.Forward(), GetParam().bulletForward);
    if (GetParam().turretAlongAim)
        ExpectNear(tower->Owner()->GetTransform().Child(0)->Forward(), GetParam().bulletForward);
}

// A fixed tower shoots along its attack direction even when the enemy stands elsewhere, here at +Z
// while it fires to +X. A zero aim, from a zero attack direction or from a target straight
// overhead, leaves the bullet at the muzzle itself with the default +Z forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, TowerAim,
    ::testing::Values(
        AimCase{"RotatingAimsOnTheGround", true, {0, 0, 1}, {2.4f, 2, 3.2f}, {0.3f, 1, 0.4f}, {0.6f, 0, 0.8f}, true},
        AimCase{"FixedAimsAlongAttackDirection", false, {1, 0, 0}, {0, 1, 4}, {0.5f, 1, 0}, {1, 0, 0}, true},
        AimCase{"ZeroAttackDirectionGivesNoRotation", false, {0, 0, 0}, {3, 1, 0}, {0, 1, 0}, {0, 0, 1}, true},
        AimCase{"TargetStraightAboveGivesZeroAim", true, {1, 0, 0}, {0, 3, 0}, {0, 1, 0}, {0, 0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither the template nor Setup mentions the container; its existence in the world before the
// shot is enough for the tower to find it.
TEST_F(TowerTest, BulletsGoUnderTheTrackedContainer) {
    auto* container = Engine::SceneObject::Create("Bullets");
    container->AddComponent<Game::BulletContainer>();
    SpawnTower(MakeConfig());
    SpawnEnemy({3, 1, 0});
    RunSeconds(0.55);
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(RecordingBullet::launched[0]->GetTransform().Parent(), &container->GetTransform());
}

// --- levels ----------------------------------------------------------------------------------

struct UpgradeCase {
    const char* name;
    std::vector<int> upgradePrice;
    int level;
    bool upgrades;
};

class TowerUpgrade : public TowerTest, public ::testing::WithParamInterface<UpgradeCase> {};

// The capture starts after SetCurrentLevel, so it holds what LevelUp logs. A refusal must leave
// the level unchanged and log something; a successful upgrade must log nothing.
TEST_P(TowerUpgrade, LastLevelRefusesTheUpgrade) {
    auto config = MakeConfig();
    config->upgradePrice = GetParam().upgradePrice;
    Tower* tower = SpawnTower(config);
    tower->SetCurrentLevel(GetParam().level);
    Engine::LogCapture log;
    EXPECT_EQ(tower->LevelUp(), GetParam().upgrades);
    EXPECT_EQ(tower->CurrentLevel(), GetParam().level + (GetParam().upgrades ? 1 : 0));
    EXPECT_EQ(log.Entries().empty(), GetParam().upgrades);
}

// From level 1 the price 20 allows the step to level 2, where -1 stops it. A level with no entry
// in the list is refused just like -1.
INSTANTIATE_TEST_SUITE_P(Cases, TowerUpgrade,
                         ::testing::Values(UpgradeCase{"PricedLevel", {10, 20, -1}, 1, true},
                                           UpgradeCase{"MinusOne", {10, 20, -1}, 2, false},
                                           UpgradeCase{"PastTheList", {10}, 1, false},
                                           UpgradeCase{"EmptyList", {}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 7 falls back to the last damage, 3, and index -1 to the first interval, 0.5. An empty list
// has nothing to clamp to and yields 0. These three reads make the three log entries; the valid
// DamageAt(2) adds none.
TEST_F(TowerTest, PerLevelReadsOutsideTheListsAreClampedAndLogged) {
    auto config = MakeConfig();
    Engine::LogCapture log;
    EXPECT_FLOAT_EQ(config->DamageAt(2), 3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FLOAT_EQ(config->DamageAt(7), 3);
    EXPECT_FLOAT_EQ(config->ShootingIntervalAt(-1), 0.5f);
    config->pushBack.clear();
    EXPECT_FLOAT_EQ(config->PushBackAt(0), 0);
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(config->UpgradePriceAt(5), -1);
    // Reads are clamped, but setting a negative level throws.
    EXPECT_THROW(SpawnTower(config)->SetCurrentLevel(-1), std::invalid_argument);
}

// One second spans many frames, yet a single entry is expected: the shooting component disables
// itself after reporting, so the message isn't repeated. The capture opens after Setup and covers
// just the run.
TEST_F(TowerTest, ATowerWithoutConfigurationIsLoggedAndStops) {
    Tower* tower = SpawnTower(nullptr);
    SpawnEnemy({3, 1, 0});
    Engine::LogCapture log;
    RunSeconds(1.0);
    EXPECT_FALSE(Shooting(tower)->IsEnabled());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(Shots(), 0);
}

// --- laser -----------------------------------------------------------------------------------

TEST_F(TowerTest, LaserBurnsFromTheFirstFrameAndAKillingTickLeavesOneExplosion) {
    auto* container = Engine::SceneObject::Create("Bullets");
    container->AddComponent<Game::BulletContainer>();
    auto config = MakeConfig();
    config->damage = {40};
    config->shootingInterval = {0.5f};
    config->expansionTime = 1;
    Tower* tower = SpawnTower(config, Vector3(0.0f), "prefabs/Laser");
    auto* laser = tower->GetComponent<Game::TowerLaser>();
    auto* beam = tower->GetComponent<Engine::LineRenderer>();
    Engine::SceneObject* glow = tower->Owner()->GetTransform().Child(1)->Owner();
    // The template doesn't mark Glow inactive; the laser has hidden it before the first frame.
    EXPECT_FALSE(glow->IsActiveSelf());

    Enemy* enemy = SpawnEnemy({3, 0, 0});
    World().RunFrame();
    EXPECT_FLOAT_EQ(enemy->GetHealth()->Current(), 60);  // the timer starts full
    ASSERT_EQ(beam->PositionCount(), 2);
    ExpectNear(beam->WorldPoint(0), {0, 1, 0});
    ExpectNear(beam->WorldPoint(1), {3, 0.5f, 0});
    EXPECT_TRUE(glow->IsActiveSelf());
    ExpectNear(glow->GetTransform().Position(), {3, 0.5f, 0});

    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(enemy->GetHealth()->Current(), 20);
    EXPECT_EQ(container->GetTransform().ChildCount(), 0);  // a tick that does not kill leaves nothing

    RunSeconds(0.5);
    EXPECT_TRUE(enemy->GetHealth()->IsDead());
    ASSERT_EQ(container->GetTransform().ChildCount(), 1);
    Engine::Transform* explosion = container->GetTransform().Child(0);
    EXPECT_NE(explosion->Owner()->GetComponent<Game::TowerLaserExplosion>(), nullptr);
    ExpectNear(explosion->Position(), {3, 0.5f, 0});

    // With its target dead the beam folds back to the muzzle, both ends at (0, 1, 0), and the glow
    // is hidden. The child count staying at 1 shows that no further tick adds another explosion.
    RunSeconds(0.5);
    EXPECT_EQ(container->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(laser->IsBeamCollapsed());
    EXPECT_FALSE(glow->IsActiveSelf());
    ExpectNear(beam->WorldPoint(1), {0, 1, 0});
}

// --- the shipped kinds ------------------------------------------------------------------------

constexpr const char* kSolidRobot = R"({"objects": [{"name": "Robot", "id": "robot",
    "transform": {"position": {"x": 0, "y": 0, "z": 3}}, "components": [
    {"type": "Engine.RigidBody", "fields": {"mass": 1, "useGravity": false, "constraints": 112}},
    {"type": "Engine.CapsuleCollider", "fields": {"radius": 0.3, "height": 1.22, "center": {"x": 0, "y": 0.61, "z": 0}}},
    {"type": "Game.Health", "id": "hp", "fields": {"m_max": 1000}},
    {"type": "Test.FakePathAgent"},
    {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "hp"}}}]}]})";

struct KindCase {
    // Serves as the config's file name, the prefab's file name and the test case name, so the
    // three must agree.
    const char* kind;
    Game::TowerType type;
    std::string_view shooting;
};

class ShippedTower : public TowerTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Set after the base SetUp has written its templates; from here on loads resolve under
        // BW_ASSETS_DIR.
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
    }
    std::shared_ptr<TowerConfig> Config() const {
        return Engine::Assets::Load<TowerConfig>(std::string("Towers/") + GetParam().kind);
    }
};

// Climbs from level 0 while an upgrade is allowed, so level ends as the highest one reachable.
// Prices {10, 20, -1} would stop at 2 and need at least three entries in each per-level list.
// Without them, clamped reads would quietly repeat the last value.
TEST_P(ShippedTower, ConfigurationCoversEveryReachableLevel) {
    auto config = Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->type, GetParam().type);
    EXPECT_EQ(config->towerPrefab.Path(), std::string("prefabs/Towers/") + GetParam().kind);
    EXPECT_GT(config->towerPrice, 0);
    int level = 0;
    while (config->CanUpgradeFrom(level)) ++level;
    EXPECT_GE(level, 1);
    for (const auto* list : {&config->damage, &config->pushBack, &config->shootingInterval})
        EXPECT_GT(list->size(), static_cast<size_t>(level));
    for (float interval : config->shootingInterval) EXPECT_GT(interval, 0.0f);
}

TEST_P(ShippedTower, TemplateBuildsTheRightVariantAndHurtsARobotInRange) {
    auto config = Config();
    ASSERT_NE(config, nullptr);
    auto* object = Engine::Instantiate(config->towerPrefab, Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    auto* tower = object->GetComponent<Tower>();
    ASSERT_NE(tower, nullptr);
    // Checked before Setup, so the type comes from the template and not from the config.
    EXPECT_EQ(tower->Type(), GetParam().type);
    TowerShooting* shooting = object->GetComponent<TowerShooting>();
    ASSERT_NE(shooting, nullptr);
    // GetComponent returns a base pointer for the variants too; typeid on the dereferenced object
    // gives the actual class, whose registered name is then compared.
    EXPECT_EQ(Engine::ComponentRegistry::Global().FindByType(typeid(*shooting))->name, GetParam().shooting);
    tower->Setup(config, Vector3(0, 0, 1));
    Enemy* robot = Build(kSolidRobot)[0]->GetComponent<Enemy>();
    // One interval until the first shot, plus 2.5 s for the hit to land.
    RunSeconds(config->ShootingIntervalAt(0) + 2.5);
    EXPECT_LT(robot->GetHealth()->Current(), 1000);
}

// EchoSound, Rocket and Laser have their own shooting component; the other kinds share
// Game.TowerShooting and differ through their data.
INSTANTIATE_TEST_SUITE_P(Kinds, ShippedTower,
                         ::testing::Values(KindCase{"Basic", Game::TowerType::Basic, "Game.TowerShooting"},
                                           KindCase{"Poisonous", Game::TowerType::Poisonous, "Game.TowerShooting"},
                                           KindCase{"Explosive", Game::TowerType::Explosive, "Game.TowerShooting"},
                                           KindCase{"Slowing", Game::TowerType::Slowing, "Game.TowerShooting"},
                                           KindCase{"EchoSound", Game::TowerType::EchoSound, "Game.TowerEchoSound"},
                                           KindCase{"Chainsaw", Game::TowerType::Chainsaw, "Game.TowerShooting"},
                                           KindCase{"Rocket", Game::TowerType::Rocket, "Game.TowerRocket"},
                                           KindCase{"Laser", Game::TowerType::Laser, "Game.TowerLaser"},
                                           KindCase{"Sniper", Game::TowerType::Sniper, "Game.TowerShooting"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(TowerTest, GameConfigsReferToTowerConfigurationsByPath) {
    WriteAsset("resources/Towers/Cheap.asset.json",
               R"({"$type": "Game.TowerConfig", "towerName": "Cheap", "towerPrefab": {"$template": "prefabs/Tower"}})");
    // A config entry can be a reference to another asset or an object written in place; the list
    // here mixes both.
    WriteAsset("resources/Level.asset.json",
               R"({"$type": "Game.GameConfig", "towersConfig": [{"$asset": "Towers/Cheap"}, {"towerName": "Inline"}]})");
    auto config = Engine::Assets::Load<Game::GameConfig>("Level");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->towersConfig.size(), 2u);
    // Compares pointers, not contents: the referenced config must be the same shared instance that
    // a direct load returns.
    EXPECT_EQ(config->towersConfig[0], Engine::Assets::Load<TowerConfig>("Towers/Cheap"));
    EXPECT_EQ(config->towersConfig[0]->towerPrefab.Path(), "prefabs/Tower");
    EXPECT_EQ(config->towersConfig[1]->towerName, "Inline");
}

}  // namespace
