#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// The debug aids and the path graph's editor aids.
void RegisterDebugTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
