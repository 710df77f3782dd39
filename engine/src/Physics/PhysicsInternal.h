/*
 * Maps Bullet objects and layers to the actors and bits that the physics sources filter by, and
 * compares poses with a small tolerance.
 */
#pragma once
// Helpers shared by the physics world's source files.
#include <cmath>
#include <cstdint>

#include "Engine/Transform.h"
#include "PhysicsWorld.h"

namespace Engine::PhysicsInternal {

constexpr float kMinExtent = 1.0e-4f;

// Layer 3 gives 8; a layer outside 0 to 31 counts as layer 0, as the shift would be undefined.
inline uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 1u; }

inline PhysicsActor* ActorOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsActor*>(object->getUserPointer()) : nullptr;
}

inline bool IsTriggerActor(const PhysicsActor& actor) {
    return actor.kind == PhysicsActor::Kind::Trigger || (actor.kind == PhysicsActor::Kind::Static && actor.parts[0].trigger);
}

inline btTransform PoseOf(const Transform& t) { return ToBullet(t.Position(), t.Rotation()); }

inline bool NearlySame(const btTransform& a, const btTransform& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

}  // namespace Engine::PhysicsInternal
