#pragma once

namespace Engine {

class ComponentRegistry;

// Audio component types, their designer-callable methods and the clip asset type.
void RegisterAudioTypes(ComponentRegistry& registry);

}  // namespace Engine
