/*
 * Moves a rigid body at a velocity that FlyTo fixes once. Each fixed step applies that velocity,
 * and each new contact with a live object becomes a hit. No list of earlier hits is kept, so
 * touching the same object again hits it again.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletPhysical.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/World.h"

namespace Game {

void BulletPhysical::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) {
    if (target.IsNull()) throw std::invalid_argument("target");
    Engine::Transform& self = GetTransform();
    Engine::Vector3 direction = self.Forward();
    if (rotateToTarget) {
        direction = target->GetTransform().Position() - self.Position();
        // Height is dropped before normalising, so the ground speed stays m_speed: an offset of
        // (3, 5, 4) gives the direction (0.6, 0, 0.8).
        direction.y = 0.0f;
    }
    const float length = glm::length(direction);
    direction = length < kMinDirectionLength ? Engine::Vector3(0.0f) : direction / length;
    _velocity = direction * m_speed;
}

void BulletPhysical::OnFixedStep() {
    if (!_rigidbody) return;
    _rigidbody->MovePosition(_rigidbody->Position() + _velocity * Engine::World::Current().FixedDeltaTime());
}

void BulletPhysical::OnContactBegin(const Engine::Collision& collision) {
    Engine::SceneObject* hit = collision.body ? collision.body->Owner()
                               : collision.collider ? collision.collider->Owner()
                                                    : nullptr;
    if (Engine::Object::IsAlive(hit)) OnTargetHit(*hit);
}

void BulletPhysical::OnTriggerEnd(Engine::Collider& other) {
    if (other.Owner() && other.Owner()->Tag() == kSurfaceTag && _particles) _particles->SetActive(false);
}

}  // namespace Game
