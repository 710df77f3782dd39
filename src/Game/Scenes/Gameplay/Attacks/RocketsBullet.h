#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"

namespace Game {

// One falling rocket of a salvo: flies straight until its shock wave touches something, then
// explodes; the wave grows for `_expansionDuration` and hits what enters it until the rocket goes.
class RocketsBullet : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.RocketsBullet";

    void Init(const Engine::Vector3& direction, float damage, float impulseForce, float speed,
              float explosionDuration, float expansionDuration, float expansionSpeed, float size);
    // A contact of the shock wave's volume.
    void OnShockWaveContact(Engine::SceneObject& other);

    bool TargetReached() const { return _targetReached; }
    bool ShockWaveFinished() const { return _shockWaveFinished; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_shockWaveTransform", _shockWaveTransform);
        v.Field("_flyingBulletVisuals", _flyingBulletVisuals);
        v.Field("_explosionVisuals", _explosionVisuals);
    }

protected:
    void OnCreate() override;
    void OnFixedStep() override;

private:
    void Explode();

    Engine::Handle<Engine::SceneObject> _shockWaveTransform;  // the wave's object
    Engine::Handle<Engine::SceneObject> _flyingBulletVisuals;
    Engine::Handle<Engine::SceneObject> _explosionVisuals;
    float _damage = 0.0f;
    float _impulseForce = 0.0f;
    float _explosionDuration = 0.0f;
    float _expansionDuration = 0.0f;
    float _expansionSpeed = 0.0f;
    Engine::Vector3 _velocity{0.0f};
    bool _targetReached = false;
    bool _shockWaveFinished = false;
};

// Relays the trigger contacts of a rocket's shock-wave volume to the rocket.
class RocketsBulletShockWave : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.RocketsBulletShockWave";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_rocketsBullet", _rocketsBullet);
    }

protected:
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Handle<RocketsBullet> _rocketsBullet;
};

}  // namespace Game
