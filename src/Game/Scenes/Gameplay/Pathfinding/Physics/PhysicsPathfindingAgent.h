#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNodeView.h"
#include "Game/Scenes/Gameplay/Units/IPathfindingAgent.h"

namespace Game {

// Walks the path graph by steering its rigid body's horizontal velocity in every physics step.
// Plans nothing ahead: at each node it passes it takes that node's next hop.
class PhysicsPathfindingAgent : public Engine::Component, public IPathfindingAgent {
public:
    static constexpr float kRagdollMass = 0.3f;
    static constexpr float kRagdollDrag = 1.0f;
    static constexpr float kRagdollAngularDrag = 2.0f;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_rigidbody", m_rigidbody);
        v.Field("m_speed", m_speed);
        v.Field("m_acceleration", m_acceleration);
    }

    void Init(const Engine::Handle<PathNode>& node) override;
    void MoveTowards(const Engine::Handle<PathNode>& destination) override = 0;
    bool IsMoving() const override { return isMoving; }
    bool HasReachedDestination() const override { return hasReachedDestination; }
    // Stops steering for good and lets the body fall as a ragdoll.
    void Disable() override;

    const Engine::Handle<PathNode>& NodeFrom() const { return m_from; }
    const Engine::Handle<PathNode>& NodeTo() const { return m_to; }
    // As `NodeFrom() && NodeTo()`, without going to the nodes.
    bool HasLiveSegment() const { return m_fromView.IsAlive(m_from) && m_toView.IsAlive(m_to); }
    Engine::RigidBody* Rigidbody() const { return m_rigidbody.Get(); }
    void SetRigidbody(Engine::RigidBody* body) { m_rigidbody = Engine::Handle<Engine::RigidBody>(body); }
    // Target ground speed in units per second; read afresh in every step.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    // Largest change per second of each horizontal velocity component.
    float Acceleration() const { return m_acceleration; }
    void SetAcceleration(float acceleration) { m_acceleration = acceleration; }

    bool isMoving = false;
    bool hasReachedDestination = false;
    // Unit ground direction of the steering (Y = 0), zero when undefined.
    Engine::Vector3 moveIntention{0.0f};

protected:
    Engine::Handle<Engine::RigidBody> m_rigidbody;
    float m_speed = 0.0f;
    float m_acceleration = 0.0f;
    Engine::Handle<PathNode> m_from;
    Engine::Handle<PathNode> m_to;
    // What the steps read of m_from and m_to.
    mutable PathNodeView m_fromView;
    mutable PathNodeView m_toView;
};

}  // namespace Game
