/*
 * Places an agent on its start node with no target, and on Disable hands its body from steering to
 * free physics.
 */
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingAgent.h"

namespace Game {

void PhysicsPathfindingAgent::Init(const Engine::Handle<PathNode>& node) {
    m_from = node;
    m_to.Reset();
    isMoving = false;
    hasReachedDestination = false;
}

void PhysicsPathfindingAgent::Disable() {
    isMoving = false;
    SetEnabled(false);
    // Without a body the agent is still stopped and disabled; just the ragdoll settings are
    // skipped.
    if (Engine::RigidBody* body = m_rigidbody ? m_rigidbody.Get() : nullptr) {
        body->SetMass(kRagdollMass);
        body->SetConstraints(Engine::RigidbodyConstraints::None);
        body->SetAngularDrag(kRagdollAngularDrag);
        body->SetDrag(kRagdollDrag);
    }
}

}  // namespace Game
