#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// World tap markers, the input controller, the desktop hand and the debug-keys holder.
void RegisterTouchInputTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
