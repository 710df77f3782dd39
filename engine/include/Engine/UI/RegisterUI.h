#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the UI and input component types.
void RegisterUITypes(ComponentRegistry& registry);

}  // namespace Engine
