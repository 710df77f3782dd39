/*
 * Holds the consent module's configuration as an asset: popup templates, a tracking description, a
 * tracker reference and a flag. VisitFields ties each stored key to its member, and tracker()
 * turns the loaded reference into the concrete tracker on demand.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Asset.h"
#include "analytics/Runtime/Core/AScriptableTracker.h"

namespace Parvenox::UserConsent {

// A name is enough for the shared_ptr members here; the cast in tracker() needs the full type,
// which the source file includes.
class UserConsentTracker;

// The consent module's configuration asset ("User Consent/Settings").
class UserConsentSettings : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Parvenox.UserConsent.UserConsentSettings";
    static constexpr const char* MODULE_NAME = "User Consent";
    // Load() joins this and ASSET_NAME with a slash, giving "User Consent/Settings".
    static constexpr const char* PATH_IN_RESOURCES = "User Consent";
    static constexpr const char* ASSET_NAME = "Settings";
    static constexpr const char* PATH_IN_PROJECT = "Assets/Resources/User Consent";
    static constexpr const char* DEFAULT_NS_USER_TRACKING_USAGE_DESCRIPTION =
        "This allows the developer and its partners to provide you with a more personalized ad and user experience";

    const Engine::TemplateRef& canvas() const { return m_canvas; }
    const Engine::TemplateRef& legalTermsPopup() const { return m_legalTermsPopup; }
    const Engine::TemplateRef& personalizedAdsPopup() const { return m_personalizedAdsPopup; }
    const std::string& nsUserTrackingUsageDescription() const { return m_nsUserTrackingUsageDescription; }
    // Made on first read when the asset names none.
    std::shared_ptr<UserConsentTracker> tracker();
    bool forceLegalTermsPopup = false;

    // The asset, or null when it is missing.
    static std::shared_ptr<UserConsentSettings> Load();

    template <class V> void VisitFields(V& v) {
        // The base's fields are visited first. The strings below are the serialized keys, so
        // changing one disconnects data stored under the old key.
        Asset::VisitFields(v);
        v.Field("m_canvas", m_canvas);
        v.Field("m_legalTermsPopup", m_legalTermsPopup);
        v.Field("m_personalizedAdsPopup", m_personalizedAdsPopup);
        v.Field("m_nsUserTrackingUsageDescription", m_nsUserTrackingUsageDescription);
        // The key m_tracker fills m_trackerAsset; the member called m_tracker is the resolved
        // cache and is not visited.
        v.Field("m_tracker", m_trackerAsset);
        v.Field("forceLegalTermsPopup", forceLegalTermsPopup);
    }

private:
    Engine::TemplateRef m_canvas;
    Engine::TemplateRef m_legalTermsPopup;
    Engine::TemplateRef m_personalizedAdsPopup;
    std::string m_nsUserTrackingUsageDescription = DEFAULT_NS_USER_TRACKING_USAGE_DESCRIPTION;
    std::shared_ptr<Analytics::AScriptableTracker> m_trackerAsset;
    // Empty until tracker() first runs; from then on a change to m_trackerAsset has no effect.
    std::shared_ptr<UserConsentTracker> m_tracker;
};

}  // namespace Parvenox::UserConsent
