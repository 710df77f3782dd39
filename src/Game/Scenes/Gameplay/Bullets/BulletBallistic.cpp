/*
 * Flies a shell along the straight line from launch point to target, with a height curve added on
 * top, and then deals its hits. FlyTo records the start and the travel distance, OnLateUpdate
 * advances the shell, and Arrive applies the direct hit, the area hits and the explosion before
 * releasing the object. The end point follows the target while it exists.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletBallistic.h"

#include <algorithm>

#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletMotion.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

// Out-cubic: 1 - (1 - t)^3 as a Hermite segment (slope 3 at 0, flat at 1).
BulletBallistic::BulletBallistic()
    : m_ballisticEasing({Engine::Keyframe{0.0f, 0.0f, 0.0f, 3.0f}, Engine::Keyframe{1.0f, 1.0f, 0.0f, 0.0f}}) {}

void BulletBallistic::OnCreate() {
    BulletBase::OnCreate();
    if (m_areaOfEffect) m_areaTargets.reserve(kExpectedAreaHits);
}

void BulletBallistic::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool) {
    if (target.IsNull()) throw std::invalid_argument("target");
    m_target = target;
    m_initialPosition = GetTransform().Position();
    m_cachedFinalPosition = target->GetTransform().Position();
    m_distanceDone = 0.0f;
    // Straight distance plus an allowance for climb and descent: 10 units with a height of 2.5
    // give 15, which takes 3 s at speed 5. It is not worked out again when the target moves, so
    // the flight time holds while the end point shifts.
    m_distanceToTravel = glm::length(m_initialPosition - m_cachedFinalPosition) + 2.0f * m_ballisticHeight;
    m_flying = true;
}

void BulletBallistic::OnReuse() {
    m_cachedFinalPosition = Engine::Vector3(0.0f);
    m_distanceDone = 0.0f;
    m_distanceToTravel = 0.0f;
    m_initialPosition = Engine::Vector3(0.0f);
    m_target.Reset();
    m_flying = false;
    m_areaTargets.clear();
}

void BulletBallistic::OnLateUpdate() {
    if (!m_flying) return;
    if (m_target) m_cachedFinalPosition = m_target->GetTransform().Position();

    Engine::Transform& self = GetTransform();
    const Engine::Vector3 p = self.Position();
    m_distanceDone += m_speed * Engine::World::Current().DeltaTime();
    if (m_distanceDone < m_distanceToTravel) {
        const float t = m_distanceDone / m_distanceToTravel;
        const Engine::Vector3 base =
            m_initialPosition + (m_cachedFinalPosition - m_initialPosition) * std::clamp(t, 0.0f, 1.0f);
        const float split = m_ballisticSplit;
        // Height peaks at t = split and runs back down the same curve to 0 at t = 1. With split
        // 0.5 and height 2.5, t = 0.25 reads the default curve at 0.5, which gives 0.875, so the
        // shell is about 2.19 above the line.
        const float h = t < split ? m_ballisticEasing.Evaluate(t / split)
                                  : m_ballisticEasing.Evaluate((1.0f - t) / (1.0f - split));
        const Engine::Vector3 next = base + Engine::kUp * (h * m_ballisticHeight);
        BulletMotion::LookAlong(self, next - p);
        self.SetPosition(next);
        return;
    }
    m_distanceDone = m_distanceToTravel;
    self.SetPosition(m_cachedFinalPosition);
    Arrive();
}

void BulletBallistic::Arrive() {
    m_flying = false;
    // A vanished target still gets its explosion at the last known position, without the direct hit.
    Engine::SceneObject* target = m_target ? m_target.Get() : nullptr;
    m_target.Reset();
    if (target) OnTargetHit(*target);
    // The target is left out because it has just taken the direct hit; if it had vanished, no one
    // is left out.
    if (m_areaOfEffect) HitArea(m_cachedFinalPosition, target);

    Engine::Transform& self = GetTransform();
    if (m_explosionPrefab.IsSet()) {
        Engine::SceneObject* explosion =
            BulletContainer::Spawn(m_explosionPrefab, self.Position(), Engine::Quaternion(1, 0, 0, 0));
        BulletContainer::Release(explosion, kExplosionSeconds);
    }
    BulletMotion::StopParticles(m_particles);
    BulletContainer::Release(Owner(), kDestroyDelay);
    SetEnabled(false);
}

void BulletBallistic::HitArea(const Engine::Vector3& centre, const Engine::SceneObject* except) {
    // Collected first: hits may kill enemies and change the tracker.
    m_areaTargets.clear();
    const float radius = m_areaOfEffectRadius;
    for (Enemy* enemy : ObjectTracker::Get<Enemy>()) {
        Engine::SceneObject* owner = enemy->Owner();
        if (owner == except) continue;
        // Measured in three dimensions to the enemy's position, not to the edge of its body; a
        // distance equal to the radius counts as a hit.
        if (glm::length(owner->GetTransform().Position() - centre) <= radius)
            m_areaTargets.emplace_back(owner);
    }
    // Each handle is tested again, since an earlier hit in this loop may have removed a later
    // target.
    for (const auto& target : m_areaTargets)
        if (target) OnTargetHit(*target.Get());
    m_areaTargets.clear();
}

}  // namespace Game
