#pragma once
#include "Engine/Math.h"

namespace Engine {

class Collider;
class RigidBody;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // from the other collider towards this one
};

// What a contact callback receives: the other collider, its body (null when static), this body's
// velocity minus the other's just before the step, and up to four contact points.
struct Collision {
    static constexpr int kMaxContacts = 4;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    Vector3 relativeVelocity{0.0f};
    int contactCount = 0;
    ContactPoint contacts[kMaxContacts];
};

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Engine
