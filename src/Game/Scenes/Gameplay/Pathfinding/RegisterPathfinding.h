#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// The path graph, route tables and kinematic path agents.
void RegisterPathfindingTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
