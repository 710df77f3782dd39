#pragma once

namespace Engine { class ComponentRegistry; }

namespace Game {
// The level set-up pieces that aren't part of a larger module.
void RegisterGameplayTypes(Engine::ComponentRegistry& registry);
}  // namespace Game
