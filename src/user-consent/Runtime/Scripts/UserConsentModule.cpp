/*
 * Builds the consent topics and the advertising-id provider on first use and keeps them in one
 * function-local static. The public accessors go through Module(), which returns the same objects
 * until Reset() drops them. The client given to SetAdvertisingIdClient is read only during a
 * build, so it has to be set before first use or be followed by Reset().
 */
#include "user-consent/Runtime/Scripts/UserConsentModule.h"

#include <optional>

#include "Engine/Log.h"
#include "user-consent/Runtime/Scripts/UserConsentSettings.h"

namespace Parvenox::UserConsent {
namespace {

struct ModuleState {
    std::shared_ptr<UserConsentSettings> settings;
    std::unique_ptr<LegalTerms> legalTerms;
    std::unique_ptr<PersonalizedAds> personalizedAds;
    std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier;
};

// Kept apart from the module state, so Reset() leaves the chosen client in place for the next
// build.
std::shared_ptr<IAdvertisingIdClient>& NextClient() {
    static std::shared_ptr<IAdvertisingIdClient> client;
    return client;
}

std::optional<ModuleState>& State() {
    static std::optional<ModuleState> state;
    return state;
}

ModuleState& Module() {
    auto& state = State();
    if (!state) {
        // Filled as a local and moved in at the end, so an exception on the way leaves the state
        // empty and the next call tries again.
        ModuleState built;
        built.settings = UserConsentSettings::Load();
        // Without the asset the topics still answer from the store with their defaults;
        // only showing a popup fails.
        if (!built.settings)
            Engine::Log::Error(std::string("User consent settings '") + UserConsentSettings::PATH_IN_RESOURCES + "/" +
                               UserConsentSettings::ASSET_NAME + "' are missing; default consents are used");
        const Engine::TemplateRef none;
        built.legalTerms = std::make_unique<LegalTerms>(built.settings,
                                                        built.settings ? built.settings->legalTermsPopup() : none);
        built.personalizedAds = std::make_unique<PersonalizedAds>(
            built.settings, built.settings ? built.settings->personalizedAdsPopup() : none);
        built.advertisingIdentifier = std::make_unique<GAID>(NextClient());
        state = std::move(built);
    }
    return *state;
}

}  // namespace

void UserConsentModule::Initialize() { Module(); }
// The returned reference dies with the state and must not be kept across Reset().
LegalTerms& UserConsentModule::legalTerms() { return *Module().legalTerms; }
PersonalizedAds& UserConsentModule::personalizedAds() { return *Module().personalizedAds; }
AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier() { return *Module().advertisingIdentifier; }

void UserConsentModule::SetAdvertisingIdClient(std::shared_ptr<IAdvertisingIdClient> client) {
    NextClient() = std::move(client);
}

void UserConsentModule::Reset() { State().reset(); }

}  // namespace Parvenox::UserConsent
