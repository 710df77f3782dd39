/*
 * Keeps the tree of transforms and their poses. Local position, rotation and scale are what is
 * stored; the world matrix is a cache that LocalToWorld rebuilds on demand, so a change to a local
 * value or to the parent must be followed by MarkDirty. World-space setters convert into the
 * parent's space and store the local result. SetParent keeps child lists, the world's roots, the
 * scene of the subtree and the active state in step.
 */
#include "Engine/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Engine {

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("index");
    return m_children[static_cast<size_t>(index)];
}

// Roots are ordered by their scene's root list. The result is also 0 when there is no scene or the
// item isn't listed, so 0 alone doesn't prove first place.
int Transform::SiblingIndex() const {
    if (m_parent) {
        auto& list = m_parent->m_children;
        auto it = std::find(list.begin(), list.end(), this);
        return it == list.end() ? 0 : static_cast<int>(it - list.begin());
    }
    Scene* scene = m_owner->OwningScene();
    if (!scene) return 0;
    auto& roots = scene->m_roots;
    auto it = std::find(roots.begin(), roots.end(), m_owner);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index counts places after the item has been taken out: moving A to 2 in A B C D
        // gives B C A D. An index out of range goes to the nearest end.
        int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (m_parent) {
        move(m_parent->m_children, this);
    } else if (Scene* scene = m_owner->OwningScene()) {
        move(scene->m_roots, m_owner);
    }
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // A parent from this transform's own subtree would close a loop, and the walks up to the root
    // would never end.
    if (parent && (parent == this || parent->IsChildOf(this)))
        throw std::invalid_argument("parent");
    Vector3 worldPos{};
    Quaternion worldRot{};
    Vector3 worldScale{};
    // The world pose has to be read while the old parent is still linked.
    if (keepWorld) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = WorldScale();
    }
    World* world = m_owner->m_world;
    if (m_parent) {
        auto& list = m_parent->m_children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    } else if (world) {
        world->DetachRoot(m_owner);
    }
    // Read while m_parent still names the old parent, for comparison with the state under the new
    // one at the end.
    bool wasActive = m_owner->IsActiveInHierarchy();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        m_owner->m_scene = parent->m_owner->m_scene;
        // descendants follow the scene of their root
        std::vector<Transform*> stack(m_children.begin(), m_children.end());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->m_owner->m_scene = m_owner->m_scene;
            stack.insert(stack.end(), t->m_children.begin(), t->m_children.end());
        }
    } else if (world) {
        // An object without a scene joins the active one when it becomes a root.
        world->AttachRoot(m_owner, m_owner->m_scene ? m_owner->m_scene : world->ActiveScene());
    }
    if (keepWorld) {
        // These setters convert through m_parent, so they must run after it has changed.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1.0f);
        // World scale 2 under a parent scale of 4 gives local 0.5. A parent axis of 0 can't be
        // undone, so that axis becomes 0.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    // Needed when keepWorld is false: no setter has run, and the cached matrices of the subtree
    // still contain the old parent.
    MarkDirty();
    if (world) {
        bool nowActive = m_owner->IsActiveInHierarchy();
        if (wasActive && !nowActive) world->DeactivateObject(m_owner);
        else if (!wasActive && nowActive) world->ActivateObject(m_owner);
    }
}

void Transform::SetLocalPosition(const Vector3& p) { m_localPosition = p; MarkDirty(); }
// Normalised on the way in, so repeated products don't let the length drift.
void Transform::SetLocalRotation(const Quaternion& q) { m_localRotation = glm::normalize(q); MarkDirty(); }
void Transform::SetLocalScale(const Vector3& s) { m_localScale = s; MarkDirty(); }

void Transform::MarkDirty() {
    // Raised even when the matrix is already dirty, so that Version shows a second change made
    // before anyone reads the matrix.
    ++m_version;
    // A dirty transform's descendants are dirty too: cleaning one cleans its ancestors first.
    if (m_worldDirty) return;
    m_worldDirty = true;
    for (Transform* c : m_children) c->MarkDirty();
}

// Sums the versions up the chain, so a change in an ancestor shows here without a visit to its
// descendants: own 3, parent 5 and root 2 give 10. Compare values only while the chain of parents
// stays the same.
uint64_t Transform::Version() const {
    uint64_t v = m_version;
    for (const Transform* p = m_parent; p; p = p->m_parent) v += p->m_version;
    return v;
}

// Multiplied as translation, rotation, scale, so a point is scaled first and moved last.
Matrix4 Transform::LocalMatrix() const {
    Matrix4 m = glm::translate(Matrix4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    m = glm::scale(m, m_localScale);
    return m;
}

// Cleans dirty ancestors first by recursion. The reference points at the cache, whose contents
// change on a later rebuild.
const Matrix4& Transform::LocalToWorld() const {
    if (m_worldDirty) {
        m_world = m_parent ? m_parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        m_worldDirty = false;
    }
    return m_world;
}

Matrix4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vector3 Transform::Position() const {
    if (!m_parent) return m_localPosition;
    return Vector3(LocalToWorld()[3]);
}

Quaternion Transform::Rotation() const {
    return m_parent ? glm::normalize(m_parent->Rotation() * m_localRotation) : m_localRotation;
}

// A component-wise product up the chain; rotations between the levels play no part in it.
Vector3 Transform::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Transform::SetPosition(const Vector3& p) {
    if (!m_parent) SetLocalPosition(p);
    else SetLocalPosition(Vector3(m_parent->WorldToLocal() * Vector4(p, 1.0f)));
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the local one is the parent's inverse times q.
    if (!m_parent) SetLocalRotation(q);
    else SetLocalRotation(glm::inverse(m_parent->Rotation()) * q);
}

// Sets both values with one MarkDirty, so the version rises by one instead of two.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (!m_parent) {
        m_localPosition = p;
        m_localRotation = glm::normalize(q);
    } else {
        m_localPosition = Vector3(m_parent->WorldToLocal() * Vector4(p, 1.0f));
        m_localRotation = glm::normalize(glm::inverse(m_parent->Rotation()) * q);
    }
    MarkDirty();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(LocalToWorld() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return Vector3(WorldToLocal() * Vector4(p, 1.0f)); }
// Uses rotation alone: neither position nor scale affects a direction, and its length is kept.
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

void Transform::Rotate(const Vector3& eulerDegrees, bool world) {
    Quaternion delta = EulerToQuaternion(eulerDegrees);
    // With delta on the left the turn is about the world axes, on the right about the transform's
    // own.
    if (world) SetRotation(delta * Rotation());
    else SetLocalRotation(m_localRotation * delta);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 dir = target - Position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vector3 right = glm::cross(up, dir);
    // Looking along up leaves no sideways axis. With up and dir both (0, 1, 0), the Z axis stands
    // in and right becomes (-1, 0, 0).
    if (glm::length(right) < 1e-6f) right = glm::cross(Vector3(0, 0, 1), dir);
    right = glm::normalize(right);
    Vector3 newUp = glm::cross(dir, right);
    // The direction fills the third column, so the local +Z axis ends up facing the target.
    glm::mat3 basis(right, newUp, dir);
    SetRotation(glm::quat_cast(basis));
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

}  // namespace Engine
