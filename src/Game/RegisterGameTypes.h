#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Registers the engine's and the game's component types, methods and asset types (safe to call more than once).
void RegisterGameTypes(Engine::ComponentRegistry& registry);
void RegisterGameTypes();  // into Engine::ComponentRegistry::Global()

}  // namespace Game
