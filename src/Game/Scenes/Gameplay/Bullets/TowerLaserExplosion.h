#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Routine.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"

namespace Game {

// The growing blast a laser tower leaves where its beam kills: damages and pushes every
// collider its trigger touches once, dissolves over its duration and then goes.
class TowerLaserExplosion : public Engine::Component, public IReusable {
public:
    static constexpr std::string_view kTypeName = "Game.TowerLaserExplosion";

    void Init(const TowerConfig& towerConfig);
    void OnReuse() override;

    float DamageValue() const { return _damage; }
    float ImpulseForce() const { return _impulseForce; }
    float DissolveAmount() const { return m_dissolveAmount; }
    int AffectedCount() const { return static_cast<int>(_affectedColliders.size()); }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_material", _material);
        v.Field("_damage", _damage);
        v.Field("_impulseForce", _impulseForce);
        v.Field("_scaleDuration", _scaleDuration);
        v.Field("_scaleSpeed", _scaleSpeed);
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Routine Dissolve(float duration);
    void SetDissolve(float amount);

    // The renderer whose material dissolves (set through its property block).
    Engine::Handle<Engine::MeshRenderer> _material;
    float _damage = 0.0f;
    float _impulseForce = 0.0f;
    float _scaleDuration = 1.0f;
    float _scaleSpeed = 20.0f;
    std::vector<Engine::Handle<Engine::Collider>> _affectedColliders;
    float m_dissolveAmount = 0.0f;
};

}  // namespace Game
