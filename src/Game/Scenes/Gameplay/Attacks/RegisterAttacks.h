#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// The special attacks, their projectiles and controller, the attack plates and aiming screens.
void RegisterAttackTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
