#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"

namespace Game {

// Base of every tower projectile: takes its values from the tower's config and applies hits
// (damage to the Health under the hit object, a push to its agent, then the hit effects).
// A pooled bullet flies again after OnReuse (each kind forgets its last flight there) and Init.
class BulletBase : public Engine::Component, public IReusable {
public:
    static constexpr std::string_view kTypeName = "Game.BulletBase";
    static constexpr float kMinDirectionLength = 1e-5f;

    // Raised with every object hit, after damage and push; hit effects listen here.
    Engine::Event<Engine::SceneObject&> applyEffects;

    // Called by the tower right after creating the bullet: reads the values at `level`
    // (bounds-checked) and launches it at `target`.
    void Init(const Engine::Handle<Engine::SceneObject>& target, const TowerConfig& towerConfig, int level);
    // Damage, push and hit effects on `target`.
    void OnTargetHit(Engine::SceneObject& target);

    // Launch; every kind overrides it (the base throws std::logic_error "not implemented").
    virtual void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget);
    // Forgets the last flight of a pooled bullet; the base's values all come again from Init.
    void OnReuse() override {}
    // Direction of the push given to `target`; the base answers the launch direction.
    virtual Engine::Vector3 GetImpulseDirection(Engine::SceneObject& target);

    // Unit X-Z direction from `from` to `to` (heights ignored); zero when they coincide.
    static Engine::Vector3 GroundDirection(const Engine::Vector3& from, const Engine::Vector3& to);

    float Damage() const { return m_damage; }
    float ImpulseForce() const { return m_impulseForce; }
    float Speed() const { return m_speed; }
    float ExpansionDuration() const { return _expansionDuration; }
    float ExpansionSpeed() const { return _expansionSpeed; }
    float TargetYPos() const { return _targetYPos; }
    const Engine::Vector3& InitialDirection() const { return _initialDirection; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_damage", m_damage);
        v.Field("m_impulseForce", m_impulseForce);
        v.Field("m_speed", m_speed);
        v.Field("_expansionDuration", _expansionDuration);
        v.Field("_expansionSpeed", _expansionSpeed);
        v.Field("_targetYPos", _targetYPos);
        v.Field("_initialDirection", _initialDirection);
    }

protected:
    void OnCreate() override;


    float m_damage = 0.0f;
    float m_impulseForce = 0.0f;
    float m_speed = 5.0f;
    float _expansionDuration = 3.0f;
    float _expansionSpeed = 3.0f;
    float _targetYPos = 1.0f;
    Engine::Vector3 _initialDirection{0.0f, 0.0f, 1.0f};
};

}  // namespace Game
