#pragma once
#include "Engine/Math.h"

namespace Engine {
class Collider;
class SceneObject;
}  // namespace Engine

namespace Game::AttackHit {

// The object a contact with `collider` hits: its body's object, else its own.
Engine::SceneObject* HitObject(Engine::Collider& collider);
// Damage to the first Health on or under `target`, and a push of its first physics agent along
// the unit X-Z direction from `from` to it (no push when they stand on one spot).
void Apply(Engine::SceneObject& target, const Engine::Vector3& from, float damage, float impulseForce);

}  // namespace Game::AttackHit
