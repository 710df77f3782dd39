/*
 * Flies a rigid body in a straight line and ends at its first trigger contact. FlyTo fixes the
 * velocity once and the fixed steps apply it. The contact sets m_spent, which stops both movement
 * and further hits until OnReuse clears it.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletSniper.h"

#include "Engine/Physics/Collider.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

namespace Game {

void BulletSniper::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) {
    if (target.IsNull()) throw std::invalid_argument("target");
    Engine::Transform& self = GetTransform();
    Engine::Vector3 direction = self.Forward();
    if (rotateToTarget) {
        const Engine::Vector3 t = target->GetTransform().Position();
        // Height stays in this direction, so the shot can climb or dive towards _targetYPos.
        direction = Engine::Vector3(t.x, _targetYPos, t.z) - self.Position();
    }
    const float length = glm::length(direction);
    direction = length < kMinDirectionLength ? Engine::Vector3(0.0f) : direction / length;
    _velocity = direction * m_speed;
}

void BulletSniper::OnReuse() {
    _velocity = Engine::Vector3(0.0f);
    m_spent = false;
}

void BulletSniper::OnFixedStep() {
    if (!_rigidbody || m_spent) return;
    _rigidbody->MovePosition(_rigidbody->Position() + _velocity * Engine::World::Current().FixedDeltaTime());
}

void BulletSniper::OnTriggerBegin(Engine::Collider& other) {
    if (m_spent) return;
    // Set before the hit, because a pooled release takes effect only at a later check and more
    // contacts may come before it.
    m_spent = true;
    if (Engine::Object::IsAlive(other.Owner())) OnTargetHit(*other.Owner());
    BulletContainer::Release(Owner());
}

}  // namespace Game
