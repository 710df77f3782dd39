#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Rotating and moving platforms and their designer-callable steps.
void RegisterPlatformTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
