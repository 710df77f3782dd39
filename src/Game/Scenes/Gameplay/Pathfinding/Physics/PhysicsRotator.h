#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Physics/RigidBody.h"

namespace Game::Throwaway {

// Turns a body about the vertical axis at a steady rate, keeping it level.
class PhysicsRotator : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PhysicsRotator";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_rigidbody", _rigidbody);
        v.Field("_speed", _speed);
    }

    void SetRigidbody(Engine::RigidBody* body) { _rigidbody = Engine::Handle<Engine::RigidBody>(body); }
    // Degrees per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnFixedStep() override;

private:
    Engine::Handle<Engine::RigidBody> _rigidbody;
    float _speed = 0.0f;
};

}  // namespace Game::Throwaway
