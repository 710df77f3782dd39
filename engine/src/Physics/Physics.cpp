#include "Engine/Physics/Physics.h"

#include "PhysicsWorld.h"

namespace Engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, bool hitTriggers) {
    return PhysicsWorld::Current()->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                        std::vector<RaycastHit>& out, int layerMask, bool hitTriggers) {
    return PhysicsWorld::Current()->RaycastAll(origin, direction, maxDistance, out, layerMask, hitTriggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                           bool hitTriggers) {
    return PhysicsWorld::Current()->OverlapSphere(center, radius, out, layerMask, hitTriggers);
}

void Physics::BuildAdded() { PhysicsWorld::Current()->Flush(); }

Vector3 Physics::Gravity() { return PhysicsWorld::Current()->Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current()->SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current()->IgnoreLayerCollision(layerA, layerB, ignore);
}

}  // namespace Engine
