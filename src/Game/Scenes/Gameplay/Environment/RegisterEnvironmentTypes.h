#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Level blocks, the progress saver and the damage feedback visuals.
void RegisterEnvironmentTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
