/*
 * Declares the tutorial's registration call, with the registry only forward declared.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Game {

void RegisterTutorialTypes(Engine::ComponentRegistry& registry);

}  // namespace Game
