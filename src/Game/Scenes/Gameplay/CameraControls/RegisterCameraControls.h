#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

// Camera pan and zoom.
void RegisterCameraControlTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
