#pragma once
#include <string_view>

#include "Engine/Physics/RigidBody.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A straight shot on a rigid body: hits the first collider its trigger touches and goes.
class BulletSniper : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletSniper";

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override;

    const Engine::Vector3& Velocity() const { return _velocity; }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("_rigidbody", _rigidbody);
    }

protected:
    void OnFixedStep() override;
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Handle<Engine::RigidBody> _rigidbody;
    Engine::Vector3 _velocity{0.0f};
    bool m_spent = false;
};

}  // namespace Game
