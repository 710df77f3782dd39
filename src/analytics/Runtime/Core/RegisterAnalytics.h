#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Parvenox::Analytics {

// The analytics module's component, settings and tracker asset types.
void RegisterAnalyticsTypes(Engine::ComponentRegistry& registry);

}  // namespace Parvenox::Analytics
