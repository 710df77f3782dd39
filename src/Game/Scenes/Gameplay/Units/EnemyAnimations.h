#pragma once
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Drives a robot's animator ("RunningSpeed", "IsDead") and turns its model so that the
// model's local -X points along the way it walks.
class PhysicsPathfindingAgent;

class EnemyAnimations : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.EnemyAnimations";

    // Listener of the health's onKilled while enabled.
    void OnKilled(bool fallDamage);

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_enemy", m_enemy);
        v.Field("m_animator", m_animator);
        v.Field("m_rotationRoot", m_rotationRoot);
        v.Field("m_health", m_health);
    }

    static int IsDeadId();
    static int RunningSpeedId();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void FaceMovement();

    Engine::Handle<Enemy> m_enemy;
    Engine::Handle<Engine::Animator> m_animator;
    Engine::Handle<Engine::SceneObject> m_rotationRoot;
    Engine::Handle<Health> m_health;

    Engine::EventSubscription m_killedSubscription;
    // The enemy's agent as the physics agent, cast once for the component it was cast from.
    const Engine::Component* m_agentCastFrom = nullptr;
    const PhysicsPathfindingAgent* m_agent = nullptr;
    // The last facing computed, for the intention it was computed from (as given to the
    // transform, and as the transform keeps it).
    bool m_hasFacing = false;
    Engine::Vector3 m_facedIntention{0.0f};
    Engine::Quaternion m_facing{1, 0, 0, 0};
    Engine::Quaternion m_normalizedFacing{1, 0, 0, 0};
};

}  // namespace Game
