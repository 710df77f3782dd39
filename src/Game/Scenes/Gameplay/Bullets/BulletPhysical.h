#pragma once
#include <string_view>

#include "Engine/Physics/RigidBody.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A chainsaw blade on a rigid body: slides over the ground at a constant velocity and hits
// whatever it collides with. Its lifetime comes from the template (e.g. AutoDestroy).
class BulletPhysical : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletPhysical";
    static constexpr std::string_view kSurfaceTag = "ChainsawSurface";

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override { _velocity = Engine::Vector3(0.0f); }

    const Engine::Vector3& Velocity() const { return _velocity; }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("_rigidbody", _rigidbody);
        v.Field("_particles", _particles);
    }

protected:
    void OnFixedStep() override;
    void OnContactBegin(const Engine::Collision& collision) override;
    void OnTriggerEnd(Engine::Collider& other) override;

private:
    Engine::Handle<Engine::RigidBody> _rigidbody;
    Engine::Handle<Engine::SceneObject> _particles;
    Engine::Vector3 _velocity{0.0f};
};

}  // namespace Game
