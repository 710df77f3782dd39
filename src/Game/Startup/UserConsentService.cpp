#include "Game/Startup/UserConsentService.h"

#include <fmt/format.h>

#include "Engine/Log.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace Game {

using Parvenox::UserConsent::UserConsentModule;

UserConsentService::UserConsentService() {
    UserConsentModule::Initialize();
    ShowLegalPopupAndRequestTrackingAuthorization().Forget();
}

Engine::Task<void> UserConsentService::ShowLegalPopupAndRequestTrackingAuthorization() {
    co_await UserConsentModule::legalTerms().ShowPopupAsync();
    co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
    Engine::Log::Message(fmt::format("UserConsent: isTrackingAllowed: {}",
                                     UserConsentModule::advertisingIdentifier().isTrackingAllowed() ? "True" : "False"));
}

}  // namespace Game
