#pragma once
#include <vector>

#include "Engine/Math.h"
#include "Engine/Physics/Collision.h"

namespace Engine {

class Collider;

// Queries and settings of the current world's physics. Queries see the poses of the last step
// and the colliders added since.
class Physics {
public:
    static constexpr int kAllLayers = ~0;

    // The nearest hit along the ray within `maxDistance`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers, bool hitTriggers = false);
    // Every hit, nearest first; `out` is replaced. Returns the count.
    static int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                          std::vector<RaycastHit>& out, int layerMask = kAllLayers, bool hitTriggers = false);
    // Colliders touching the sphere; `out` is replaced. Returns the count.
    static int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                             int layerMask = kAllLayers, bool hitTriggers = false);

    // Builds the simulation's objects for the bodies and colliders added since the last step now
    // (the next step builds them otherwise), so a pool can warm the copies it keeps while off.
    static void BuildAdded();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // Layers 0..31; all pairs collide at first.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace Engine
