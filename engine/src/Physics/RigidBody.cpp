/*
 * Keeps a component's physics settings and motion in step with a Bullet body that may not exist
 * yet. Enabling only queues the component with PhysicsWorld, and the first call that goes through
 * Native() flushes that queue. While there is no native body, velocities are held in fields and
 * poses go straight to the transform. Setters validate first, store second and push to Bullet
 * last, so a rejected value changes nothing.
 */
#include "Engine/Physics/RigidBody.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Transform.h"
#include "Engine/World.h"
#include "PhysicsWorld.h"

namespace Engine {
namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
void RequireFinite(const Vector3& v, const char* what) {
    if (!Finite(v)) throw std::invalid_argument(std::string(what) + " must be finite");
}
}  // namespace

void RigidBody::OnCreate() { m_world = PhysicsWorld::For(World::Current()); }

void RigidBody::OnEnable() {
    if (auto w = m_world.lock()) w->AddPending(*this);
}

void RigidBody::OnDisable() {
    if (auto w = m_world.lock()) w->RemoveBody(*this);
}

// RemoveBody runs while m_actor and m_native are still set; the plain pointer is then cleared
// together with the actor.
void RigidBody::OnDestroy() {
    OnDisable();
    m_actor.reset();
    m_native = nullptr;
    PhysicsWorld::DropParked(*this);
}

// Although const, this may flush the world's pending queue, so m_native is read only afterwards.
// Null means no body exists, and callers have to handle that.
btRigidBody* RigidBody::Native() const {
    if (m_pending)
        if (auto w = m_world.lock()) w->Flush();
    return m_native;
}

void RigidBody::ApplySettings() {
    if (!Native()) return;
    if (auto w = m_world.lock()) w->ApplySettings(*this);
}

void RigidBody::SetMass(float mass) {
    // The negated comparison also rejects NaN. Zero is refused because AddForce divides by the
    // mass.
    if (!(mass > 0.0f) || !std::isfinite(mass)) throw std::invalid_argument("mass must be positive");
    m_mass = mass;
    ApplySettings();
}

void RigidBody::SetDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag)) throw std::invalid_argument("drag must be zero or more");
    m_drag = drag;
}

void RigidBody::SetAngularDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag)) throw std::invalid_argument("drag must be zero or more");
    m_angularDrag = drag;
}

void RigidBody::SetKinematic(bool kinematic) {
    // An unchanged value returns before ApplySettings, which could otherwise flush pending bodies.
    if (kinematic == m_isKinematic) return;
    m_isKinematic = kinematic;
    ApplySettings();
}

void RigidBody::SetUseGravity(bool use) {
    if (use == m_useGravity) return;
    m_useGravity = use;
    ApplySettings();
}

void RigidBody::SetConstraints(int constraints) {
    if ((constraints & ~FreezeAll) != 0) throw std::invalid_argument("constraints has unknown bits");
    m_constraints = constraints;
    ApplySettings();
}

Vector3 RigidBody::Velocity() const {
    btRigidBody* n = Native();
    return n ? FromBullet(n->getLinearVelocity()) : m_velocity;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "velocity");
    if (btRigidBody* n = Native()) {
        n->setLinearVelocity(ToBullet(velocity));
        // Bullet lets resting bodies sleep, and setting a velocity does not wake them.
        n->activate();
    } else {
        m_velocity = velocity;
    }
}

Vector3 RigidBody::AngularVelocity() const {
    btRigidBody* n = Native();
    return n ? FromBullet(n->getAngularVelocity()) : m_angularVelocity;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    RequireFinite(velocity, "velocity");
    if (btRigidBody* n = Native()) {
        n->setAngularVelocity(ToBullet(velocity));
        n->activate();
    } else {
        m_angularVelocity = velocity;
    }
}

// Without a body, an impulse of 6 on mass 2 adds 3 to the stored velocity, while Force and
// Acceleration leave it unchanged.
void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    RequireFinite(force, "force");
    btRigidBody* n = Native();
    if (!n) {
        if (mode == ForceMode::Impulse) m_velocity += force / m_mass;
        else if (mode == ForceMode::VelocityChange) m_velocity += force;
        return;
    }
    if (m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: n->applyCentralForce(ToBullet(force)); break;
        case ForceMode::Acceleration: n->applyCentralForce(ToBullet(force * m_mass)); break;
        case ForceMode::Impulse: n->applyCentralImpulse(ToBullet(force)); break;
        // Bullet divides an impulse by the mass, so multiplying first cancels it: a change of 3 on
        // mass 2 is sent as 6 and arrives as 3.
        case ForceMode::VelocityChange: n->applyCentralImpulse(ToBullet(force * m_mass)); break;
    }
    n->activate();
}

// Turns the force from the body's axes to world axes; AddForce does the checks.
void RigidBody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    RequireFinite(torque, "torque");
    btRigidBody* n = Native();
    if (!n) {
        if (mode == ForceMode::VelocityChange) m_angularVelocity += torque;
        return;
    }
    if (m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force: n->applyTorque(ToBullet(torque)); break;
        case ForceMode::Acceleration: {
            float dt = World::Current().FixedDeltaTime();
            // Resistance to turning differs by axis, so no single factor cancels it as mass does
            // for forces. The velocity is changed directly instead: 5 over a 0.02 s step adds 0.1.
            // The angular factor is applied by hand because setAngularVelocity ignores it.
            n->setAngularVelocity(n->getAngularVelocity() + ToBullet(torque * dt) * n->getAngularFactor());
            break;
        }
        case ForceMode::Impulse: n->applyTorqueImpulse(ToBullet(torque)); break;
        case ForceMode::VelocityChange:
            n->setAngularVelocity(n->getAngularVelocity() + ToBullet(torque) * n->getAngularFactor());
            break;
    }
    n->activate();
}

void RigidBody::MovePosition(const Vector3& position) {
    RequireFinite(position, "position");
    if (!Native()) {
        GetTransform().SetPosition(position);
        return;
    }
    // Only records a target; a second call before it is consumed replaces the first. The separate
    // flag lets the origin be a valid target.
    m_movePosition = position;
    m_hasMovePosition = true;
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!Native()) {
        GetTransform().SetRotation(rotation);
        return;
    }
    m_moveRotation = glm::normalize(rotation);
    m_hasMoveRotation = true;
}

Vector3 RigidBody::Position() const {
    // Relies on m_actor being set whenever Native() is not null.
    return Native() ? FromBullet(m_actor->ObjectPose().getOrigin()) : GetTransform().Position();
}

Quaternion RigidBody::Rotation() const {
    return Native() ? FromBullet(m_actor->ObjectPose().getRotation()) : GetTransform().Rotation();
}

}  // namespace Engine
