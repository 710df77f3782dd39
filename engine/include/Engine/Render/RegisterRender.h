#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the render components (cameras, renderers, particles, world text) and materials.
void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace Engine
