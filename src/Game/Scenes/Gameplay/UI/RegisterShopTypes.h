#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// The build sites, the tower shop, the information screen and the attack panel.
void RegisterShopTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
