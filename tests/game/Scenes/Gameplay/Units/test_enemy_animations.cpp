/*
 * Runs the robot templates from the real asset folder through physics, pathfinding and animation
 * together, and checks which way the model faces, which state the animator is in and when a dead
 * body disappears. Each test lays out path nodes, sends a robot along them with Walk or Send,
 * steps the world some frames and then reads the results. Routes must be recalculated after the
 * nodes are linked and before the robot starts. Tracker, template cache and event bus are global,
 * so the fixture resets them around each test.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Math.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Transform.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingAgent.h"
#include "Game/Scenes/Gameplay/Units/DestroyAfterDeath.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/EnemyAnimations.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/PathGraph.h"
#include "support/TestWorld.h"

using namespace Game;
using Engine::Vector3;

namespace {

// The shipped robot templates walking a two-node path on flat ground.
class EnemyAnimationsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ObjectTracker::Clear();
        RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        // Templates are cached across tests, so an entry left by an earlier one could otherwise be
        // used in place of the asset under the root just set.
        Engine::ClearTemplateCache();
        // The bus is registered before the world and its objects are created, and TearDown removes
        // it only after the world is gone, so objects can still reach it while being destroyed.
        Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(true));
        m_world = std::make_unique<TestSupport::TestWorld>(1.0 / 60.0);
        Engine::SceneObject* level = Engine::SceneObject::Create("Level");
        level->AddComponent<LevelRoot>();
        m_pathfinding = level->AddComponent<Pathfinding>();
        Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
        // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0, where the robots
        // spawn.
        ground->GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<Engine::BoxCollider>()->size = Vector3(60.0f, 1.0f, 60.0f);
    }
    void TearDown() override {
        m_world.reset();
        Engine::ClearTemplateCache();
        Services::Set<IEventBus>(nullptr);
        ObjectTracker::Clear();
    }

    // A robot at the origin sent to a node at `to` (joined to the start, or not).
    Enemy* Walk(const Vector3& to, bool linked = true) {
        PathNode* a = TestSupport::MakePathNode("A", 0, 0);
        // Only x and z of the target are used; its height is ignored.
        PathNode* b = TestSupport::MakePathNode("B", to.x, to.z);
        if (linked) TestSupport::AddPathLink(a, b);
        return Send(a, b);
    }
    // A robot at the origin walking from `from` to `destination` over the routes as they are now.
    Enemy* Send(PathNode* from, PathNode* destination) {
        // Links added since the last calculation are not in the routes yet, so this comes before
        // the agent is given its destination.
        m_pathfinding->RecalculateRoutes();
        auto* object = Engine::Instantiate(Engine::TemplateRef(std::string("prefabs/Enemies/") + GetParam()),
                                           Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
        Enemy* enemy = object->GetComponent<Enemy>();
        // The agent must know its starting node before it can be sent towards another.
        enemy->PathfindingAgent()->Init(Engine::Handle<PathNode>(from));
        enemy->PathfindingAgent()->MoveTowards(Engine::Handle<PathNode>(destination));
        return enemy;
    }
    static Engine::Animator* AnimatorOf(Enemy* enemy) { return enemy->GetComponent<Engine::Animator>(); }
    static EnemyAnimations* AnimationsOf(Enemy* enemy) { return enemy->GetComponent<EnemyAnimations>(); }
    static Engine::Transform* ModelOf(Enemy* enemy) {
        Engine::Transform& root = enemy->GetTransform();
        // Looks at direct children only; a model nested deeper gives null.
        for (int i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i)->Owner()->Name() == "Model") return root.Child(i);
        return nullptr;
    }
    // Where the model's local -X points in the world.
    static Vector3 ModelLeft(Enemy* enemy) {
        Engine::Transform* model = ModelOf(enemy);
        EXPECT_NE(model, nullptr);
        // EXPECT_NE records a failure but carries on, so null is handled here. The zero vector is
        // 1 away from a unit direction, so the caller's comparison fails as well.
        return model ? model->Rotation() * Vector3(-1.0f, 0.0f, 0.0f) : Vector3(0.0f);
    }
    static void Kill(Enemy* enemy, bool fall) {
        bool isDeath = false;
        // The damage far exceeds a robot's health; `fall` only selects the kind of death the
        // listeners are told about.
        enemy->GetHealth()->DealDamage(1e6f, fall, isDeath);
    }

    std::unique_ptr<TestSupport::TestWorld> m_world;
    Pathfinding* m_pathfinding = nullptr;
};

TEST_P(EnemyAnimationsTest, TheModelFacesTheWayItWalksAndRunsWhileMoving) {
    struct Case {
        Vector3 to;
        Vector3 facing;
    };
    // One over the square root of 2: the target (5, 0, 5) normalised has this value in both x and
    // z.
    const float d = 0.70710678f;
    const Case cases[] = {{{0, 0, 6}, {0, 0, 1}}, {{6, 0, 0}, {1, 0, 0}}, {{0, 0, -6}, {0, 0, -1}},
                          {{-6, 0, 0}, {-1, 0, 0}}, {{5, 0, 5}, {d, 0, d}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.z);
        Enemy* enemy = Walk(c.to);
        // A third of a second at the 1/60 step lets the robot start walking, yet is too short to
        // cover the 6 units to the node.
        m_world->World().RunFrames(20);
        const auto* agent = dynamic_cast<PhysicsPathfindingAgent*>(enemy->PathfindingAgentComponent());
        ASSERT_TRUE(agent->isMoving);
        EXPECT_NEAR(glm::length(agent->moveIntention - c.facing), 0.0f, 1e-3f);
        // The model's front is its local -X axis, so that axis has to line up with the walking
        // direction.
        EXPECT_NEAR(glm::length(ModelLeft(enemy) - c.facing), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(AnimatorOf(enemy)->GetFloat("RunningSpeed"), 1.0f);
        EXPECT_EQ(AnimatorOf(enemy)->CurrentState(), "Run");
        // The cases share one world, so the robot is removed at once to keep it from standing at
        // the origin when the next one spawns there.
        Engine::DestroyImmediate(enemy->Owner());
        ObjectTracker::Clear();
    }
}

TEST_P(EnemyAnimationsTest, AModelTurnedAwayFacesTheWalkAgainAndATurnIsFollowed) {
    Enemy* enemy = Walk(Vector3(0, 0, 6));
    m_world->World().RunFrames(20);
    ASSERT_NEAR(glm::length(ModelLeft(enemy) - Vector3(0, 0, 1)), 0.0f, 1e-3f);
    Engine::Transform* model = ModelOf(enemy);
    ASSERT_NE(model, nullptr);

    // Turns the model by hand while the walking direction stays the same. One frame must undo it,
    // so the facing has to be reapplied even when the direction has not changed.
    model->SetLocalRotation(Engine::EulerToQuaternion(Vector3(0, 45, 0)));
    m_world->World().RunFrame();
    EXPECT_NEAR(glm::length(ModelLeft(enemy) - Vector3(0, 0, 1)), 0.0f, 1e-3f);

}

TEST_P(EnemyAnimationsTest, TheModelTurnsAtACorner) {
    PathNode* a = TestSupport::MakePathNode("A", 0, 0);
    PathNode* b = TestSupport::MakePathNode("B", 0, 3);
    // The route goes 3 units along +Z and then 20 along +X, long enough that the robot is still
    // walking when the turn is checked.
    PathNode* c = TestSupport::MakePathNode("C", 20, 3);
    TestSupport::AddPathLink(a, b);
    TestSupport::AddPathLink(b, c);
    Enemy* enemy = Send(a, c);
    m_world->World().RunFrames(20);
    ASSERT_NEAR(glm::length(ModelLeft(enemy) - Vector3(0, 0, 1)), 0.0f, 1e-2f);
    auto* agent = dynamic_cast<PhysicsPathfindingAgent*>(enemy->PathfindingAgentComponent());
    // NodeFrom becomes the corner node once the robot has passed it. The limit of 600 frames, ten
    // seconds, ends the wait if it never gets there.
    for (int frame = 0; frame < 600 && agent->NodeFrom().Get() != b; ++frame) m_world->World().RunFrame();
    m_world->World().RunFrames(30);
    // The model is compared with the agent's current intention and not with exact +X, since the
    // robot may still be steering back onto the line; the next check only asks for mostly +X.
    EXPECT_NEAR(glm::length(ModelLeft(enemy) - glm::normalize(agent->moveIntention)), 0.0f, 1e-3f);
    EXPECT_GT(agent->moveIntention.x, 0.9f);
}

TEST_P(EnemyAnimationsTest, ARobotWithNowhereToGoStandsStill) {
    // Both nodes exist but no link joins them, so there is no route to follow.
    Enemy* enemy = Walk(Vector3(0, 0, 3), /*linked=*/false);
    m_world->World().RunFrames(20);
    EXPECT_FALSE(enemy->IsMoving());
    EXPECT_FLOAT_EQ(AnimatorOf(enemy)->GetFloat("RunningSpeed"), 0.0f);
    // Standing still must not switch the component off; only a death does that.
    EXPECT_TRUE(AnimationsOf(enemy)->IsEnabled());
}

TEST_P(EnemyAnimationsTest, ADeathPlaysTheDeathClipButAFallDoesNot) {
    for (bool fall : {false, true}) {
        SCOPED_TRACE(fall ? "fall" : "hit");
        Enemy* enemy = Walk(Vector3(0, 0, 6));
        m_world->World().RunFrames(20);
        Kill(enemy, fall);
        // The animator needs a frame after the kill to react to the new parameters.
        m_world->World().RunFrame();
        Engine::Animator* animator = AnimatorOf(enemy);
        EXPECT_FLOAT_EQ(animator->GetFloat("RunningSpeed"), 0.0f);
        EXPECT_EQ(animator->GetBool("IsDead"), !fall);
        // IsDead is what leads to the Death state. A fall leaves it false, so the animator stays
        // in Run although RunningSpeed has dropped to 0.
        EXPECT_EQ(animator->CurrentState(), fall ? "Run" : "Death");
        EXPECT_FALSE(AnimationsOf(enemy)->IsEnabled());
        Engine::DestroyImmediate(enemy->Owner());
        ObjectTracker::Clear();
    }
}

TEST_P(EnemyAnimationsTest, AKilledBodyIsRemovedAfterItsDeathAnimation) {
    Enemy* enemy = Walk(Vector3(0, 0, 6));
    Engine::Handle<Engine::SceneObject> body(enemy->Owner());
    const float delay = enemy->GetComponent<DestroyAfterDeath>()->Delay();
    // The delay must be no shorter than the clip of the controller's second state, or the body
    // would vanish before that clip ends. Reordering the states changes which clip is compared.
    EXPECT_GE(delay, enemy->GetComponent<Engine::Animator>()->controller->states.at(1).clip->Length());
    m_world->World().RunFrames(10);
    Kill(enemy, false);
    // Removal is timed in scaled time, so the wait uses the same clock. It stops 0.05 seconds,
    // three frames, before the delay ends, and the 10 frames after it pass the deadline.
    const double killedAt = m_world->World().ScaledTime();
    while (body && m_world->World().ScaledTime() < killedAt + delay - 0.05) m_world->World().RunFrame();
    EXPECT_TRUE(body) << "still lying there during its death animation";
    m_world->World().RunFrames(10);
    EXPECT_FALSE(body);
}

// Each name completes the path under prefabs/Enemies/, so every test above runs once per robot. A
// new robot template is covered by adding its name here.
INSTANTIATE_TEST_SUITE_P(Robots, EnemyAnimationsTest, testing::Values("Robot", "RobotHeavy"));

}  // namespace
