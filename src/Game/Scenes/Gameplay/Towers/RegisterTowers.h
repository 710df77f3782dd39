#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Tower components, and the asset converters tower configurations need.
void RegisterTowerTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
