/*
 * Fires bullet templates at robots with 100 hit points in a test world that steps at 1/60 s, then
 * checks damage, push and lifetime. A test builds its robots and config, spawns and launches a
 * bullet through the fixture, and steps frames until a condition holds or a known time has passed.
 * Times and distances are picked so that speed times elapsed frames gives the expected place,
 * mostly with a margin of a frame or more. The event bus and object tracker are shared by the
 * process, so the fixture sets them up and clears them around each test. Objects that may be
 * destroyed on the way are watched through handles, not raw pointers.
 */
#include <gtest/gtest.h>

#include "Engine/Log.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBallistic.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletDirect.h"
#include "Game/Scenes/Gameplay/Bullets/BulletEchoSound.h"
#include "Game/Scenes/Gameplay/Bullets/BulletRocket.h"
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/FloatingRobot.h"
#include "support/TestWorld.h"

using namespace Game;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// One frame is counted as one step throughout, so 30 frames stand for 0.5 s and a bullet of speed
// 8 covers 8/60 of a unit per frame.
constexpr float kStep = 1.0f / 60.0f;
constexpr float kHitPoints = 100.0f;

// Plain pointers into the scene that own nothing. Once a test destroys `object`, the other two
// must not be read either, so Damage() and Velocity() are for living robots.
struct Robot {
    SceneObject* object = nullptr;
    Health* health = nullptr;
    Engine::RigidBody* body = nullptr;

    // Hit points lost since the start. This holds only because MakeRobot gives each robot
    // kHitPoints; another starting value there would shift every damage check.
    float Damage() const { return kHitPoints - health->Current(); }
    Vector3 Velocity() const { return body->Velocity(); }
};

class BulletsTest : public ::testing::Test {
protected:
    // m_testWorld is a member, so it is already built when this body runs and is still alive while
    // the destructor body runs. The tracker is cleared first so that objects left by an earlier
    // test cannot be found, which the container test relies on when it expects no parent.
    BulletsTest() {
        ObjectTracker::Clear();
        RegisterGameTypes();
        Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
        World().SetFixedDeltaTime(kStep);
    }
    ~BulletsTest() override {
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    Engine::World& World() { return m_testWorld.World(); }

    // The `enemy` flag matters for area damage: the shell test expects a robot made with false to
    // stay unhurt although it stands well inside the radius.
    Robot MakeRobot(const Vector3& position, bool enemy = true) {
        const TestSupport::FloatingRobot robot = TestSupport::MakeFloatingRobot(position, kHitPoints, enemy);
        return Robot{robot.object, robot.health, robot.body};
    }

    // Fills two levels, the second with twice the damage and push of the first: Config(7, 4, 1.5)
    // gives 4 and 1.5 at level 0, 8 and 3 at level 1. Each call returns a new object, so a test
    // may change its fields without touching other tests.
    static std::shared_ptr<TowerConfig> Config(float speed, float damage = 4.0f, float push = 0.0f) {
        auto config = std::make_shared<TowerConfig>();
        config->rotate = true;
        config->damage = {damage, damage * 2.0f};
        config->pushBack = {push, push * 2.0f};
        config->bulletSpeed = speed;
        config->targetYPos = 1.0f;
        config->expansionTime = 3.0f;
        config->expansionSpeed = 3.0f;
        config->explosionDamage = 3.0f;
        config->explosionPushBack = 2.0f;
        return config;
    }

    // The template bullet at `position`, looking at the target, launched like a tower does.
    template <class T = BulletBase>
    T* Fire(const std::string& kind, const Vector3& position, SceneObject* target, const TowerConfig& config,
            int level = 0) {
        // Starts with the identity rotation (w = 1) and is then turned to the target before Init.
        // A test that needs an unturned bullet has to spawn it without this helper.
        SceneObject* object = BulletContainer::Spawn(Engine::TemplateRef("prefabs/Bullets/" + kind), position,
                                                     Engine::Quaternion(1, 0, 0, 0));
        object->GetTransform().LookAt(target->GetTransform().Position());
        // T may be the base or the concrete class: "Basic" is fetched both as BulletBase and as
        // BulletDirect. A T that the template does not carry would make the next line fail.
        auto* bullet = object->GetComponent<T>();
        // Many callers pass `*Config(...)`, a temporary that is gone when the calling statement
        // ends. A bullet that kept a pointer or reference to the config past Init would read freed
        // memory in later frames.
        bullet->Init(Handle<SceneObject>(target), config, level);
        return bullet;
    }

    // Frames until `done` holds, or -1 after `limit`.
    template <class F>
    int FramesUntil(F&& done, int limit = 600) {
        // The condition is tested after each frame, never before the first, so the smallest result
        // is 1. Callers assert a result above 0, which turns the -1 of a timeout into a test
        // failure. The default limit of 600 frames is 10 s.
        for (int frame = 1; frame <= limit; ++frame) {
            World().RunFrame();
            if (done()) return frame;
        }
        return -1;
    }

    // Rounds to the nearest frame, since a float division may land just below a whole number and a
    // plain cast would lose a frame: 2.1 s gives 126 frames, 0.45 s gives 27.
    void RunSeconds(float seconds) { World().RunFrames(static_cast<int>(std::lround(seconds / kStep))); }

    TestSupport::TestWorld m_testWorld;
};

// ---- base ----

TEST_F(BulletsTest, InitReadsTheLevelEntriesAndClampsLevelsOutsideTheLists) {
    Robot target = MakeRobot(Vector3(5.0f, 0.0f, 0.0f));
    auto config = Config(7.0f, 4.0f, 1.5f);
    // Level 1 reads the second entries, 4 * 2 = 8 damage and 1.5 * 2 = 3 push.
    BulletBase* bullet = Fire("Basic", Vector3(0.0f), target.object, *config, 1);
    EXPECT_FLOAT_EQ(bullet->Damage(), 8.0f);
    EXPECT_FLOAT_EQ(bullet->ImpulseForce(), 3.0f);
    EXPECT_FLOAT_EQ(bullet->Speed(), 7.0f);
    EXPECT_FLOAT_EQ(bullet->TargetYPos(), 1.0f);
    // Capturing starts after the first Init, so the one expected error can only come from the
    // second call, whose level 2 lies past the two entries.
    Engine::LogCapture log;
    bullet->Init(Handle<SceneObject>(target.object), *config, 2);
    EXPECT_FLOAT_EQ(bullet->Damage(), 8.0f);  // the last entry
    EXPECT_EQ(log.Count("has no damage entry for level 2", Engine::LogLevel::Error), 1);
}

TEST_F(BulletsTest, LaunchDirectionIsTheUnitVectorToTheTargetOrTheBulletsForward) {
    // A 3-4-5 triangle: the offset (3, 0, 4) has length 5, so the unit vector is (0.6, 0, 0.8).
    Robot target = MakeRobot(Vector3(3.0f, 0.0f, 4.0f));
    auto config = Config(5.0f);
    BulletBase* aimed = Fire("Basic", Vector3(0.0f), target.object, *config);
    EXPECT_NEAR(glm::length(aimed->InitialDirection() - Vector3(0.6f, 0.0f, 0.8f)), 0.0f, 1e-5f);

    config->rotate = false;
    // Spawned by hand because Fire would turn the bullet to the target. With `rotate` off and the
    // identity rotation, the launch direction has to be the plain forward axis, although a target
    // is given.
    SceneObject* object =
        BulletContainer::Spawn(Engine::TemplateRef("prefabs/Bullets/Basic"), Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    auto* straight = object->GetComponent<BulletBase>();
    straight->Init(Handle<SceneObject>(target.object), *config, 0);
    EXPECT_NEAR(glm::length(straight->InitialDirection() - Engine::kForward), 0.0f, 1e-5f);
}

TEST_F(BulletsTest, BaseFlyToIsNotImplemented) {
    // The bare base class is used here, since the bullet templates carry derived classes with a
    // flight of their own.
    auto* bullet = SceneObject::Create("Bare")->AddComponent<BulletBase>();
    Robot target = MakeRobot(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_THROW(bullet->FlyTo(Handle<SceneObject>(target.object), true), std::logic_error);
}

TEST_F(BulletsTest, HitDamagesTheHealthBelowTheTargetPushesItAndThenRaisesTheEffects) {
    // The hit is reported on the parent, while health and body sit on its child. That shows the
    // bullet searches below the object it is given, yet hands the parent itself to the effects.
    SceneObject* holder = SceneObject::Create("Holder");
    Robot robot = MakeRobot(Vector3(0.0f, 0.0f, 2.0f), false);
    robot.object->GetTransform().SetParent(&holder->GetTransform());
    BulletBase* bullet = Fire("Basic", Vector3(0.0f), robot.object, *Config(5.0f, 4.0f, 2.0f));
    float damageWhenRaised = -1.0f;
    SceneObject* raisedWith = nullptr;
    // Records the damage at the moment of the call. A value of 4 proves the health was reduced
    // before the effects ran; the start value of -1 would show that they never ran.
    auto subscription = bullet->applyEffects.Subscribe([&](SceneObject& hit) {
        raisedWith = &hit;
        damageWhenRaised = robot.Damage();
    });
    bullet->OnTargetHit(*holder);
    EXPECT_EQ(raisedWith, holder);
    EXPECT_FLOAT_EQ(damageWhenRaised, 4.0f);
    World().RunFrame();
    // A unit push of 2 on a body of mass 1, along the launch direction (+Z).
    EXPECT_NEAR(robot.Velocity().z, 2.0f, 1e-3f);
}

// ---- container ----

TEST_F(BulletsTest, ContainerIsTheParentOfSpawnedBulletsWhenOneIsTracked) {
    const Engine::TemplateRef basic("prefabs/Bullets/Basic");
    // Holds only while no container is tracked, so this check and the loose spawn must come before
    // the first AddComponent below.
    EXPECT_EQ(BulletContainer::Parent(), nullptr);
    SceneObject* loose = BulletContainer::Spawn(basic, Vector3(1.0f, 2.0f, 3.0f), Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(loose->GetTransform().Parent(), nullptr);

    SceneObject* first = SceneObject::Create("Bullets");
    first->AddComponent<BulletContainer>();
    // A second container must not take over: the one tracked first stays the parent.
    SceneObject::Create("MoreBullets")->AddComponent<BulletContainer>();
    EXPECT_EQ(BulletContainer::Parent(), &first->GetTransform());
    SceneObject* contained = BulletContainer::Spawn(basic, Vector3(1.0f, 2.0f, 3.0f), Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(contained->GetTransform().Parent(), &first->GetTransform());
    // Being parented must not move the bullet; the position passed to Spawn is still its world
    // position.
    EXPECT_NEAR(glm::length(contained->GetTransform().Position() - Vector3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
}

// ---- ballistic shell ----

TEST_F(BulletsTest, ShellArcsToItsTargetAndLandsAfterDistancePlusTwiceTheHeightOverSpeed) {
    // The target is 5 away and the arc 2.5 high, so the path counts as 5 + 2 * 2.5 = 10. At speed
    // 10 that takes 1 s, or 60 frames.
    Robot target = MakeRobot(Vector3(5.0f, 0.0f, 0.0f));
    auto* shell = Fire<BulletBallistic>("Explosive", Vector3(0.0f), target.object, *Config(10.0f));
    EXPECT_FLOAT_EQ(shell->DistanceToTravel(), 10.0f);

    World().RunFrames(30);  // half-way: at the top of the arc
    const Vector3 middle = shell->GetTransform().Position();
    EXPECT_NEAR(middle.x, 2.5f, 0.02f);
    EXPECT_NEAR(middle.y, 2.5f, 0.02f);
    EXPECT_FLOAT_EQ(target.Damage(), 0.0f);

    // Frame 58 is just short of landing and frame 61 just past it, which leaves room for rounding
    // on either side of frame 60.
    World().RunFrames(28);
    EXPECT_FLOAT_EQ(target.Damage(), 0.0f);
    World().RunFrames(3);  // about 1 s in all
    EXPECT_FLOAT_EQ(target.Damage(), 4.0f);
    EXPECT_FALSE(shell->IsEnabled());
}

TEST_F(BulletsTest, ShellAreaHitsOtherEnemiesUpToTheRadiusAndTheTargetOnce) {
    // Distances from the landing point are 3 for `atRadius`, 3.05 for `outside` and 1 for
    // `notEnemy`. The first must be hit and the second not, so the limit of 3 is included.
    Robot target = MakeRobot(Vector3(10.0f, 0.0f, 0.0f));
    Robot atRadius = MakeRobot(Vector3(13.0f, 0.0f, 0.0f));
    Robot outside = MakeRobot(Vector3(10.0f, 0.0f, -3.05f));
    Robot notEnemy = MakeRobot(Vector3(11.0f, 0.0f, 0.0f), false);
    // Keeps a handle to the object, because the shell is destroyed during the test and a raw
    // pointer would dangle.
    Handle<SceneObject> shell(Fire("Explosive", Vector3(0.0f), target.object, *Config(20.0f))->Owner());
    ASSERT_GT(FramesUntil([&] { return target.Damage() > 0.0f; }), 0);
    // The target is struck directly and also stands in the blast; 4 rather than 8 shows that it is
    // counted once.
    EXPECT_FLOAT_EQ(target.Damage(), 4.0f);
    EXPECT_FLOAT_EQ(atRadius.Damage(), 4.0f);
    EXPECT_FLOAT_EQ(outside.Damage(), 0.0f);
    EXPECT_FLOAT_EQ(notEnemy.Damage(), 0.0f);

    // Explosion beside the shell, 3 s; the shell itself 2 s.
    SceneObject* explosion = nullptr;
    // No container is tracked in this test, so spawned objects have no parent and the explosion is
    // looked for among the scene's roots.
    for (SceneObject* root : World().ActiveScene()->Roots())
        if (root->Name() == "ShellExplosion") explosion = root;
    ASSERT_NE(explosion, nullptr);
    Handle<SceneObject> explosionHandle(explosion);
    // 2.1 s is past the shell's 2 s but short of the explosion's 3 s; one second more, 3.1 s in
    // all, is past both.
    RunSeconds(2.1f);
    EXPECT_FALSE(shell);
    EXPECT_TRUE(explosionHandle);
    RunSeconds(1.0f);
    EXPECT_FALSE(explosionHandle);
}

TEST_F(BulletsTest, ShellWhoseTargetIsGoneFinishesAtTheLastPositionWithItsAreaButNoDirectHit) {
    Robot target = MakeRobot(Vector3(6.0f, 0.0f, 0.0f));
    Robot nearby = MakeRobot(Vector3(6.0f, 0.0f, 2.0f));
    auto* shell = Fire<BulletBallistic>("Explosive", Vector3(0.0f), target.object, *Config(10.0f));
    World().RunFrames(20);
    // Must be read before the destroy call, since the target's transform cannot be used
    // afterwards.
    const Vector3 last = target.object->GetTransform().Position();
    Engine::Destroy(target.object);
    World().RunFrame();
    ASSERT_GT(FramesUntil([&] { return !shell->IsEnabled(); }), 0);
    EXPECT_NEAR(glm::length(shell->GetTransform().Position() - last), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shell->DistanceDone(), shell->DistanceToTravel());
    // This robot stands 2 from the last known position, inside the radius of 3, so the blast still
    // reaches it without a target.
    EXPECT_FLOAT_EQ(nearby.Damage(), 4.0f);
}

// ---- direct shot ----

TEST_F(BulletsTest, DirectShotHomesHorizontallyAndHitsWithinOneStep) {
    // 4 units at speed 8 take 0.5 s, or 30 frames; one frame either way is allowed. The shot
    // starts at height 1.5 and must keep it, although the target is at height 0.
    Robot target = MakeRobot(Vector3(4.0f, 0.0f, 0.0f));
    auto* shot = Fire<BulletDirect>("Basic", Vector3(0.0f, 1.5f, 0.0f), target.object, *Config(8.0f));
    Handle<SceneObject> shotObject(shot->Owner());
    const int frames = FramesUntil([&] { return target.Damage() > 0.0f; });
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FLOAT_EQ(shot->GetTransform().Position().y, 1.5f);
    EXPECT_FLOAT_EQ(target.Damage(), 4.0f);
    EXPECT_TRUE(shot->ScheduledForDestruction());
    // The shot outlives its hit by 2 s: still there after 1.9 s, gone after 2.1 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(shotObject);
    RunSeconds(0.2f);
    EXPECT_FALSE(shotObject);
}

TEST_F(BulletsTest, DirectShotWhoseTargetDiesFliesOnWithoutHittingAndGoesFourSecondsLater) {
    Robot target = MakeRobot(Vector3(4.0f, 0.0f, 0.0f));
    Robot behind = MakeRobot(Vector3(6.0f, 0.0f, 0.0f));
    auto* shot = Fire<BulletDirect>("Basic", Vector3(0.0f, 1.0f, 0.0f), target.object, *Config(8.0f));
    Handle<SceneObject> shotObject(shot->Owner());
    World().RunFrames(10);
    Engine::Destroy(target.object);
    // 70 frames at 8/60 each are about 9.3 units, well past the robot at 6, so the shot has flown
    // through it without a hit.
    World().RunFrames(60);
    EXPECT_GT(shot->GetTransform().Position().x, behind.object->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(behind.Damage(), 0.0f);
    // Counted from the loss of the target, 1 s has already passed: 1 + 2.8 = 3.8 s is under the
    // limit of 4 s, and 0.3 s more is over it.
    RunSeconds(2.8f);
    EXPECT_TRUE(shotObject);
    RunSeconds(0.3f);
    EXPECT_FALSE(shotObject);
}

// ---- echo wave ----

TEST_F(BulletsTest, EchoWaveHitsEachColliderItCrossesOnceAndGoesAfterItsExpansionTime) {
    Robot first = MakeRobot(Vector3(3.0f, 0.0f, 0.0f));
    Robot second = MakeRobot(Vector3(5.0f, 0.0f, 0.0f));
    auto* wave = Fire<BulletEchoSound>("EchoSound", Vector3(0.0f), first.object, *Config(6.0f));
    Handle<SceneObject> waveObject(wave->Owner());
    ASSERT_GT(FramesUntil([&] { return second.Damage() > 0.0f; }), 0);
    EXPECT_FLOAT_EQ(first.Damage(), 4.0f);
    // Put the first robot in front of the wave again: it is not hit a second time.
    first.object->GetTransform().SetPosition(wave->GetTransform().Position() + Vector3(1.0f, 0.0f, 0.0f));
    // Stops the robot so that it stays where it was put. At speed 6 the next 30 frames carry the
    // wave 3 units, across the robot 1 unit ahead.
    first.body->SetVelocity(Vector3(0.0f));
    World().RunFrames(30);
    EXPECT_FLOAT_EQ(first.Damage(), 4.0f);
    EXPECT_FLOAT_EQ(second.Damage(), 4.0f);
    EXPECT_EQ(wave->AffectedCount(), 2);
    EXPECT_GT(wave->GetTransform().LocalScale().x, 1.0f);
    // The expansion time is 3 s from launch, and part of it is already spent, so 3 s more are
    // enough.
    RunSeconds(3.0f);
    EXPECT_FALSE(waveObject);
}

// ---- chainsaw ----

TEST_F(BulletsTest, ChainsawHitsWhatItCollidesWithAndItsSparksStopWhenItLeavesTheSurface) {
    SceneObject* surface = SceneObject::Create("Surface");
    surface->SetTag("ChainsawSurface");
    // The box reaches from -1 to 1 along x. The blade starts in its middle and after 10 frames at
    // speed 4 is only about 0.67 out, so the sparks are still on; long before the target at x = 4
    // it has left.
    auto* surfaceBox = surface->AddComponent<Engine::BoxCollider>();
    surfaceBox->isTrigger = true;
    surfaceBox->size = Vector3(2.0f, 1.0f, 2.0f);
    Robot target = MakeRobot(Vector3(4.0f, 0.0f, 0.0f));
    BulletBase* blade = Fire("Chainsaw", Vector3(0.0f), target.object, *Config(4.0f));
    Handle<SceneObject> bladeObject(blade->Owner());
    SceneObject* sparks = nullptr;
    // Looks at direct children only, so the "Sparks" object has to stay right below the blade in
    // the template.
    for (int i = 0; i < blade->GetTransform().ChildCount(); ++i)
        if (blade->GetTransform().Child(i)->Owner()->Name() == "Sparks") sparks = blade->GetTransform().Child(i)->Owner();
    ASSERT_NE(sparks, nullptr);
    World().RunFrames(10);
    EXPECT_TRUE(sparks->IsActiveSelf());
    ASSERT_GT(FramesUntil([&] { return target.Damage() > 0.0f; }), 0);
    EXPECT_FALSE(sparks->IsActiveSelf());
    EXPECT_FLOAT_EQ(target.Damage(), 4.0f);
    EXPECT_GT(target.Velocity().x, 0.0f);  // shoved by the blade's body
    RunSeconds(6.1f);
    EXPECT_FALSE(bladeObject);
}

// ---- rocket ----

struct PushCase {
    const char* name;
    Vector3 targetOffset;
    Vector3 expected;
};

class RocketPushTest : public BulletsTest, public ::testing::WithParamInterface<PushCase> {};

// The height difference is dropped first and the rest is brought back to length 1. For
// "NearlyBelow", (0.01, -1, 0) becomes (0.01, 0, 0) and then (1, 0, 0); without the second scaling
// the push would almost vanish. With nothing left on the ground plane the result must be zero, not
// a division by zero length.
TEST_P(RocketPushTest, PushIsTheRenormalisedGroundDirection) {
    Robot target = MakeRobot(Vector3(20.0f, 0.0f, 0.0f));
    auto* rocket = Fire<BulletRocket>("Rocket", Vector3(0.0f, 1.0f, 0.0f), target.object, *Config(5.0f));
    SceneObject* other = SceneObject::Create("Other");
    // No frame is run, so the rocket is still at its start (0, 1, 0) and the offset is exact.
    other->GetTransform().SetPosition(Vector3(0.0f, 1.0f, 0.0f) + GetParam().targetOffset);
    EXPECT_NEAR(glm::length(rocket->GetImpulseDirection(*other) - GetParam().expected), 0.0f, 1e-5f);
}

// GoogleTest needs names that are unique and made of letters and digits, so a new row needs such a
// name too.
INSTANTIATE_TEST_SUITE_P(Directions, RocketPushTest,
                         ::testing::Values(PushCase{"Level", Vector3(3.0f, 0.0f, 4.0f), Vector3(0.6f, 0.0f, 0.8f)},
                                           PushCase{"NearlyBelow", Vector3(0.01f, -1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)},
                                           PushCase{"StraightBelow", Vector3(0.0f, -1.0f, 0.0f), Vector3(0.0f)},
                                           PushCase{"Same", Vector3(0.0f), Vector3(0.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletsTest, RocketExplodesAtItsTargetAndTheShockWavePushesItLevelOnce) {
    Robot target = MakeRobot(Vector3(6.0f, 0.0f, 0.0f));
    auto* rocket = Fire<BulletRocket>("Rocket", Vector3(0.0f, 1.0f, 0.0f), target.object, *Config(6.0f, 4.0f, 3.0f));
    Handle<SceneObject> rocketObject(rocket->Owner());
    ASSERT_GT(FramesUntil([&] { return rocket->TargetReached(); }), 0);
    // Damage comes from the shock wave and not from the arrival itself, so a few frames are
    // allowed in between. The 20 frames after it would reveal a second hit.
    ASSERT_GT(FramesUntil([&] { return target.Damage() > 0.0f; }, 10), 0);
    World().RunFrames(20);
    EXPECT_FLOAT_EQ(target.Damage(), 4.0f);
    // Hit from above: the whole push goes along the ground.
    const Vector3 velocity = target.Velocity();
    // Only the length along the ground is compared, as its direction depends on where the rocket
    // went off. A push of 3 on mass 1 gives speed 3.
    EXPECT_NEAR(std::hypot(velocity.x, velocity.z), 3.0f, 0.05f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-3f);
    RunSeconds(1.0f);
    EXPECT_FALSE(rocketObject);
}

TEST_F(BulletsTest, RocketShockWaveTouchingAnotherColliderFirstExplodesThere) {
    Robot target = MakeRobot(Vector3(8.0f, 0.0f, 0.0f));
    // Stands in the flight path 5 units short of the target, so the blast there reaches the
    // blocker but not the target.
    Robot blocker = MakeRobot(Vector3(3.0f, 0.0f, 0.0f));
    auto* rocket = Fire<BulletRocket>("Rocket", Vector3(0.0f, 1.0f, 0.0f), target.object, *Config(6.0f));
    ASSERT_GT(FramesUntil([&] { return rocket->TargetReached(); }), 0);
    EXPECT_LT(rocket->GetTransform().Position().x, 3.0f);
    World().RunFrames(30);
    EXPECT_FLOAT_EQ(blocker.Damage(), 4.0f);
    EXPECT_FLOAT_EQ(target.Damage(), 0.0f);
}

TEST_F(BulletsTest, RocketThatLosesItsTargetFliesOnAndGoesFourSecondsLater) {
    Robot target = MakeRobot(Vector3(30.0f, 0.0f, 0.0f));
    // Slow and far on purpose: at speed 2 the rocket is nowhere near x = 30 when its time runs
    // out.
    auto* rocket = Fire<BulletRocket>("Rocket", Vector3(0.0f, 1.0f, 0.0f), target.object, *Config(2.0f));
    Handle<SceneObject> rocketObject(rocket->Owner());
    World().RunFrames(5);
    Engine::Destroy(target.object);
    World().RunFrames(2);
    const float x = rocket->GetTransform().Position().x;
    // 3.9 s at speed 2 are 7.8 units, hence the check for more than 7. With the 2 frames before,
    // about 3.93 s have passed since the target was lost; 0.2 s more exceeds the 4 s.
    RunSeconds(3.9f);
    EXPECT_GT(rocket->GetTransform().Position().x, x + 7.0f);
    EXPECT_FALSE(rocket->TargetReached());
    RunSeconds(0.2f);
    EXPECT_FALSE(rocketObject);
}

// ---- sniper ----

TEST_F(BulletsTest, SniperShotHitsTheFirstColliderItTouchesAndGoes) {
    Robot first = MakeRobot(Vector3(5.0f, 0.0f, 0.0f));
    Robot behind = MakeRobot(Vector3(7.0f, 0.0f, 0.0f));
    // At speed 20 the shot moves a third of a unit per frame and needs about 15 frames for 5
    // units, so the limit of 60 is ample.
    BulletBase* shot = Fire("Sniper", Vector3(0.0f, 1.0f, 0.0f), first.object, *Config(20.0f));
    Handle<SceneObject> shotObject(shot->Owner());
    ASSERT_GT(FramesUntil([&] { return !shotObject; }, 60), 0);
    EXPECT_FLOAT_EQ(first.Damage(), 4.0f);
    // Had the shot survived, 30 frames would carry it 10 units, far beyond the robot at x = 7.
    World().RunFrames(30);
    EXPECT_FLOAT_EQ(behind.Damage(), 0.0f);
}

// ---- laser explosion ----

TEST_F(BulletsTest, LaserExplosionGrowsDamagesAndPushesEachColliderOnceThenDissolvesAway) {
    Robot near = MakeRobot(Vector3(0.8f, 0.0f, 0.0f));
    Robot edge = MakeRobot(Vector3(0.0f, 0.0f, -1.2f));
    Robot far = MakeRobot(Vector3(-3.0f, 0.0f, 0.0f));
    auto config = Config(1.0f);
    // Life of 0.5 s, or 30 frames. The checks fall at frame 15 (half dissolved, only `near`
    // reached), frame 28 (`edge` reached as well) and frame 33 (gone).
    config->expansionTime = 0.5f;
    config->expansionSpeed = 4.0f;
    SceneObject* object = BulletContainer::Spawn(Engine::TemplateRef("prefabs/Effects/LaserExplosion"),
                                                 Vector3(0.0f, 0.5f, 0.0f), Engine::Quaternion(1, 0, 0, 0));
    Handle<SceneObject> handle(object);
    auto* explosion = object->GetComponent<TowerLaserExplosion>();
    explosion->Init(*config);
    World().RunFrames(15);
    EXPECT_GT(explosion->DissolveAmount(), 0.4f);
    EXPECT_FLOAT_EQ(near.Damage(), 3.0f);
    // Each robot is pushed away from the centre: `near` along +x, `edge` along -z.
    EXPECT_GT(near.Velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(edge.Damage(), 0.0f);
    World().RunFrames(13);  // grown to reach the edge robot
    EXPECT_FLOAT_EQ(near.Damage(), 3.0f);
    EXPECT_FLOAT_EQ(edge.Damage(), 3.0f);
    EXPECT_LT(edge.Velocity().z, 0.0f);
    EXPECT_EQ(explosion->AffectedCount(), 2);
    World().RunFrames(5);
    EXPECT_FALSE(handle);
    EXPECT_FLOAT_EQ(far.Damage(), 0.0f);
}

// ---- utilities ----

TEST_F(BulletsTest, AutoDestroyAndConstantRotatorRunOnTheirTimes) {
    // The spinner refers to itself by its id, so it turns its own object. Build returns the
    // objects in the order of the text, which the indices 0 and 1 below rely on.
    auto built = Engine::SceneLoader::Build(*Engine::SceneData::FromText("utilities", R"({"objects": [
        {"name": "Timed", "components": [{"type": "Game.AutoDestroy", "fields": {"_timeToDestroy": 0.5}}]},
        {"id": "spinner", "name": "Spinner", "components": [
            {"type": "Game.ConstantRotator", "fields": {"rotation": {"x": 0, "y": 90, "z": 0},
                                                        "_objectToRotate": {"$ref": "spinner"}}}]}]})"));
    Handle<SceneObject> timed(built[0]);
    RunSeconds(0.45f);
    EXPECT_TRUE(timed);
    RunSeconds(0.1f);
    EXPECT_FALSE(timed);
    // 27 + 6 + 27 frames make 60. At 90 degrees per second around y, forward has turned from +z to
    // +x.
    RunSeconds(0.45f);  // 1 s in all
    const Vector3 forward = built[1]->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.02f);
}

}  // namespace
