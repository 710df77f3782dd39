/*
 * Advances a body's yaw in each physics step and does nothing without a body.
 */
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsRotator.h"

#include "Engine/Math.h"
#include "Engine/Time.h"

namespace Game::Throwaway {

void PhysicsRotator::OnFixedStep() {
    Engine::RigidBody* body = _rigidbody ? _rigidbody.Get() : nullptr;
    if (!body) return;
    const Engine::Vector3 euler = Engine::QuaternionToEuler(body->Rotation());
    const float yaw = euler.y + _speed * Engine::Time::FixedDeltaTime();
    // Pitch and roll are reset to 0. At 90 degrees per second and a 0.02 s step, yaw 10 becomes
    // 11.8.
    body->MoveRotation(Engine::EulerToQuaternion(Engine::Vector3(0.0f, yaw, 0.0f)));
}

}  // namespace Game::Throwaway
