/*
 * Makes the consent assets and popup components known to the registry by type, and binds the
 * popups' handlers to text names.
 */
#include "user-consent/Runtime/Scripts/RegisterUserConsent.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "user-consent/Runtime/Scripts/Analytics/UserConsentTracker.h"
#include "user-consent/Runtime/Scripts/UserConsentSettings.h"
#include "user-consent/Samples/Scripts/ConsentPopups.h"

namespace Parvenox::UserConsent {

void RegisterUserConsentTypes(Engine::ComponentRegistry& registry) {
    registry.RegisterAsset<UserConsentSettings>();
    registry.RegisterAsset<UserConsentTracker>();
    registry.Register<LegalTermsPopup>();
    // The handler is registered under the string, not the C++ symbol, so a renamed method has to
    // keep its string for existing references to resolve.
    registry.Method<LegalTermsPopup>("OnAcceptButtonPressed", &LegalTermsPopup::OnAcceptButtonPressed);
    registry.Method<LegalTermsPopup>("OnAnimationEnded", &LegalTermsPopup::OnAnimationEnded);
    registry.Register<PersonalizedAdsPopup>();
    // OnButtonPressed takes an argument and is not bound; these three argument-free handlers each
    // fix the answer passed to it.
    registry.Method<PersonalizedAdsPopup>("OnAcceptButtonPressed", &PersonalizedAdsPopup::OnAcceptButtonPressed);
    registry.Method<PersonalizedAdsPopup>("OnDenyButtonPressed", &PersonalizedAdsPopup::OnDenyButtonPressed);
    registry.Method<PersonalizedAdsPopup>("OnCancelButtonPressed", &PersonalizedAdsPopup::OnCancelButtonPressed);
    registry.Method<PersonalizedAdsPopup>("OnAnimationEnded", &PersonalizedAdsPopup::OnAnimationEnded);
}

}  // namespace Parvenox::UserConsent
