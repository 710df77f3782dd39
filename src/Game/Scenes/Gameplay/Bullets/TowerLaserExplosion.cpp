/*
 * Runs a blast from setup to release. Init copies the tower's numbers and starts the dissolve
 * routine, which acts as the lifetime timer and hands the owner back to BulletContainer at the
 * end. Meanwhile late updates grow the object and trigger contacts deal damage and push, with the
 * list of touched colliders preventing repeats.
 */
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"

#include <algorithm>

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

namespace {

constexpr size_t kExpectedHits = 16;
constexpr float kMinDirectionLength = 1e-5f;

}  // namespace

void TowerLaserExplosion::OnCreate() {
    _affectedColliders.reserve(kExpectedHits);
}

// Forgets the last use: old entries would shield their colliders from the new blast, and a routine
// still running could release the object early.
void TowerLaserExplosion::OnReuse() {
    _affectedColliders.clear();
    StopAllRoutines();
    SetDissolve(0.0f);
}

void TowerLaserExplosion::Init(const TowerConfig& towerConfig) {
    _damage = towerConfig.explosionDamage;
    _impulseForce = towerConfig.explosionPushBack;
    _scaleDuration = towerConfig.expansionTime;
    _scaleSpeed = towerConfig.expansionSpeed;
    SetDissolve(0.0f);
    StartRoutine(Dissolve(_scaleDuration));
}

Engine::Routine TowerLaserExplosion::Dissolve(float duration) {
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so nothing divides by it and the release follows
    // at once.
    while (elapsed < duration) {
        SetDissolve(std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += Engine::World::Current().DeltaTime();
        co_await Engine::Wait::NextFrame();
    }
    BulletContainer::Release(Owner());
}

void TowerLaserExplosion::SetDissolve(float amount) {
    m_dissolveAmount = amount;
    if (!_material) return;
    // Reads the block, changes the clip and writes it back, so its other values survive.
    Engine::MaterialPropertyBlock block = _material->GetPropertyBlock();
    block.clip = amount;
    _material->SetPropertyBlock(block);
}

void TowerLaserExplosion::OnLateUpdate() {
    Engine::Transform& self = GetTransform();
    // Growth is linear and equal on each axis: scale 1 at speed 20 after 0.05 s is 2.
    self.SetLocalScale(self.LocalScale() + Engine::Vector3(1.0f) * (_scaleSpeed * Engine::World::Current().DeltaTime()));
}

void TowerLaserExplosion::OnTriggerBegin(Engine::Collider& other) {
    // Counted per collider, not per object: two colliders on one object each cause a hit.
    if (std::find(_affectedColliders.begin(), _affectedColliders.end(), &other) != _affectedColliders.end()) return;
    _affectedColliders.emplace_back(&other);
    Engine::SceneObject* hit = other.Owner();
    if (!Engine::Object::IsAlive(hit)) return;
    if (auto* health = hit->GetComponentInChildren<Health>()) {
        bool isDeath = false;
        health->DealDamage(_damage, isDeath);
    }
    if (auto* agent = hit->GetComponentInChildren<PhysicsPathfindingSoldier>()) {
        const Engine::Vector3 delta = hit->GetTransform().Position() - GetTransform().Position();
        const float length = glm::length(delta);
        // With the centres almost coincident there is no usable direction; a zero vector avoids
        // dividing by a length near zero.
        agent->AddImpulse(length < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / length, _impulseForce);
    }
}

}  // namespace Game
