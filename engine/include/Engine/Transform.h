#pragma once
#include <vector>

#include "Engine/Math.h"

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent.
// Left-handed world, Y up, +Z forward.
class Transform {
public:
    explicit Transform(SceneObject* owner) : m_owner(owner) {}

    SceneObject* Owner() const { return m_owner; }
    Transform* Parent() const { return m_parent; }
    // Reparents; `keepWorld` keeps the world pose. A null parent moves the object to its scene's roots.
    void SetParent(Transform* parent, bool keepWorld = true);

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* Root();

    const Vector3& LocalPosition() const { return m_localPosition; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEuler() const { return QuaternionToEuler(m_localRotation); }
    void SetLocalEuler(const Vector3& e) { SetLocalRotation(EulerToQuaternion(e)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 WorldScale() const;  // approximate for rotated non-uniform parents
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    // Both at once, with one change of version (as SetPosition then SetRotation would leave them).
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 Euler() const { return QuaternionToEuler(Rotation()); }
    void SetEuler(const Vector3& e) { SetRotation(EulerToQuaternion(e)); }

    Matrix4 LocalMatrix() const;
    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }

    // Rotates by Euler degrees about local axes (or world axes when `world`).
    void Rotate(const Vector3& eulerDegrees, bool world = false);
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    bool IsChildOf(const Transform* ancestor) const;

    // Incremented on every change of this transform or an ancestor; lets caches notice moves.
    uint64_t Version() const;

private:
    friend class SceneObject;
    friend class World;
    void MarkDirty();

    // What a move reads and writes comes first, so it shares the first cache lines.
    SceneObject* m_owner;
    Transform* m_parent = nullptr;
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1.0f};
    mutable bool m_worldDirty = true;
    uint64_t m_version = 0;
    std::vector<Transform*> m_children;
    mutable Matrix4 m_world{1.0f};
};

}  // namespace Engine
