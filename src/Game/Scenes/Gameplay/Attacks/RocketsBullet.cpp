/*
 * Takes a rocket through flight, explosion and wave growth on fixed physics steps. Init sets the
 * values and the velocity, and the rocket then advances until the wave's relay component reports a
 * first contact. That contact sets _targetReached, which ends the flight and starts the growth.
 */
#include "Game/Scenes/Gameplay/Attacks/RocketsBullet.h"

#include "Engine/Physics/Collider.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Attacks/AttackHit.h"

namespace Game {

void RocketsBullet::OnCreate() {
    if (_explosionVisuals) _explosionVisuals->SetActive(false);
}

void RocketsBullet::Init(const Engine::Vector3& direction, float damage, float impulseForce, float speed,
                         float explosionDuration, float expansionDuration, float expansionSpeed, float size) {
    _damage = damage;
    _impulseForce = impulseForce;
    _explosionDuration = explosionDuration;
    _expansionDuration = expansionDuration;
    _expansionSpeed = expansionSpeed;
    Engine::Transform& self = GetTransform();
    // Multiplies the scale the object already has, so Init belongs once to each rocket: two calls
    // with size 2 would make it 4 times as large.
    self.SetLocalScale(self.LocalScale() * size);
    _velocity = direction * speed;
}

void RocketsBullet::OnFixedStep() {
    const float step = Engine::World::Current().FixedDeltaTime();
    if (!_targetReached) {
        Engine::Transform& self = GetTransform();
        self.SetPosition(self.Position() + _velocity * step);
        return;
    }
    if (_shockWaveFinished) return;
    // The configured duration is itself used as the countdown, so after the explosion this field
    // holds the time left.
    _expansionDuration -= step;
    if (_expansionDuration > 0.0f) {
        // Growth is a rate per second, equal on the three axes: speed 3 with a step of 0.02 s adds
        // 0.06 to each.
        if (_shockWaveTransform)
            _shockWaveTransform->GetTransform().SetLocalScale(_shockWaveTransform->GetTransform().LocalScale() +
                                               Engine::Vector3(1.0f) * (_expansionSpeed * step));
    } else {
        _shockWaveFinished = true;
    }
}

void RocketsBullet::OnShockWaveContact(Engine::SceneObject& other) {
    AttackHit::Apply(other, GetTransform().Position(), _damage, _impulseForce);
    // Later contacts still deal damage, but the flag keeps them from exploding the rocket again
    // and scheduling a second destroy.
    if (!_targetReached) Explode();
}

void RocketsBullet::Explode() {
    _targetReached = true;
    if (_flyingBulletVisuals) _flyingBulletVisuals->SetActive(false);
    if (_explosionVisuals) _explosionVisuals->SetActive(true);
    Engine::Destroy(Owner(), _explosionDuration);
}

void RocketsBulletShockWave::OnTriggerBegin(Engine::Collider& other) {
    Engine::SceneObject* hit = AttackHit::HitObject(other);
    if (_rocketsBullet && Engine::Object::IsAlive(hit)) _rocketsBullet->OnShockWaveContact(*hit);
}

}  // namespace Game
