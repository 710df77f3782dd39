#pragma once
#include <string>
#include <string_view>

#include "analytics/Runtime/Core/AScriptableTracker.h"

namespace Parvenox::UserConsent {

struct AnalyticsEvents_UserConsent {
    static constexpr const char* POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
    static constexpr const char* POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
};

// Adds the personalised-ads choice and the tracking permission to every analytics event.
class UserConsentUserData final : public Analytics::UserDataOf<UserConsentUserData> {
public:
    void InitializeUserData() override {}
    bool IsValid() override { return true; }
    void Populate(Analytics::AnalyticsDictionary& dictionary) override;
};

// The consent module's analytics tracker: the personalised-ads popup's shown and clicked events.
class UserConsentTracker final : public Analytics::AScriptableTrackerOf<UserConsentUserData> {
public:
    static constexpr std::string_view kTypeName = "Parvenox.UserConsent.UserConsentTracker";

    std::string playerPrefsKey() const override { return "UserConsent_Analytics_UserData"; }
    void Initialize() override {}
    std::string_view TrackerName() const override { return "UserConsentTracker"; }

    void OnAdsPersonalizationPopupShown();
    // `button`: "deny", "accept" or "cancel".
    void OnAdsPersonalizationButtonPressed(const std::string& button);

    template <class V> void VisitFields(V& v) { Asset::VisitFields(v); }
};

}  // namespace Parvenox::UserConsent
