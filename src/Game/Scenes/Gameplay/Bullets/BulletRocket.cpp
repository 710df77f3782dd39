/*
 * Runs a rocket through two phases, told apart by m_target and m_targetReached. With a target it
 * homes in each frame; Explode clears the target, swaps the visuals and books the release, after
 * which updates only grow the shock wave until its time runs out. A contact relayed by
 * BulletRocketShockWave can also set off Explode, so nearness and touch share one path. If the
 * target vanishes first, the rocket flies on with its last direction and step until its delayed
 * release.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletRocket.h"

#include <algorithm>

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletMotion.h"

namespace Game {

namespace {

// A starting capacity, not a limit. Clearing the list in OnReuse keeps the storage for the next
// flight.
constexpr size_t kExpectedHits = 16;

}  // namespace

void BulletRocket::OnCreate() {
    BulletBase::OnCreate();
    _affectedColliders.reserve(kExpectedHits);
    if (_explosionVisuals) _explosionVisuals->SetActive(false);
}

void BulletRocket::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool) {
    if (target.IsNull()) throw std::invalid_argument("target");
    m_target = target;
    const Engine::Vector3 delta = target->GetTransform().Position() - GetTransform().Position();
    const float length = glm::length(delta);
    m_currentDirection = length < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / length;
}

void BulletRocket::OnReuse() {
    m_movementStep = 0.0f;
    m_targetReached = false;
    m_destructionProgrammed = false;
    _shockWaveFinished = false;
    _affectedColliders.clear();
    m_target.Reset();
}

Engine::Vector3 BulletRocket::GetImpulseDirection(Engine::SceneObject& target) {
    const Engine::Vector3 delta = target.GetTransform().Position() - GetTransform().Position();
    const float length = glm::length(delta);
    if (length < kMinDirectionLength) return Engine::Vector3(0.0f);
    // The ground part of the unit vector, brought back to unit length.
    const Engine::Vector3 ground(delta.x / length, 0.0f, delta.z / length);
    const float groundLength = glm::length(ground);
    return groundLength < kMinGroundLength ? Engine::Vector3(0.0f) : ground / groundLength;
}

void BulletRocket::OnLateUpdate() {
    const float dt = Engine::World::Current().DeltaTime();
    Engine::Transform& self = GetTransform();
    if (!m_target) {
        // A missing target has two meanings here: the rocket has exploded, or it lost its target
        // in flight. This flag separates them.
        if (m_targetReached) {
            if (_shockWaveFinished) return;
            _expansionDuration -= dt;
            if (_expansionDuration <= 0.0f) {
                _shockWaveFinished = true;
                if (_collider) _collider->SetEnabled(false);
            } else if (_shockWaveTransform) {
                Engine::Transform& wave = _shockWaveTransform->GetTransform();
                wave.SetLocalScale(wave.LocalScale() + Engine::Vector3(1.0f) * (_expansionSpeed * dt));
            }
            return;
        }
        if (!m_destructionProgrammed) {
            BulletContainer::Release(Owner(), kLostTargetLifetime);
            m_destructionProgrammed = true;
        }
    } else {
        const Engine::Vector3 p = self.Position();
        const Engine::Vector3 t = m_target->GetTransform().Position();
        // X and Z follow the target, while the height comes from _targetYPos, whatever the
        // target's own height is.
        const Engine::Vector3 aim(t.x, _targetYPos, t.z);
        const Engine::Vector3 delta = aim - p;
        const float distance = glm::length(delta);
        m_currentDirection = distance < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / distance;
        const float h = glm::length(Engine::Vector2(delta.x, delta.z));
        const float step = m_speed * dt;
        // Explode clears m_target, but the lines below use only values already read, so the rocket
        // still finishes this frame's move.
        if (h < step) Explode();
        // Stretches the step so that its ground part equals m_speed * dt. With 3 along the ground,
        // 4 in height and a step of 0.3, the distance is 5 and the move 5 * 0.3 / 3 = 0.5, of
        // which 0.3 is along the ground. Straight above or below the aim point h is 0, and the
        // guard avoids the division.
        m_movementStep = h > 0.0f ? distance * step / h : 0.0f;
    }
    BulletMotion::LookAlong(self, m_currentDirection);
    self.SetPosition(self.Position() + m_currentDirection * m_movementStep);
}

void BulletRocket::Explode() {
    m_target.Reset();
    m_targetReached = true;
    // Marks the release as booked, since the call at the end of this method does it with the
    // shorter kExplodedLifetime.
    m_destructionProgrammed = true;
    if (_flyingBulletVisuals) _flyingBulletVisuals->SetActive(false);
    if (_explosionVisuals) _explosionVisuals->SetActive(true);
    if (_soundFx) _soundFx->Play();
    BulletContainer::Release(Owner(), kExplodedLifetime);
}

void BulletRocket::OnShockWaveContact(Engine::Collider& other) {
    // A touch before arrival sets off the explosion first; the same collider then goes on to be
    // listed and hit like later ones.
    if (!m_targetReached) Explode();
    if (std::find(_affectedColliders.begin(), _affectedColliders.end(), &other) != _affectedColliders.end()) return;
    _affectedColliders.emplace_back(&other);
    if (Engine::Object::IsAlive(other.Owner())) OnTargetHit(*other.Owner());
}

void BulletRocketShockWave::OnTriggerBegin(Engine::Collider& other) {
    if (_bulletRocket) _bulletRocket->OnShockWaveContact(other);
}

}  // namespace Game
