/*
 * Chooses targets and fires bullets, and supplies targeting, muzzle position and configuration
 * checks to TowerLaser. OnStart caches the radius and rotation flag, so the tower's configuration
 * must be set before it runs. Each update lowers the timer, refreshes m_target, aims, and calls
 * Fire once the timer has run out. Interval, damage and level are read when used, so an upgrade
 * reaches a running tower.
 */
#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"

#include <glm/geometric.hpp>

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

namespace {

bool IsAliveEnemy(const Enemy& enemy) {
    const Health* health = enemy.GetHealth();
    return !health || !health->IsDead();
}

}  // namespace

Engine::Vector3 TowerShooting::MuzzlePosition() const {
    return m_shootingPoint ? m_shootingPoint->GetTransform().Position() : GetTransform().Position();
}

// Config() and Level() dereference m_tower unchecked, so OnStart and OnUpdate must call this
// first.
bool TowerShooting::HasTowerConfig() {
    if (m_tower && m_tower->GetTowerConfig()) return true;
    Engine::Log::Errorf("[TowerShooting] '{}' has no tower configuration!", Owner()->Name());
    SetEnabled(false);
    return false;
}

void TowerShooting::OnStart() {
    if (!HasTowerConfig()) return;
    m_hasVisualsRotationLogic = !m_towerRotation.IsNull();
    if (m_hasVisualsRotationLogic && m_towerRotation) m_towerRotation->SetLookRotation(m_tower->AttackDirection());
    m_rotate = Config().rotate;
    m_radius = Config().detectionRadius;
    m_timer = Config().ShootingIntervalAt(Level());
}

void TowerShooting::UpdateTarget() {
    const Engine::Vector3 muzzle = MuzzlePosition();
    // A held target is kept even when another enemy comes nearer, so the aim does not jump between
    // them.
    if (m_target && IsAliveEnemy(*m_target) &&
        glm::distance(muzzle, m_target->GetTransform().Position()) <= m_radius)
        return;
    m_target.Reset();
    // The radius is the first bound: with radius 5, enemies at 6, 4 and 3 take best from 5 to 4 to
    // 3, and one at exactly 5 would still count.
    float best = m_radius;
    Enemy* nearest = nullptr;
    for (Enemy* enemy : ObjectTracker::Get<Enemy>()) {
        const float distance = glm::distance(muzzle, enemy->GetTransform().Position());
        if (distance <= best) {
            best = distance;
            nearest = enemy;
        }
    }
    if (nearest) m_target = nearest;
}

void TowerShooting::OnUpdate() {
    if (!HasTowerConfig()) return;
    // Runs down without a target too, so a tower idle for longer than the interval fires in the
    // frame it finds one.
    m_timer -= Engine::Time::DeltaTime();
    UpdateTarget();
    if (!m_target) return;

    const Engine::Vector3 muzzle = MuzzlePosition();
    const Engine::Vector3 targetPosition = m_target->GetTransform().Position();
    Engine::Vector3 aim = m_tower->AttackDirection();
    if (m_rotate) {
        const Engine::Vector3 flat = Engine::Vector3(targetPosition.x, muzzle.y, targetPosition.z) - muzzle;
        const float length = glm::length(flat);
        // An enemy straight above or below the muzzle leaves almost no horizontal length to divide
        // by; with a zero aim the bullet starts at the muzzle, unrotated.
        aim = length < kMinDirectionLength ? Engine::Vector3(0.0f) : flat / length;
        if (m_hasVisualsRotationLogic && m_towerRotation)
            m_towerRotation->SetTargetPosition({targetPosition.x, muzzle.y, targetPosition.z});
    }

    if (m_timer > 0.0f) return;
    Fire(muzzle, aim);
    // Restarts even if Fire made no bullet, so a bad template is logged once per interval, not
    // every frame.
    m_timer = Config().ShootingIntervalAt(Level());
}

// Needs m_target to be set, which OnUpdate has checked.
void TowerShooting::Fire(const Engine::Vector3& muzzle, const Engine::Vector3& aimDirection) {
    if (!m_bulletPrefab.IsSet()) {
        Engine::Log::Errorf("[TowerShooting] '{}' has no bullet template!", Owner()->Name());
        return;
    }
    Engine::SceneObject* bullet = BulletContainer::Spawn(m_bulletPrefab, muzzle + m_bulletSpawnOffset * aimDirection,
                                                         TowerRotation::LookRotation(aimDirection));
    BulletBase* base = bullet ? bullet->GetComponent<BulletBase>() : nullptr;
    if (!base) {
        Engine::Log::Errorf("[TowerShooting] bullet template '{}' has no bullet!", m_bulletPrefab.Path());
        if (bullet) Engine::Destroy(bullet);
        return;
    }
    base->Init(Engine::Handle<Engine::SceneObject>(m_target->Owner()), Config(), Level());
    if (m_muzzleFlash) m_muzzleFlash->Play();
    if (m_shotFeedback) m_shotFeedback->Play();
}

}  // namespace Game
