#include "Game/Scenes/Gameplay/Units/EnemyAnimations.h"

#include <cmath>

#include "Engine/Math.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingAgent.h"

namespace Game {

int EnemyAnimations::IsDeadId() {
    static const int id = Engine::Animator::StringToHash("IsDead");
    return id;
}

int EnemyAnimations::RunningSpeedId() {
    static const int id = Engine::Animator::StringToHash("RunningSpeed");
    return id;
}

void EnemyAnimations::OnCreate() {
    if (m_enemy.IsNull()) m_enemy = Engine::Handle<Enemy>(GetComponent<Enemy>());
    if (m_animator.IsNull()) m_animator = Engine::Handle<Engine::Animator>(GetComponent<Engine::Animator>());
}

void EnemyAnimations::OnEnable() {
    if (m_health) m_killedSubscription = m_health->onKilled.Subscribe([this](bool fallDamage) { OnKilled(fallDamage); });
}

void EnemyAnimations::OnDisable() { m_killedSubscription.Reset(); }

void EnemyAnimations::OnUpdate() {
    if (m_animator) m_animator->SetFloat(RunningSpeedId(), m_enemy && m_enemy->IsMoving() ? 1.0f : 0.0f);
    FaceMovement();
}

void EnemyAnimations::FaceMovement() {
    if (!m_enemy || !m_rotationRoot) return;
    const Engine::Component* component = m_enemy->PathfindingAgentComponent();
    if (component != m_agentCastFrom) {
        m_agentCastFrom = component;
        m_agent = dynamic_cast<const PhysicsPathfindingAgent*>(component);
    }
    const PhysicsPathfindingAgent* agent = m_agent;
    if (!agent || !agent->HasLiveSegment()) return;

    const Engine::Vector3 intention = agent->moveIntention;
    if (!m_hasFacing || intention != m_facedIntention) {
        const float length = glm::length(intention);
        if (!(length > 1e-5f)) return;
        const Engine::Vector3 direction = intention / length;
        if (glm::length(direction) < 0.001f) return;

        // The turn about up from world left to the direction, built from the cosine of its angle
        // by the half-angle identities: cos(a/2) = sqrt((1 + cos a) / 2), sin(a/2) = sqrt((1 - cos a) / 2).
        // It turns one way when the direction has a forward (+z) part and the other way when not.
        const float cosine = glm::clamp(-direction.x, -1.0f, 1.0f);
        const float halfCosine = std::sqrt((1.0f + cosine) * 0.5f);
        float halfSine = std::sqrt((1.0f - cosine) * 0.5f);
        if (!(direction.z > 0.0f)) halfSine = -halfSine;
        m_facing = Engine::Quaternion(halfCosine, 0.0f, halfSine, 0.0f);
        m_normalizedFacing = glm::normalize(m_facing);
        m_facedIntention = intention;
        m_hasFacing = true;
    }
    // Walking straight on: the rotation is already there.
    Engine::Transform& root = m_rotationRoot->GetTransform();
    if (root.LocalRotation() != m_normalizedFacing) root.SetLocalRotation(m_facing);
}

void EnemyAnimations::OnKilled(bool fallDamage) {
    if (m_animator) {
        m_animator->SetFloat(RunningSpeedId(), 0.0f);
        if (!fallDamage) m_animator->SetBool(IsDeadId(), true);
    }
    SetEnabled(false);
}

}  // namespace Game
