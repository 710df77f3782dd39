/*
 * Declares the call that adds the safe-area components to a component registry.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Parvenox::SafeArea {

void RegisterSafeAreaTypes(Engine::ComponentRegistry& registry);

}  // namespace Parvenox::SafeArea
