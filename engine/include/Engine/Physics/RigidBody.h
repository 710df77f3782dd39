#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Serialization/FieldCheck.h"

class btRigidBody;

namespace Engine {

class PhysicsWorld;
struct PhysicsActor;

// How AddForce / AddTorque read their argument: Force is newtons over the next step,
// Acceleration the same without mass, Impulse newton-seconds now, VelocityChange the same without mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// A simulated body. Its colliders are those on its object and on children without a body of
// their own. Damping follows v <- v / (1 + drag * dt) every step; frozen axes are world axes.
class RigidBody : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.RigidBody";

    template <class V>
    void VisitFields(V& v) {
        v.Field("mass", m_mass);
        v.Field("drag", m_drag);
        v.Field("angularDrag", m_angularDrag);
        v.Field("useGravity", m_useGravity);
        v.Field("isKinematic", m_isKinematic);
        v.Field("constraints", m_constraints);
    }

    void CheckFields(FieldCheck& check) const {
        check.Positive("mass", m_mass);
        check.NotNegative("drag", m_drag);
        check.NotNegative("angularDrag", m_angularDrag);
    }

    float Mass() const { return m_mass; }
    // Keeps the velocity; the inertia follows the new mass.
    void SetMass(float mass);
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    int Constraints() const { return m_constraints; }
    void SetConstraints(int constraints);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);          // world frame
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);  // body frame
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);        // world frame

    // The pose reached at the next step (kinematic bodies push what they meet on the way).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    Vector3 Position() const;
    Quaternion Rotation() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    btRigidBody* Native() const;
    void ApplySettings();

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    int m_constraints = None;

    // Kept while the body is outside the simulation.
    Vector3 m_velocity{0.0f};
    Vector3 m_angularVelocity{0.0f};
    Vector3 m_movePosition{0.0f};
    Quaternion m_moveRotation{1, 0, 0, 0};
    bool m_hasMovePosition = false;
    bool m_hasMoveRotation = false;
    bool m_pending = false;
    btRigidBody* m_native = nullptr;  // m_actor's Bullet body, set and cleared with it

    std::weak_ptr<PhysicsWorld> m_world;
    std::shared_ptr<PhysicsActor> m_actor;
    std::shared_ptr<PhysicsActor> m_parked;  // its Bullet body, kept while it is off
};

}  // namespace Engine
