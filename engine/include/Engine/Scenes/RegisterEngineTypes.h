#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the engine's component types and methods (safe to call more than once).
void RegisterEngineTypes(ComponentRegistry& registry);
void RegisterEngineTypes();  // into ComponentRegistry::Global()

// The scenes module's own part.
void RegisterSceneTypes(ComponentRegistry& registry);

}  // namespace Engine
