#pragma once

namespace Engine {

class ComponentRegistry;

// Animation component types, their designer-callable methods and asset types. Also routes clip
// events to registered methods by name (through the global registry).
void RegisterAnimationTypes(ComponentRegistry& registry);

}  // namespace Engine
