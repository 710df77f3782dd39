#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the rigid body and the colliders.
void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace Engine
