#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// The heads-up display, result screens, settings and interface visuals.
void RegisterHudTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
