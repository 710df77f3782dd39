/*
 * Runs the beam, heating effect, sound and damage ticks of the laser. OnUpdate replaces the bullet
 * logic of TowerShooting but relies on its OnStart for the radius and timer, and on its
 * UpdateTarget for m_target. _noTargetLineSet records whether the beam is collapsed, so effects
 * and sound are switched only when a target is gained or lost, while the beam's ends are moved in
 * every frame with a target.
 */
#include "Game/Scenes/Gameplay/Towers/TowerLaser.h"

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"

namespace Game {

void TowerLaser::OnCreate() {
    TowerShooting::OnCreate();
    if (_lineRenderer) {
        _lineRenderer->useWorldSpace = true;
        const Engine::Vector3 muzzle = MuzzlePosition();
        // Two equal points make a beam of no length, which matches _noTargetLineSet starting as
        // true.
        _lineRenderer->positions.assign(2, muzzle);
    }
    if (_targetHeatingFXObj) _targetHeatingFXObj->SetActive(false);
}

void TowerLaser::SetBeam(const Engine::Vector3& from, const Engine::Vector3& to) {
    if (!_lineRenderer) return;
    if (_lineRenderer->PositionCount() != 2) _lineRenderer->positions.resize(2);
    _lineRenderer->SetPosition(0, from);
    _lineRenderer->SetPosition(1, to);
}

void TowerLaser::OnUpdate() {
    if (!HasTowerConfig()) return;
    UpdateTarget();
    const Engine::Vector3 muzzle = MuzzlePosition();

    if (!m_target) {
        // Done once per lost target; later idle frames leave the collapsed beam alone.
        if (!_noTargetLineSet) {
            _noTargetLineSet = true;
            SetBeam(muzzle, muzzle);
            if (_targetHeatingFXObj) _targetHeatingFXObj->SetActive(false);
            if (_soundFx) _soundFx->Stop();
            m_soundPlaying = false;
        }
        return;
    }

    if (_noTargetLineSet) {
        _noTargetLineSet = false;
        if (_targetHeatingFXObj) _targetHeatingFXObj->SetActive(true);
        if (_soundFx && !m_soundPlaying) {
            _soundFx->Play();
            m_soundPlaying = true;
        }
    }

    const Engine::Vector3 targetPosition = m_target->GetTransform().Position();
    // The beam ends at the configured height, not the enemy's own: an enemy at (4, 1, 7) with
    // targetYPos 0.5 gives (4, 0.5, 7).
    const Engine::Vector3 end(targetPosition.x, Config().targetYPos, targetPosition.z);
    SetBeam(muzzle, end);
    if (_targetHeatingFXTransform) _targetHeatingFXTransform->GetTransform().SetPosition(end);
    if (m_rotate && m_hasVisualsRotationLogic && m_towerRotation) m_towerRotation->SetTargetPosition(end);

    // Counts up, unlike the base class, and only while there is a target. OnStart leaves it at a
    // full interval, so the first target is hit at once. With an interval of 0.5, a target lost at
    // 0.3 leaves 0.2 to wait on the next one.
    m_timer += Engine::Time::DeltaTime();
    if (m_timer < Config().ShootingIntervalAt(Level())) return;
    m_timer = 0.0f;
    Health* health = m_target->GetHealth();
    if (!health) return;
    bool isDeath = false;
    health->DealDamage(Config().DamageAt(Level()), isDeath);
    if (isDeath) SpawnExplosion(end);
}

// An unset template means no explosion and no log entry; an instance without the component is
// logged and destroyed.
void TowerLaser::SpawnExplosion(const Engine::Vector3& position) {
    if (!_explosionPrefab.IsSet()) return;
    Engine::SceneObject* object = BulletContainer::Spawn(_explosionPrefab, position, Engine::Quaternion(1, 0, 0, 0));
    TowerLaserExplosion* explosion = object ? object->GetComponent<TowerLaserExplosion>() : nullptr;
    if (!explosion) {
        Engine::Log::Errorf("[TowerLaser] explosion template '{}' has no explosion!", _explosionPrefab.Path());
        if (object) Engine::Destroy(object);
        return;
    }
    explosion->Init(Config());
}

}  // namespace Game
