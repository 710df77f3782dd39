#pragma once
#include <memory>

#include "user-consent/Runtime/Scripts/AConsentArea.h"
#include "user-consent/Runtime/Scripts/AdvertisingIdentifier/AAdvertisingIdentifier.h"

namespace Parvenox::UserConsent {

// The consent module: built from "User Consent/Settings" on first use, once per process.
class UserConsentModule {
public:
    UserConsentModule() = delete;

    // Forces the one-time set-up.
    static void Initialize();
    static LegalTerms& legalTerms();
    static PersonalizedAds& personalizedAds();
    static AAdvertisingIdentifier& advertisingIdentifier();

    // Test seams: the advertising-id client of the next set-up (null: the desktop one), and
    // forgetting the set-up so the next use builds it again.
    static void SetAdvertisingIdClient(std::shared_ptr<IAdvertisingIdClient> client);
    static void Reset();
};

}  // namespace Parvenox::UserConsent
