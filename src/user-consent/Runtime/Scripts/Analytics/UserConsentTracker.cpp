/*
 * Supplies the consent values attached to analytics events and sends the personalised-ads popup's
 * two events to Amplitude. Both event methods refill the same inherited eventData dictionary, so
 * each clears it before adding its own keys.
 */
#include "user-consent/Runtime/Scripts/Analytics/UserConsentTracker.h"

#include "user-consent/Runtime/Scripts/UserConsentModule.h"

namespace Parvenox::UserConsent {

void UserConsentUserData::Populate(Analytics::AnalyticsDictionary& dictionary) {
    dictionary.Add("ads_personalized", UserConsentModule::personalizedAds().consent());
    // True when tracking is allowed: the value the analytics peers read under this key.
    dictionary.Add("isLAT", UserConsentModule::advertisingIdentifier().isTrackingAllowed());
}

void UserConsentTracker::OnAdsPersonalizationPopupShown() {
    // The dictionary outlives the call: without the clear, the button of an earlier click would
    // travel with this shown event.
    eventData.Clear();
    eventData.Add("name", "personalized_ads");
    eventData.Add("screen_stage", 0);
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_SHOWN, &eventData, Analytics::ETrackingEndpoint::AMPLITUDE);
}

void UserConsentTracker::OnAdsPersonalizationButtonPressed(const std::string& button) {
    eventData.Clear();
    eventData.Add("name", "personalized_ads");
    eventData.Add("screen_stage", 0);
    eventData.Add("button", button);
    TrackEvent(AnalyticsEvents_UserConsent::POPUP_SCREEN_CLICKED, &eventData, Analytics::ETrackingEndpoint::AMPLITUDE);
}

}  // namespace Parvenox::UserConsent
