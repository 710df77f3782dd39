/*
 * Declares the single call that registers the debug menu's types.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace UDM {

void RegisterDebugMenuTypes(Engine::ComponentRegistry& registry);

}  // namespace UDM
