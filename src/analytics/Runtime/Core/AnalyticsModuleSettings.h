/*
 * Holds the values that choose and configure the analytics services, together with the loader for
 * the trackers they list. VisitFields ties each public field to its name in the asset, and the
 * is...Enabled methods tell AnalyticsModule which adapters to build. TrackerAssets resolves the
 * entries of `trackers`, for which its converter has to be in place before the settings are read.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Asset.h"
#include "Engine/Serialization/Assets.h"
#include "analytics/Runtime/Core/AScriptableTracker.h"

namespace Parvenox::Analytics {

enum class EnvironmentType { Development = 0, Production = 1 };
enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Assert = 5, Suppress = 6 };

// The analytics module's configuration asset ("Analytics/Settings"). Trackers are listed as
// asset references: {"$asset": "Analytics/AnalyticsModuleTracker"}.
class AnalyticsModuleSettings : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Parvenox.Analytics.AnalyticsModuleSettings";
    // Passed to Engine::Assets::Load by AnalyticsModule; without an asset there the start fails.
    static constexpr const char* SETTINGS_RESOURCE_PATH = "Analytics/Settings";

    float maxSessionPauseTime = 300.0f;
    bool enableAmplitudeAndroid = true;
    bool enableAmplitudeIos = true;
    // IsValid rejects a blank key while Amplitude is enabled.
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true, trackCity = true, trackIPAddress = true, trackIDFV = true, trackIDFA = true,
         trackCountry = true;
    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;
    bool enableAdjustAndroid = true;
    bool enableAdjustIos = true;
    std::string adjustIosAppToken;
    // The token adjustAppToken() returns, and the one IsValid requires while Adjust is enabled.
    std::string adjustAndroidAppToken;
    EnvironmentType adjustEnvironment = EnvironmentType::Development;
    LogLevel adjustLogLevel = LogLevel::Verbose;
    float maxWaitForInstallParameters = 10.0f;
    float simulateDelayForInstallParameters = 0.0f;
    // Entries may be null, and AnalyticsModule skips those. The order counts: it decides between
    // trackers of equal execution order and picks the AnalyticsModuleTracker if several are
    // listed.
    std::vector<std::shared_ptr<AScriptableTracker>> trackers;

    // These three answer from the Android switches; the iOS ones don't affect the result.
    bool isAmplitudeEnabled() const { return enableAmplitudeAndroid; }
    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    bool isAdjustEnabled() const { return enableAdjustAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }
    bool IsValid(std::vector<std::string>& errors);

    // The strings are the names used in the asset, so renaming one cuts it off from existing
    // assets. A new field needs a line here too, or it keeps its default whatever the asset says.
    // The base class's fields are visited first.
    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("maxSessionPauseTime", maxSessionPauseTime);
        v.Field("enableAmplitudeAndroid", enableAmplitudeAndroid);
        v.Field("enableAmplitudeIos", enableAmplitudeIos);
        v.Field("amplitudeApiKey", amplitudeApiKey);
        v.Field("enableAmplitudeLogs", enableAmplitudeLogs);
        v.Field("trackCarrier", trackCarrier);
        v.Field("trackAdvertisingId", trackAdvertisingId);
        v.Field("trackCity", trackCity);
        v.Field("trackIPAddress", trackIPAddress);
        v.Field("trackIDFV", trackIDFV);
        v.Field("trackIDFA", trackIDFA);
        v.Field("trackCountry", trackCountry);
        v.Field("enableFirebaseAndroid", enableFirebaseAndroid);
        v.Field("enableFirebaseIOS", enableFirebaseIOS);
        v.Field("enableAdjustAndroid", enableAdjustAndroid);
        v.Field("enableAdjustIos", enableAdjustIos);
        v.Field("adjustIosAppToken", adjustIosAppToken);
        v.Field("adjustAndroidAppToken", adjustAndroidAppToken);
        v.Field("adjustEnvironment", adjustEnvironment);
        v.Field("adjustLogLevel", adjustLogLevel);
        v.Field("maxWaitForInstallParameters", maxWaitForInstallParameters);
        v.Field("simulateDelayForInstallParameters", simulateDelayForInstallParameters);
        v.Field("trackers", trackers);
    }

private:
    // Working list of IsValid, cleared at the start of each call and copied to the caller; it
    // isn't visited, so it isn't part of the asset.
    std::vector<std::string> m_errors;
};

// Tracker assets by "$type" (any registered asset type derived from AScriptableTracker).
class TrackerAssets {
public:
    // The tracker asset at `path`; null (logged) when it is missing or not a tracker.
    static std::shared_ptr<AScriptableTracker> Load(std::string_view path);
    // Lets configuration assets read {"$asset": path} into tracker references.
    static void InstallJsonConverter();
};

}  // namespace Parvenox::Analytics
