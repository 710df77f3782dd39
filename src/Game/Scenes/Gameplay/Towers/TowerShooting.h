#pragma once
#include <string_view>

#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerRotation.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"

namespace Game {

// Picks the nearest tracked enemy within the detection radius and fires the bullet template at it
// at the level's shooting interval.
class TowerShooting : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerShooting";
    static constexpr float kMinDirectionLength = 1e-5f;

    // Keeps a live target within range, else takes the nearest tracked enemy within range
    // (ties go to the later one in the tracker).
    void UpdateTarget();

    Enemy* Target() const { return m_target.Get(); }
    float Timer() const { return m_timer; }
    float Radius() const { return m_radius; }
    bool Rotates() const { return m_rotate; }
    const Engine::TemplateRef& BulletTemplate() const { return m_bulletPrefab; }
    // World position of the muzzle (own position when no muzzle is set).
    Engine::Vector3 MuzzlePosition() const;

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_tower", m_tower);
        v.Field("m_towerRotation", m_towerRotation);
        v.Field("m_shootingPoint", m_shootingPoint);
        v.Field("m_bulletPrefab", m_bulletPrefab);
        v.Field("m_bulletSpawnOffset", m_bulletSpawnOffset);
        v.Field("m_muzzleFlash", m_muzzleFlash);
        v.Field("m_shotFeedback", m_shotFeedback);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

    // The tower and its configuration; false (logged once, component disabled) when either is missing.
    bool HasTowerConfig();
    const TowerConfig& Config() const { return *m_tower->GetTowerConfig(); }
    int Level() const { return m_tower->CurrentLevel(); }

    Engine::Handle<Tower> m_tower;
    Engine::Handle<TowerRotation> m_towerRotation;
    Engine::Handle<Engine::SceneObject> m_shootingPoint;
    Engine::TemplateRef m_bulletPrefab;
    float m_bulletSpawnOffset = 0.0f;
    // Optional muzzle flash and shot sound, played with every bullet.
    Engine::Handle<Engine::ParticleEmitter> m_muzzleFlash;
    Engine::Handle<Engine::FeedbackPlayer> m_shotFeedback;
    float m_radius = 0.0f;
    Engine::Handle<Enemy> m_target;
    float m_timer = 0.0f;
    bool m_rotate = false;
    bool m_hasVisualsRotationLogic = false;

private:
    void Fire(const Engine::Vector3& muzzle, const Engine::Vector3& aimDirection);
};

}  // namespace Game
