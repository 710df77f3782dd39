/*
 * Moves a boulder by fixed physics steps and applies damage and a push when a contact begins. Init
 * sets the values and starts the routine that waits out the lifetime, fades the boulder and
 * destroys it. Movement and hits go on during the fade.
 */
#include "Game/Scenes/Gameplay/Attacks/BoulderBullet.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Attacks/AttackHit.h"

namespace Game {

void BoulderBullet::Init(const Engine::Vector3& direction, float damage, float impulseForce, float speed, float size,
                         float duration) {
    _damage = damage;
    _impulseForce = impulseForce;
    _speed = speed;
    SetDissolve(0.0f);
    Engine::Transform& self = GetTransform();
    // Multiplies the template's own scale, so 2 with size 1.5 becomes 3. A second Init would scale
    // the result again.
    self.SetLocalScale(self.LocalScale() * size);
    _velocity = speed * direction;
    StartRoutine(Dissolve(duration));
}

Engine::Routine BoulderBullet::Dissolve(float duration) {
    co_await Engine::Wait::Seconds(duration);
    float elapsed = 0.0f;
    while (elapsed < kDissolveSeconds) {
        // Halfway through, 0.25 s of 0.5 s gives 0.5.
        SetDissolve(std::clamp(elapsed / kDissolveSeconds, 0.0f, 1.0f));
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::World::Current().DeltaTime();
    }
    SetDissolve(1.0f);
    Engine::Destroy(Owner());
}

void BoulderBullet::SetDissolve(float amount) {
    m_dissolveAmount = amount;
    if (!_material) return;
    // Edits a copy of the current block and sets it back, so its other values are kept.
    Engine::MaterialPropertyBlock block = _material->GetPropertyBlock();
    block.clip = amount;
    _material->SetPropertyBlock(block);
}

void BoulderBullet::OnFixedStep() {
    if (!_rigidbody) return;
    _rigidbody->MovePosition(_rigidbody->Position() + _velocity * Engine::World::Current().FixedDeltaTime());
}

void BoulderBullet::OnContactBegin(const Engine::Collision& collision) {
    if (!collision.collider) return;
    Engine::SceneObject* hit = AttackHit::HitObject(*collision.collider);
    // Hits are not remembered: an object that parts from the boulder and touches it again is hit
    // again.
    if (Engine::Object::IsAlive(hit)) AttackHit::Apply(*hit, GetTransform().Position(), _damage, _impulseForce);
}

}  // namespace Game
