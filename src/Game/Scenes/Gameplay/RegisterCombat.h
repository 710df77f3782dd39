#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Health, bases, kill zones, money, enemies, waves and spawners.
void RegisterCombatTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
