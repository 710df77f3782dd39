#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "PhysicsWorld.h"

namespace Engine {

void Collider::OnCreate() { m_world = PhysicsWorld::For(World::Current()); }

void Collider::OnEnable() {
    if (auto w = m_world.lock()) w->AddPending(*this);
}

void Collider::OnDisable() {
    if (auto w = m_world.lock()) w->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    OnDisable();
    m_actor.reset();
    PhysicsWorld::DropParked(*this);
}

RigidBody* Collider::AttachedBody() const {
    if (m_pending)
        if (auto w = m_world.lock()) w->Flush();
    if (m_actor) return m_actor->Body();
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* rb = t->Owner()->GetComponent<RigidBody>()) return rb;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Transform& t = GetTransform();
    ColliderShape s = ScaledShape(t.WorldScale());
    glm::mat3 r = glm::mat3_cast(t.Rotation());
    Bounds b;
    b.center = t.TransformPoint(center);
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            for (int i = 0; i < 3; ++i)
                b.extents[i] = std::abs(r[0][i]) * s.halfExtents.x + std::abs(r[1][i]) * s.halfExtents.y +
                               std::abs(r[2][i]) * s.halfExtents.z;
            break;
        case ColliderShape::Kind::Sphere: b.extents = Vector3(s.radius); break;
        case ColliderShape::Kind::Capsule: {
            Vector3 axis = r[s.direction];
            float half = std::max(0.0f, s.height * 0.5f - s.radius);
            b.extents = glm::abs(axis) * half + Vector3(s.radius);
            break;
        }
    }
    return b;
}

ColliderShape BoxCollider::ScaledShape(const Vector3& worldScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = glm::abs(size * worldScale) * 0.5f;
    return s;
}

ColliderShape SphereCollider::ScaledShape(const Vector3& worldScale) const {
    Vector3 a = glm::abs(worldScale);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
    return s;
}

ColliderShape CapsuleCollider::ScaledShape(const Vector3& worldScale) const {
    Vector3 a = glm::abs(worldScale);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.direction = (direction >= 0 && direction <= 2) ? direction : 1;
    float side = s.direction == 0 ? std::max(a.y, a.z) : s.direction == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
    s.radius = std::abs(radius) * side;
    s.height = std::max(std::abs(height) * a[s.direction], 2.0f * s.radius);
    return s;
}

}  // namespace Engine
