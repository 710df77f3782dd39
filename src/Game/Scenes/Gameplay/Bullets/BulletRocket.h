#pragma once
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Collider.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A homing rocket at the aim height that explodes at its target (or at the first collider its
// shock wave touches); the growing shock wave hits every collider once.
class BulletRocket : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletRocket";
    static constexpr float kLostTargetLifetime = 4.0f;
    static constexpr float kExplodedLifetime = 1.0f;
    static constexpr float kMinGroundLength = 1e-3f;

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override;
    // Unit X-Z direction from the rocket to `target`; zero when it is (nearly) straight below or above.
    Engine::Vector3 GetImpulseDirection(Engine::SceneObject& target) override;

    // Every trigger entry of the shock wave's volume.
    void OnShockWaveContact(Engine::Collider& other);

    bool TargetReached() const { return m_targetReached; }
    bool ShockWaveFinished() const { return _shockWaveFinished; }
    int AffectedCount() const { return static_cast<int>(_affectedColliders.size()); }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("_shockWaveTransform", _shockWaveTransform);
        v.Field("_flyingBulletVisuals", _flyingBulletVisuals);
        v.Field("_explosionVisuals", _explosionVisuals);
        v.Field("_collider", _collider);
        v.Field("_soundFx", _soundFx);
        v.Field("m_currentDirection", m_currentDirection);
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Explode();

    Engine::Handle<Engine::SceneObject> _shockWaveTransform;
    Engine::Handle<Engine::SceneObject> _flyingBulletVisuals;
    Engine::Handle<Engine::SceneObject> _explosionVisuals;
    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<Engine::AudioSource> _soundFx;
    Engine::Vector3 m_currentDirection{0.0f, 0.0f, 1.0f};
    float m_movementStep = 0.0f;
    bool m_targetReached = false;
    bool m_destructionProgrammed = false;
    bool _shockWaveFinished = false;
    std::vector<Engine::Handle<Engine::Collider>> _affectedColliders;
    Engine::Handle<Engine::SceneObject> m_target;
};

// Relays the trigger entries of the shock wave's volume to its rocket.
class BulletRocketShockWave : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BulletRocketShockWave";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_bulletRocket", _bulletRocket);
    }

protected:
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Handle<BulletRocket> _bulletRocket;
};

}  // namespace Game
