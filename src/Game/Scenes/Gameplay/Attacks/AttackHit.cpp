/*
 * Turns a contact into its effect: HitObject picks the object to affect, and Apply deals damage
 * and pushes it, each only if the matching component is found.
 */
#include "Game/Scenes/Gameplay/Attacks/AttackHit.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game::AttackHit {

Engine::SceneObject* HitObject(Engine::Collider& collider) {
    // A body can have colliders on child objects; going to its owner lets Apply search from the
    // top of the whole unit.
    if (Engine::RigidBody* body = collider.AttachedBody()) return body->Owner();
    return collider.Owner();
}

void Apply(Engine::SceneObject& target, const Engine::Vector3& from, float damage, float impulseForce) {
    if (auto* health = target.GetComponentInChildren<Health>()) {
        // Required by DealDamage as an output; the push below does not depend on it.
        bool isDeath = false;
        health->DealDamage(damage, isDeath);
    }
    if (auto* agent = target.GetComponentInChildren<PhysicsPathfindingSoldier>()) {
        const Engine::Vector3 direction = BulletBase::GroundDirection(from, target.GetTransform().Position());
        if (direction != Engine::Vector3(0.0f)) agent->AddImpulse(direction, impulseForce);
    }
}

}  // namespace Game::AttackHit
