#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Registers the scene-switching components, level scene components and configuration assets.
void RegisterSceneGameTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
