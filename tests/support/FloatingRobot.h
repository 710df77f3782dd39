/*
 * Creates a simple robot in code for tests that need a target with physics and health but no
 * template. The returned struct gives direct access to the parts a test usually checks or changes.
 */
#pragma once
#include "Engine/Math.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace TestSupport {

// Borrowed pointers: the scene object owns its components, so all three dangle once it is
// destroyed.
struct FloatingRobot {
    Engine::SceneObject* object = nullptr;
    Game::Health* health = nullptr;
    Engine::RigidBody* body = nullptr;
};

// A capsule robot floating without gravity (feet at `position`) with health, a path agent and
// optionally Enemy.
inline FloatingRobot MakeFloatingRobot(const Engine::Vector3& position, float hitPoints, bool enemy = true) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Robot");
    object->GetTransform().SetPosition(position);
    auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.2f;
    // Half of the 1.2 height, so the capsule spans 0 to 1.2 above the object's position and its
    // feet sit exactly there.
    capsule->center = Engine::Vector3(0.0f, 0.6f, 0.0f);
    auto* body = object->AddComponent<Engine::RigidBody>();
    body->SetUseGravity(false);
    // Keeps the capsule upright when something pushes it; it can still be moved.
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    auto* health = object->AddComponent<Game::Health>();
    health->SetMaxHealth(hitPoints);
    object->AddComponent<Game::PhysicsPathfindingSoldier>()->SetRigidbody(body);
    if (enemy) object->AddComponent<Game::Enemy>();
    return FloatingRobot{object, health, body};
}

}  // namespace TestSupport
