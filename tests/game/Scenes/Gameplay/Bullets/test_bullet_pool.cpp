#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/World.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"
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

constexpr float kHitPoints = 1000.0f;
// Lanes far enough apart that no blast or wave reaches the next one.
constexpr float kLane = 80.0f;

class BulletPoolTest : public ::testing::Test {
protected:
    BulletPoolTest() {
        ObjectTracker::Clear();
        RegisterGameTypes();
        Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
        World().SetFixedDeltaTime(1.0f / 60.0f);
        m_container = SceneObject::Create("Bullets")->AddComponent<BulletContainer>();
        m_config->rotate = true;
        m_config->damage = {4.0f};
        m_config->pushBack = {1.0f};
        m_config->bulletSpeed = 8.0f;
        m_config->explosionDamage = 3.0f;
        m_config->explosionPushBack = 2.0f;
        m_config->expansionTime = 3.0f;
        m_config->expansionSpeed = 3.0f;
        m_config->targetYPos = 1.0f;
    }
    ~BulletPoolTest() override {
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    Engine::World& World() { return m_testWorld.World(); }


    // A shot of `path` on lane `lane` at that lane's robot, launched as a tower does.
    SceneObject* Fire(const std::string& path, int lane, Health* target) {
        // A laser's blast starts on the robot it killed.
        const bool blast = path.find("Explosion") != std::string::npos;
        const Vector3 from = blast ? target->GetTransform().Position() : Vector3(static_cast<float>(lane) * kLane, 0.0f, 0.0f);
        SceneObject* object =
            BulletContainer::Spawn(Engine::TemplateRef(path), from, Engine::Quaternion(1, 0, 0, 0));
        if (!blast) object->GetTransform().LookAt(target->GetTransform().Position());
        if (auto* explosion = object->GetComponent<TowerLaserExplosion>())
            explosion->Init(*m_config);
        else
            object->GetComponent<BulletBase>()->Init(Handle<SceneObject>(target->Owner()), *m_config, 0);
        return object;
    }

    Health* RobotOnLane(int lane) {
        return TestSupport::MakeFloatingRobot(Vector3(static_cast<float>(lane) * kLane, 0.0f, 6.0f), kHitPoints).health;
    }

    static bool Idle(SceneObject* bullet) { return bullet->GetComponent<PooledBullet>()->IsIdle(); }

    TestSupport::TestWorld m_testWorld;
    BulletContainer* m_container = nullptr;
    std::shared_ptr<TowerConfig> m_config = std::make_shared<TowerConfig>();
};

// Compares two copies of one template, `offset` apart, object by object and component by component.
void ExpectSameState(SceneObject& reused, SceneObject& fresh, const Vector3& offset, int frame) {
    SCOPED_TRACE(testing::Message() << reused.Name() << " at frame " << frame);
    EXPECT_EQ(reused.IsActiveSelf(), fresh.IsActiveSelf());
    const Engine::Transform& a = reused.GetTransform();
    const Engine::Transform& b = fresh.GetTransform();
    EXPECT_LT(glm::length(a.Position() + offset - b.Position()), 1e-3f);
    EXPECT_LT(glm::length(a.LocalScale() - b.LocalScale()), 1e-4f);
    EXPECT_LT(glm::length(Engine::Vector4(a.Rotation().x - b.Rotation().x, a.Rotation().y - b.Rotation().y,
                                          a.Rotation().z - b.Rotation().z, a.Rotation().w - b.Rotation().w)),
              1e-3f);
    ASSERT_EQ(reused.Components().size(), fresh.Components().size());
    for (size_t i = 0; i < reused.Components().size(); ++i) {
        Engine::Component* x = reused.Components()[i].get();
        Engine::Component* y = fresh.Components()[i].get();
        EXPECT_EQ(x->IsEnabled(), y->IsEnabled()) << i;
        if (auto* emitter = dynamic_cast<Engine::ParticleEmitter*>(x)) {
            auto* other = static_cast<Engine::ParticleEmitter*>(y);
            EXPECT_EQ(emitter->IsEmitting(), other->IsEmitting());
            EXPECT_EQ(emitter->ParticleCount(), other->ParticleCount());
        }
        if (auto* body = dynamic_cast<Engine::RigidBody*>(x)) {
            EXPECT_LT(glm::length(body->Velocity() - static_cast<Engine::RigidBody*>(y)->Velocity()), 1e-3f);
        }
        if (auto* bullet = dynamic_cast<BulletBase*>(x)) {
            EXPECT_EQ(bullet->Damage(), static_cast<BulletBase*>(y)->Damage());
            EXPECT_LT(glm::length(bullet->InitialDirection() - static_cast<BulletBase*>(y)->InitialDirection()), 1e-4f);
        }
    }
    ASSERT_EQ(a.ChildCount(), b.ChildCount());
    for (int i = 0; i < a.ChildCount(); ++i) ExpectSameState(*a.Child(i)->Owner(), *b.Child(i)->Owner(), offset, frame);
}

class EveryKind : public BulletPoolTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Fires `path` twice on neighbouring lanes, the first shot taken from the pool (`pooled`), the
    // second a new copy, and compares them frame by frame.
    void ExpectFliesAsAFreshOne(const std::string& path, SceneObject* pooled) {
        Health* reusedTarget = RobotOnLane(0);
        Health* freshTarget = RobotOnLane(1);
        SceneObject* reused = Fire(path, 0, reusedTarget);
        SceneObject* fresh = Fire(path, 1, freshTarget);
        ASSERT_EQ(reused, pooled);
        ASSERT_NE(fresh, pooled);
        EXPECT_EQ(reused->GetTransform().Parent(), &m_container->GetTransform());
        const Vector3 offset(kLane, 0.0f, 0.0f);
        for (int frame = 0; frame < 150; ++frame) {
            ExpectSameState(*reused, *fresh, offset, frame);
            EXPECT_FLOAT_EQ(reusedTarget->Current(), freshTarget->Current()) << frame;
            if (HasFatalFailure() || HasFailure()) return;
            World().RunFrame();
        }
        EXPECT_LT(reusedTarget->Current(), kHitPoints);  // it hit
    }
};

// A bullet that hit and went back to the pool flies its next shot exactly as a new copy of its
// template fired beside it: same poses, flags, particles, velocity, damage and effect on its target.
TEST_P(EveryKind, ReusedBulletFliesAsAFreshOne) {
    const std::string path = GetParam();
    SceneObject* first = Fire(path, -1, RobotOnLane(-1));
    for (int frame = 0; frame < 1200 && !Idle(first); ++frame) World().RunFrame();
    ASSERT_TRUE(Idle(first));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(m_container->Pool().IdleCount(Engine::TemplateRef(path)), 1);

    ExpectFliesAsAFreshOne(path, first);
}

// A copy made ahead of time, its physics built while it waited, flies its first shot as a new one.
TEST_P(EveryKind, PrewarmedBulletFliesAsAFreshOne) {
    const std::string path = GetParam();
    m_container->Prewarm(Engine::TemplateRef(path), 1);
    ASSERT_EQ(m_container->GetTransform().ChildCount(), 1);
    SceneObject* idle = m_container->GetTransform().Child(0)->Owner();
    EXPECT_FALSE(idle->IsActiveSelf());
    World().RunFrames(3);
    ExpectFliesAsAFreshOne(path, idle);
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryKind,
                         ::testing::Values("prefabs/Bullets/Basic", "prefabs/Bullets/Explosive",
                                           "prefabs/Bullets/Rocket", "prefabs/Bullets/Sniper",
                                           "prefabs/Bullets/EchoSound", "prefabs/Bullets/Chainsaw",
                                           "prefabs/Bullets/Poisonous", "prefabs/Bullets/Slowing",
                                           "prefabs/Effects/LaserExplosion"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(name.rfind('/') + 1);
                         });

// Bullets in flight and idle ones go with their container when the level goes; a new level's
// container starts with an empty pool.
TEST_F(BulletPoolTest, PoolGoesWithTheLevel) {
    Engine::Scene* level = World().CreateScene("Level", 1);
    World().SetActiveScene(level);
    auto* container = SceneObject::Create("LevelBullets")->AddComponent<BulletContainer>();
    Engine::Destroy(m_container->Owner());
    World().RunFrame();
    ASSERT_EQ(ObjectTracker::GetAny<BulletContainer>(), container);
    const Engine::TemplateRef basic("prefabs/Bullets/Basic");
    container->Prewarm(basic, 2);
    Handle<SceneObject> flying(Fire("prefabs/Bullets/Basic", 0, RobotOnLane(0)));
    ASSERT_EQ(container->Pool().IdleCount(basic), 1);
    ASSERT_EQ(container->GetTransform().ChildCount(), 2);
    Handle<SceneObject> idle(container->GetTransform().Child(0)->Owner());
    if (idle == flying.Get()) idle = Handle<SceneObject>(container->GetTransform().Child(1)->Owner());
    ASSERT_TRUE(flying);
    EXPECT_TRUE(flying->IsActiveSelf());
    EXPECT_FALSE(idle->IsActiveSelf());

    World().UnloadScene(level);
    World().RunFrame();
    EXPECT_FALSE(flying);
    EXPECT_FALSE(idle);

    World().SetActiveScene(World().CreateScene("Again", 1));
    auto* next = SceneObject::Create("Bullets")->AddComponent<BulletContainer>();
    EXPECT_EQ(next->Pool().IdleCount(basic), 0);
    SceneObject* made = BulletContainer::Spawn(basic, Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(made->GetTransform().Parent(), &next->GetTransform());
}

// A bullet outlives the tower that fired it and still goes back to the pool, inactive, once done.
TEST_F(BulletPoolTest, BulletOfARemovedTowerIsReturnedNotLeftFlying) {
    SceneObject* tower = SceneObject::Create("Tower");
    Health* target = RobotOnLane(0);
    SceneObject* bullet = Fire("prefabs/Bullets/Basic", 0, target);
    Engine::Destroy(tower);
    Engine::Destroy(target->Owner());  // target gone too: the shot flies on and goes later
    for (int frame = 0; frame < 600 && !Idle(bullet); ++frame) World().RunFrame();
    EXPECT_TRUE(Idle(bullet));
    EXPECT_FALSE(bullet->IsActiveSelf());
    EXPECT_EQ(m_container->Pool().IdleCount(Engine::TemplateRef("prefabs/Bullets/Basic")), 1);
}

// Without a container nothing is pooled: a released bullet is destroyed as before.
TEST_F(BulletPoolTest, LooseBulletIsDestroyedOnRelease) {
    Engine::Destroy(m_container->Owner());
    World().RunFrame();
    Handle<SceneObject> loose(Fire("prefabs/Bullets/Sniper", 0, RobotOnLane(0)));
    EXPECT_EQ(loose->GetComponent<PooledBullet>(), nullptr);
    for (int frame = 0; frame < 300 && loose; ++frame) World().RunFrame();
    EXPECT_FALSE(loose);
}

}  // namespace
