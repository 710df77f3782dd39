#include "analytics/Runtime/Core/RegisterAnalytics.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"
#include "analytics/Runtime/Core/AnalyticsModuleSettings.h"
#include "analytics/Runtime/Core/Trackers/AnalyticsModuleTracker.h"

namespace Parvenox::Analytics {

void RegisterAnalyticsTypes(Engine::ComponentRegistry& registry) {
    registry.Register<AnalyticsModule>();
    registry.RegisterAsset<AnalyticsModuleSettings>();
    registry.RegisterAsset<AnalyticsModuleTracker>();
    registry.RegisterAsset<NoUserDataScriptableTracker>();
    TrackerAssets::InstallJsonConverter();
}

}  // namespace Parvenox::Analytics
