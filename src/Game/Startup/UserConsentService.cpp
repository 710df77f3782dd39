/*
 * Counts open consent popups through the module's open and close events, and starts the consent
 * flow on construction. The counter is shared by both watched topics: with two popups open it is
 * 2, and closing one leaves 1, which still reads as showing.
 */
#include "Game/Startup/UserConsentService.h"

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Modules/ServiceLocator/Services.h"
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace Game {

using Parvenox::UserConsent::UserConsentModule;

UserConsentService::UserConsentService() {
    UserConsentModule::Initialize();
    // Every popup raises its close, also after a failure, so the count comes back to 0.
    auto watch = [this](Parvenox::UserConsent::AConsentArea& topic) {
        // The callbacks change a member through `this`, so the subscriptions are kept in the
        // service itself.
        m_subscriptions.push_back(topic.onOpen.Subscribe([this] { ++m_popupsShown; }));
        m_subscriptions.push_back(topic.onClose.Subscribe([this] { --m_popupsShown; }));
    };
    watch(UserConsentModule::legalTerms());
    watch(UserConsentModule::personalizedAds());
    // Started after both watches, so that the opening of the legal popup is counted.
    ShowLegalPopupAndRequestTrackingAuthorization().Forget();
}

bool UserConsentService::AnyPopupShown() {
    const auto* service = Services::Get<UserConsentService>();
    return service && service->IsShowingPopup();
}

Engine::Task<void> UserConsentService::ShowLegalPopupAndRequestTrackingAuthorization() {
    co_await UserConsentModule::legalTerms().ShowPopupAsync();
    co_await UserConsentModule::advertisingIdentifier().RequestTrackingAuthorizationAsync();
    Engine::Log::Message(fmt::format("UserConsent: isTrackingAllowed: {}",
                                     UserConsentModule::advertisingIdentifier().isTrackingAllowed() ? "True" : "False"));
}

}  // namespace Game
