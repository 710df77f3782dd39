/*
 * Registers the rigid body and the three collider types with the caller's ComponentRegistry; a
 * further physics component type needs its own line here.
 */
#include "Engine/Physics/RegisterPhysics.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(ComponentRegistry& registry) {
    registry.Register<RigidBody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
}

}  // namespace Engine
