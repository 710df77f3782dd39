/*
 * Copies a tower's values at one level into the bullet, launches it through the subclass's FlyTo
 * and later applies each hit in a fixed order: damage, push, effects. The push direction is fixed
 * at launch and serves every hit unless a subclass overrides GetImpulseDirection.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

#include <stdexcept>

#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

void BulletBase::OnCreate() {}

void BulletBase::Init(const Engine::Handle<Engine::SceneObject>& target, const TowerConfig& towerConfig,
                      int level) {
    if (target.IsNull()) throw std::invalid_argument("target");
    m_damage = towerConfig.DamageAt(level);  // clamped and logged past the lists' ends
    m_impulseForce = towerConfig.PushBackAt(level);
    m_speed = towerConfig.bulletSpeed;
    _expansionDuration = towerConfig.expansionTime;
    _expansionSpeed = towerConfig.expansionSpeed;
    _targetYPos = towerConfig.targetYPos;

    // Comes after the values are stored, so an override can use them, and before the direction is
    // taken, so a turn made by FlyTo shows in Forward().
    FlyTo(target, towerConfig.rotate);

    Engine::Transform& self = GetTransform();
    if (!towerConfig.rotate) {
        _initialDirection = self.Forward();
    } else {
        const Engine::Vector3 delta = target->GetTransform().Position() - self.Position();
        const float length = glm::length(delta);
        // At almost no distance the direction is zero, which avoids dividing by a length near 0.
        _initialDirection = length < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / length;
    }
}

void BulletBase::FlyTo(const Engine::Handle<Engine::SceneObject>&, bool) {
    throw std::logic_error("FlyTo not implemented");
}

Engine::Vector3 BulletBase::GetImpulseDirection(Engine::SceneObject&) { return _initialDirection; }

void BulletBase::OnTargetHit(Engine::SceneObject& target) {
    if (auto* health = target.GetComponentInChildren<Health>()) {
        bool isDeath = false;
        health->DealDamage(m_damage, isDeath);
    }
    // Independent of the damage above: an object without Health can still be pushed, and the
    // effects are raised in either case.
    if (auto* agent = target.GetComponentInChildren<PhysicsPathfindingSoldier>())
        agent->AddImpulse(GetImpulseDirection(target), m_impulseForce);
    applyEffects.Raise(target);
}

Engine::Vector3 BulletBase::GroundDirection(const Engine::Vector3& from, const Engine::Vector3& to) {
    Engine::Vector3 delta = to - from;
    // Flattened before the length is taken, so the result is a unit vector on the ground: an
    // offset of (3, 10, 4) gives (0.6, 0, 0.8).
    delta.y = 0.0f;
    const float length = glm::length(delta);
    return length < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / length;
}

}  // namespace Game
