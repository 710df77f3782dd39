/*
 * Moves and widens a wave each frame and hits colliders as its trigger meets them. FlyTo starts it
 * all: it books the release, fixes the direction and sets the flag without which updates do
 * nothing. The target serves only for aiming, so losing it later doesn't change the flight.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletEchoSound.h"

#include <algorithm>

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

namespace Game {

namespace {

constexpr size_t kExpectedHits = 16;

}  // namespace

void BulletEchoSound::OnCreate() {
    BulletBase::OnCreate();
    _affectedColliders.reserve(kExpectedHits);
}

void BulletEchoSound::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) {
    if (target.IsNull()) throw std::invalid_argument("target");
    _hasTarget = true;
    // The release is booked at launch, so the wave's lifetime doesn't depend on hitting anything.
    BulletContainer::Release(Owner(), _expansionDuration);
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 direction =
        rotateToTarget ? GroundDirection(self.Position(), target->GetTransform().Position()) : self.Forward();
    const float length = glm::length(direction);
    _currentDirection = length < kMinDirectionLength ? Engine::Vector3(0.0f) : direction / length;
}

void BulletEchoSound::OnReuse() {
    _hasTarget = false;
    _affectedColliders.clear();
}

void BulletEchoSound::OnLateUpdate() {
    if (!_hasTarget) return;
    const float dt = Engine::World::Current().DeltaTime();
    Engine::Transform& self = GetTransform();
    self.SetLocalPosition(self.LocalPosition() + _currentDirection * (m_speed * dt));
    self.SetLocalScale(self.LocalScale() + _scaleDirection * (_expansionSpeed * dt));
}

void BulletEchoSound::OnTriggerBegin(Engine::Collider& other) {
    // A collider that leaves the wave and enters again is found here and skipped, until OnReuse
    // empties the list.
    const auto known = std::find(_affectedColliders.begin(), _affectedColliders.end(), &other);
    if (known != _affectedColliders.end()) return;
    _affectedColliders.emplace_back(&other);
    OnTargetHit(*other.Owner());
}

}  // namespace Game
