#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Engine/Task.h"
#include "analytics/Runtime/Core/AUserData.h"

namespace Parvenox::Analytics {

// One attribution as the attribution adapter hands it on.
class IAttributionData {
public:
    virtual ~IAttributionData() = default;
    virtual std::string Adid() const = 0;
    virtual std::string Network() const = 0;
    virtual std::string Adgroup() const = 0;
    virtual std::string Campaign() const = 0;
    virtual std::string Creative() const = 0;
    virtual std::string ClickLabel() const = 0;
    virtual std::string TrackerName() const = 0;
    virtual std::string TrackerToken() const = 0;
    virtual std::string CostType() const = 0;
    virtual std::optional<double> CostAmount() const = 0;
    virtual std::string CostCurrency() const = 0;
};

// Conversion data in the AppsFlyer style ("Analytics_Conversion_Data", read only).
class AppsFlyerConversionData {
public:
    static constexpr const char* PLAYER_PREFS_KEY = "Analytics_Conversion_Data";

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    bool exists = false;

    static AppsFlyerConversionData Load();
    void Populate(AnalyticsDictionary& dictionary) const;

    template <class V> void VisitFields(V& v) {
        v.Field("m_keys", m_keys);
        v.Field("m_values", m_values);
        v.Field("exists", exists);
    }
};

// The first ("init") and latest ("act") attribution and the wait for the first one.
class InstallParameters final : public UserDataOf<InstallParameters> {
public:
    static constexpr const char* PLAYER_PREFS_KEY = "Analytics_InstallParameters";

    class FromAdjust {
    public:
        std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
        double costAmount = 0.0;
        std::string costCurrency;
        std::string m_suffix;
        bool m_haveCost = false;

        struct NetworkNameSimplifier {
            static constexpr const char* GOOGLE_AD_WORDS = "googleadwords_int";
            static constexpr const char* FACEBOOK_ADS = "Facebook Ads";
            static constexpr const char* SNAPCHAT = "snapchat_int";
            static constexpr const char* TWITTER = "Twitter";
            // The media-source name of an attribution network (exact match), else the name itself.
            static std::string Simplify(const std::string& network);
        };

        void UpdateWithAttributionData(const IAttributionData& attribution);
        void Populate(AnalyticsDictionary& dictionary) const;

        template <class V> void VisitFields(V& v) {
            v.Field("adid", adid);
            v.Field("network", network);
            v.Field("adgroup", adgroup);
            v.Field("campaign", campaign);
            v.Field("creative", creative);
            v.Field("clickLabel", clickLabel);
            v.Field("trackerName", trackerName);
            v.Field("trackerToken", trackerToken);
            v.Field("costType", costType);
            v.Field("costAmount", costAmount);
            v.Field("costCurrency", costCurrency);
            v.Field("m_suffix", m_suffix);
            v.Field("m_haveCost", m_haveCost);
        }
    };

    FromAdjust m_adjustInit;
    FromAdjust m_adjustAct;
    AppsFlyerConversionData m_appsFlyerConversionData;
    bool m_haveBeenReceived = false;

    bool haveBeenReceived() const { return m_haveBeenReceived; }
    bool canBeSent() const { return m_haveBeenReceived || m_canBeSent.Task().IsCompleted(); }
    Engine::Task<void> waitUntilCanBeSent() const { return m_canBeSent.Task(); }

    void Timeout() { m_canBeSent.TrySetResult(); }
    void UpdateWithAttribution(const IAttributionData& attribution);

    void InitializeUserData() override;
    bool IsValid() override { return true; }
    void Populate(AnalyticsDictionary& dictionary) override;
    void OnRestored() override;

    template <class V> void VisitFields(V& v) {
        AUserData::VisitFields(v);
        v.Field("m_adjustInit", m_adjustInit);
        v.Field("m_adjustAct", m_adjustAct);
        v.Field("m_appsFlyerConversionData", m_appsFlyerConversionData);
        v.Field("m_haveBeenReceived", m_haveBeenReceived);
    }

private:
    Engine::TaskCompletionSource<void> m_canBeSent;
};

}  // namespace Parvenox::Analytics
