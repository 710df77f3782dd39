/*
 * Checks the poison and slow effects that bullets leave on what they hit. Most tests report the
 * hit by calling OnTargetHit on a bullet that does not move, or drive the effect component
 * directly, and then step time at 1/60 s to watch health or walking speed. The effect lives as a
 * component on the struck object, so it carries on without the bullet. Waiting times are set
 * slightly off the moments when a tick or slow falls due, so that a rounding error cannot flip a
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Bullets/ApplyBulletEffect.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/Poisoned.h"
#include "Game/Scenes/Gameplay/Bullets/SpeedModifier.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/TestWorld.h"

using namespace Game;
using Engine::Handle;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class StatusEffectsTest : public ::testing::Test {
protected:
    // The tracker and the services outlive a single test, so both are reset here and again in the
    // destructor, whose body runs while the world still exists.
    StatusEffectsTest() {
        ObjectTracker::Clear();
        RegisterGameTypes();
        Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
        World().SetFixedDeltaTime(kStep);
    }
    ~StatusEffectsTest() override {
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    Engine::World& World() { return m_testWorld.World(); }
    // Rounds to whole frames: 0.98 s becomes 59 frames and 2.02 s becomes 121, one short of and
    // one past a full second mark.
    void RunSeconds(float seconds) { World().RunFrames(static_cast<int>(std::lround(seconds / kStep))); }

    static Health* AddHealth(SceneObject* object, float hitPoints = 100.0f) {
        auto* health = object->AddComponent<Health>();
        health->SetMaxHealth(hitPoints);
        return health;
    }

    // A walker without a template, so the agent has to be given its body by hand. Gravity is off
    // because there is no ground to hold it.
    static PhysicsPathfindingSoldier* MakeWalker(float speed) {
        SceneObject* object = SceneObject::Create("Walker");
        auto* body = object->AddComponent<Engine::RigidBody>();
        body->SetUseGravity(false);
        auto* agent = object->AddComponent<PhysicsPathfindingSoldier>();
        agent->SetRigidbody(body);
        agent->SetSpeed(speed);
        return agent;
    }

    // A template bullet carrying a hit effect, fired at `target` (which it never reaches in these tests).
    BulletBase* Bullet(const char* kind, SceneObject* target) {
        // Zero damage and push leave the effect as the only thing that can change the target, and
        // zero speed keeps the bullet 50 units away. The config is a local that ends with this
        // call, so nothing may hold on to it after Init.
        TowerConfig config;
        config.damage = {0.0f};
        config.pushBack = {0.0f};
        config.bulletSpeed = 0.0f;
        SceneObject* object = BulletContainer::Spawn(Engine::TemplateRef(std::string("prefabs/Bullets/") + kind),
                                                     Vector3(0.0f, 0.0f, -50.0f), Engine::Quaternion(1, 0, 0, 0));
        auto* bullet = object->GetComponent<BulletBase>();
        bullet->Init(Handle<SceneObject>(target), config, 0);
        return bullet;
    }

    TestSupport::TestWorld m_testWorld;
};

// ---- poison ----

TEST_F(StatusEffectsTest, DefaultPoisonDealsTwoPerSecondForFiveSecondsThenGoes) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    Health* health = AddHealth(enemy);
    BulletBase* bullet = Bullet("Poisonous", enemy);
    bullet->OnTargetHit(*enemy);
    auto* poisoned = enemy->GetComponent<Poisoned>();
    ASSERT_NE(poisoned, nullptr);
    Handle<Poisoned> handle(poisoned);
    // 59 frames, one before the first tick. Each further second then ends one frame before the
    // following tick, so exactly one tick falls into every pass: 98, 96, 94, 92, 90.
    RunSeconds(0.98f);
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);
    for (int second = 1; second <= 5; ++second) {
        RunSeconds(1.0f);
        EXPECT_FLOAT_EQ(health->Current(), 100.0f - 2.0f * static_cast<float>(second)) << second;
    }
    World().RunFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(StatusEffectsTest, RefreshNeverShortensKeepsTheNearerTickAndTakesTheNewTickDamage) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    AddHealth(enemy);
    auto* poisoned = enemy->AddComponent<Poisoned>();
    // The arguments are interval, tick count and total damage; a tick deals total / count, here 10
    // / 5 = 2.
    poisoned->Refresh(1.0f, 5, 10.0f);
    EXPECT_FLOAT_EQ(poisoned->TimeTillNextTick(), 1.0f);
    // Ticks at 1 s and 2 s have fired, which leaves 3 ticks and half a second until the next.
    RunSeconds(2.5f);
    ASSERT_EQ(poisoned->TicksLeft(), 3);
    EXPECT_NEAR(poisoned->TimeTillNextTick(), 0.5f, 1e-3f);

    // The count goes back up to 5, but the next tick stays 0.5 s away instead of restarting at 1
    // s; otherwise repeated hits could put off the damage for ever. The tick damage is now 20 / 5
    // = 4.
    poisoned->Refresh(1.0f, 5, 20.0f);
    EXPECT_EQ(poisoned->TicksLeft(), 5);
    EXPECT_NEAR(poisoned->TimeTillNextTick(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(poisoned->TickDamage(), 4.0f);

    // Fewer ticks than are left do not cut the count. The damage is the new total over the new
    // count, 2 / 2 = 1, not over the 5 ticks kept.
    poisoned->Refresh(2.0f, 2, 2.0f);
    EXPECT_EQ(poisoned->TicksLeft(), 5);
    EXPECT_FLOAT_EQ(poisoned->TickDamage(), 1.0f);
    EXPECT_FLOAT_EQ(poisoned->TickInterval(), 2.0f);
    // A count of 0 must be refused, since the total is divided by it.
    EXPECT_THROW(poisoned->Refresh(1.0f, 0, 1.0f), std::invalid_argument);
}

TEST_F(StatusEffectsTest, PoisonFindsHealthBelowTheObjectAndLeavesNothingWithoutOne) {
    SceneObject* bare = SceneObject::Create("Bare");
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&holder->GetTransform());
    Health* health = AddHealth(child);
    BulletBase* bullet = Bullet("Poisonous", bare);
    bullet->OnTargetHit(*bare);
    bullet->OnTargetHit(*holder);
    // The check on `bare` comes after a frame, so it says only that no poison remains by then, not
    // that none was ever added.
    World().RunFrame();
    EXPECT_EQ(bare->GetComponent<Poisoned>(), nullptr);
    ASSERT_NE(holder->GetComponent<Poisoned>(), nullptr);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(health->Current(), 98.0f);
}

TEST_F(StatusEffectsTest, PoisonKeepsTickingOnADeadEnemyUntilItsTicksRunOut) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    Health* health = AddHealth(enemy, 3.0f);
    auto* poisoned = enemy->AddComponent<Poisoned>();
    poisoned->Refresh(1.0f, 5, 10.0f);
    Handle<Poisoned> handle(poisoned);
    // Two ticks of 2 exceed the 3 hit points, so the enemy is dead after the second one while 3
    // ticks remain.
    RunSeconds(2.02f);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(poisoned->TicksLeft(), 3);
    RunSeconds(3.0f);
    // Read before the next frames run, because the component is removed within them and the
    // pointer would then be invalid.
    EXPECT_EQ(poisoned->TicksLeft(), 0);
    World().RunFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(StatusEffectsTest, PoisonTotalIsFlooredInsideALevel) {
    // The presence of this object with a config is what makes the test run inside a level.
    SceneObject::Create("LevelSetup")->AddComponent<LevelSetup>()->SetGameConfig(std::make_shared<GameConfig>());
    // The total of 5.7 is floored to 5 before it is split over 2 ticks, giving 2.5; without
    // flooring it would be 2.85. The bullet is hit-tested without Init, so the effect must not
    // depend on launch values.
    auto json = Engine::SceneData::FromText("poison", R"({"objects": [{"id": "b", "name": "Bullet", "components": [
        {"type": "Game.BulletDirect"},
        {"type": "Game.ApplyPoisonEffect", "fields": {"m_tickCount": 2, "m_baseTotalDamage": 5.7}}]}]})");
    SceneObject* object = Engine::SceneLoader::Build(*json)[0];
    SceneObject* enemy = SceneObject::Create("Enemy");
    AddHealth(enemy);
    object->GetComponent<BulletBase>()->OnTargetHit(*enemy);
    EXPECT_FLOAT_EQ(enemy->GetComponent<Poisoned>()->TickDamage(), 2.5f);
}

TEST_F(StatusEffectsTest, DisabledEffectAppliesNothing) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    AddHealth(enemy);
    BulletBase* bullet = Bullet("Poisonous", enemy);
    // The bullet still reports the hit; only the effect component is off, and that alone must keep
    // the poison away.
    bullet->GetComponent<ApplyPoisonEffect>()->SetEnabled(false);
    bullet->OnTargetHit(*enemy);
    EXPECT_EQ(enemy->GetComponent<Poisoned>(), nullptr);
}

// ---- slow ----

TEST_F(StatusEffectsTest, StrongestSlowAppliesUntilItRunsOutThenFullSpeed) {
    PhysicsPathfindingSoldier* agent = MakeWalker(4.0f);
    auto* modifier = agent->AddComponent<SpeedModifier>();
    // Both slows run side by side and the lowest multiplier wins; they are not multiplied. The
    // speed is 4 * 0.5 = 2 up to 3 s, then 4 * 0.8 = 3.2 up to 5 s, then 4 again.
    modifier->Apply(0.5f, 3.0f);
    modifier->Apply(0.8f, 5.0f);
    World().RunFrame();
    EXPECT_FLOAT_EQ(agent->Speed(), 2.0f);
    RunSeconds(2.9f);
    EXPECT_FLOAT_EQ(agent->Speed(), 2.0f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.2f);
    RunSeconds(1.8f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.2f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.0f);
    EXPECT_TRUE(modifier->Modifiers().empty());
    // The component stays on the walker after its last slow has run out, unlike the poison, which
    // removes itself.
    EXPECT_NE(agent->GetComponent<SpeedModifier>(), nullptr);
}

TEST_F(StatusEffectsTest, SlowMultiplierAboveOneNeverSpeedsUp) {
    PhysicsPathfindingSoldier* agent = MakeWalker(4.0f);
    auto* modifier = agent->AddComponent<SpeedModifier>();
    // With no slow applied the multiplier is 1, and that is also its upper limit, so the 1.5 below
    // has no effect.
    EXPECT_FLOAT_EQ(modifier->GetCurrentMultiplier(), 1.0f);
    modifier->Apply(1.5f, 3.0f);
    World().RunFrame();
    EXPECT_FLOAT_EQ(modifier->GetCurrentMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(agent->Speed(), 4.0f);
}

TEST_F(StatusEffectsTest, SlowHitFromABulletSlowsAndDestroyingTheModifierRestoresTheSpeed) {
    PhysicsPathfindingSoldier* agent = MakeWalker(3.0f);
    BulletBase* bullet = Bullet("Slowing", agent->Owner());
    bullet->OnTargetHit(*agent->Owner());
    // A second hit adds its own entry instead of refreshing the first, yet the speed is 3 * 0.5 =
    // 1.5 and not 0.75, because only the strongest entry counts.
    bullet->OnTargetHit(*agent->Owner());
    World().RunFrame();
    auto* modifier = agent->GetComponent<SpeedModifier>();
    ASSERT_NE(modifier, nullptr);
    EXPECT_EQ(modifier->Modifiers().size(), 2u);
    EXPECT_FLOAT_EQ(agent->Speed(), 1.5f);
    // Both slows are still in force here, so the return to 3 comes from the destruction and not
    // from their running out.
    Engine::Destroy(modifier);
    World().RunFrame();
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
}

TEST_F(StatusEffectsTest, ObjectWithoutAgentIsNotSlowed) {
    SceneObject* rock = SceneObject::Create("Rock");
    BulletBase* bullet = Bullet("Slowing", rock);
    bullet->OnTargetHit(*rock);
    World().RunFrames(3);
    auto* modifier = rock->GetComponent<SpeedModifier>();
    // The component does get added to an object without an agent; what must stay empty is its list
    // of slows.
    ASSERT_NE(modifier, nullptr);
    EXPECT_TRUE(modifier->Modifiers().empty());
}

}  // namespace
