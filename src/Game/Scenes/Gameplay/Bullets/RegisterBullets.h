#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Bullets, their utility components, hit effects and status effects.
void RegisterBulletTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
