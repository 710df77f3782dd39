/*
 * Keeps a boulder's movement, hit values and fade amount, and exposes velocity and fade for
 * reading. Body and renderer come from field data, while Init supplies the values of a single
 * shot.
 */
#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/MeshRenderer.h"

namespace Game {

// A boulder on a kinematic body: rolls at a constant velocity, hits what it touches, dissolves
// at the end of its lifetime.
class BoulderBullet : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BoulderBullet";
    // Comes on top of the duration given to Init: a duration of 3 s means about 3.5 s until the
    // boulder is destroyed.
    static constexpr float kDissolveSeconds = 0.5f;

    void Init(const Engine::Vector3& direction, float damage, float impulseForce, float speed, float size,
              float duration);

    const Engine::Vector3& Velocity() const { return _velocity; }
    float DissolveAmount() const { return m_dissolveAmount; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_rigidbody", _rigidbody);
        v.Field("_material", _material);
        v.Field("_speed", _speed);
    }

protected:
    void OnFixedStep() override;
    void OnContactBegin(const Engine::Collision& collision) override;

private:
    Engine::Routine Dissolve(float duration);
    void SetDissolve(float amount);

    Engine::Handle<Engine::RigidBody> _rigidbody;
    Engine::Handle<Engine::MeshRenderer> _material;
    // Damage and push stay zero until Init, so an earlier contact does no harm.
    float _damage = 0.0f;
    float _impulseForce = 0.0f;
    float _speed = 5.0f;
    // OnFixedStep moves by this, so the boulder stands still until Init sets it.
    Engine::Vector3 _velocity{0.0f};
    float m_dissolveAmount = 0.0f;
};

}  // namespace Game
