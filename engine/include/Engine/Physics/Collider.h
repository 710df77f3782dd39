#pragma once
#include <memory>

#include "Engine/Component.h"
#include "Engine/Graphics/Bounds.h"
#include "Engine/Math.h"

namespace Engine {

class PhysicsWorld;
class RigidBody;
struct PhysicsActor;

// A collider's shape after its transform's world scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;        // sphere, capsule
    float height = 2.0f;        // capsule, end to end
    int direction = 1;          // capsule axis: 0 x, 1 y, 2 z
};

// Shape of an object for the simulation, with its centre in the object's local space.
// Without a RigidBody on it or a parent it is static. Triggers report overlaps instead of colliding.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v.Field("isTrigger", isTrigger);
        v.Field("center", center);
    }

    // The body this collider moves with, or null when it is static.
    RigidBody* AttachedBody() const;
    // World-space box around the shape.
    Bounds WorldBounds() const;

    // The shape scaled by `worldScale`.
    virtual ColliderShape ScaledShape(const Vector3& worldScale) const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The type's own fields, so a change is noticed before the next step.
    virtual Vector4 ShapeFields() const = 0;

private:
    friend class PhysicsWorld;

    bool m_pending = false;
    std::weak_ptr<PhysicsWorld> m_world;
    std::shared_ptr<PhysicsActor> m_actor;  // its own actor, or its body's
    std::shared_ptr<PhysicsActor> m_parked;  // its body's (or its trigger's) actor, kept while both are off
    int m_part = -1;                        // index among the actor's parts
};

}  // namespace Engine
