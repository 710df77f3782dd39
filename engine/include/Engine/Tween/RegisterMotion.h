#pragma once

namespace Engine {

class ComponentRegistry;

// Animation and audio component types, their designer-callable methods and asset types.
// Also routes clip events to registered methods by name (through the global registry).
void RegisterMotionTypes(ComponentRegistry& registry);

}  // namespace Engine
