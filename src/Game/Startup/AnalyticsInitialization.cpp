/*
 * A detached coroutine waits, asks for tracking authorization and only then initializes analytics,
 * so the module starts after the answer is in.
 */
#include "Game/Startup/AnalyticsInitialization.h"

#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "analytics/Runtime/Core/AnalyticsModule.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace Game {

void AnalyticsInitialization::OnStart() { Run().Forget(); }

Engine::Task<void> AnalyticsInitialization::Run() {
    // Taken before the first wait, because the object may be destroyed while the coroutine is
    // suspended; the handle is tested at the end.
    Engine::Handle<Engine::SceneObject> self(Owner());
    Engine::Log::Message("[AnalyticsInitialization] Initializing...");
    co_await Engine::Tasks::Delay(kStartDelaySeconds);
    co_await Parvenox::UserConsent::UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
    const bool initialized = co_await Parvenox::Analytics::AnalyticsModule::Initialize();
    if (initialized) Engine::Log::Message("[AnalyticsInitialization] Initialization finished.");
    else Engine::Log::Error("[AnalyticsInitialization] Initialization failed.");
    if (self) Engine::Destroy(self.Get());
}

}  // namespace Game
