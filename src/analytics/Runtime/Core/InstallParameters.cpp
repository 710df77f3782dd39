/*
 * Keeps the install attribution and writes it into user data dictionaries. UpdateWithAttribution
 * stores the first Adjust attribution in m_adjustInit and the latest in m_adjustAct, ends the wait
 * for it and saves. Populate then writes both sets, followed by either the stored AppsFlyer data
 * or substitutes for it made from the first attribution.
 */
#include "analytics/Runtime/Core/InstallParameters.h"

#include <cctype>
#include <map>

#include "Engine/Storage/KeyValueStore.h"
#include "analytics/Runtime/Core/AnalyticsDebug.h"
#include "analytics/Runtime/Core/AnalyticsModuleConstants.h"

namespace Parvenox::Analytics {

// `exists` means that some text was stored, not that it could be read. Unreadable text leaves both
// lists empty but `exists` true, so InstallParameters::Populate adds neither AppsFlyer values nor
// the Adjust substitutes.
AppsFlyerConversionData AppsFlyerConversionData::Load() {
    AppsFlyerConversionData data;
    const std::string text = Engine::KeyValueStore::Default().GetString(PLAYER_PREFS_KEY, "");
    data.exists = !IsBlank(text);
    if (data.exists) {
        try {
            Engine::Json::Read(text, data);
        } catch (const std::exception& e) {
            AnalyticsDebug::LogError(std::string("Conversion data is unreadable: ") + e.what());
            data.m_keys.clear();
            data.m_values.clear();
        }
        // Set again because reading into `data` may have changed it.
        data.exists = true;
    }
    return data;
}

// Keys and values pair up by index, so lists of unequal length add nothing. The stored null marker
// becomes a missing value again.
void AppsFlyerConversionData::Populate(AnalyticsDictionary& dictionary) const {
    if (m_keys.size() != m_values.size()) return;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_values[i] == STRING_NULL_VALUE) dictionary.Add(m_keys[i], std::monostate{});
        else dictionary.Add(m_keys[i], m_values[i]);
    }
}

std::string InstallParameters::FromAdjust::NetworkNameSimplifier::Simplify(const std::string& network) {
    static const std::map<std::string, const char*> kMap = {
        {"Google Ads ACI", GOOGLE_AD_WORDS},       {"Google Ads ACE", GOOGLE_AD_WORDS},
        {"Google Ads Pre-registration", GOOGLE_AD_WORDS}, {"Google Ads Shopping", GOOGLE_AD_WORDS},
        {"Google Ads Search", GOOGLE_AD_WORDS},    {"Google Ads Display", GOOGLE_AD_WORDS},
        {"Google Ads Video", GOOGLE_AD_WORDS},     {"Facebook Installs", FACEBOOK_ADS},
        {"Off-Facebook Installs", FACEBOOK_ADS},   {"Instagram Installs", FACEBOOK_ADS},
        {"Facebook Messenger Installs", FACEBOOK_ADS}, {"Snapchat Audience Network", SNAPCHAT},
        {"Snapchat Installs", SNAPCHAT},           {"Twitter Installs", TWITTER},
        {"Twitter Audience Platform", TWITTER},
    };
    // Only an exact match counts, including case; any other name is returned unchanged.
    const auto it = kMap.find(network);
    return it == kMap.end() ? network : std::string(it->second);
}

void InstallParameters::FromAdjust::UpdateWithAttributionData(const IAttributionData& a) {
    adid = a.Adid();
    network = a.Network();
    adgroup = a.Adgroup();
    campaign = a.Campaign();
    creative = a.Creative();
    clickLabel = a.ClickLabel();
    trackerName = a.TrackerName();
    trackerToken = a.TrackerToken();
    const std::optional<double> cost = a.CostAmount();
    // Kept apart from the amount, so a cost of 0.0 is still written by Populate while an absent
    // one, also stored as 0.0, is left out.
    m_haveCost = cost.has_value();
    costType = a.CostType();
    costCurrency = a.CostCurrency();
    costAmount = cost.value_or(0.0);
}

void InstallParameters::FromAdjust::Populate(AnalyticsDictionary& d) const {
    // The suffix keeps the two sets apart: "adjust_network_init" and "adjust_network_act".
    auto key = [this](const char* name) { return std::string("adjust_") + name + "_" + m_suffix; };
    d.Add(key("adid"), adid);
    d.Add(key("network"), network);
    d.Add(key("adgroup"), adgroup);
    d.Add(key("campaign"), campaign);
    d.Add(key("creative"), creative);
    d.Add(key("clickLabel"), clickLabel);
    d.Add(key("trackerName"), trackerName);
    d.Add(key("trackerToken"), trackerToken);
    if (m_haveCost) {
        d.Add(key("costType"), costType);
        d.Add(key("costAmount"), costAmount);
        d.Add(key("costCurrency"), costCurrency);
    }
}

// The suffixes are set after the reset, since assigning a new FromAdjust replaces them as well.
void InstallParameters::InitializeUserData() {
    m_adjustInit = FromAdjust();
    m_adjustInit.m_suffix = "init";
    m_adjustAct = FromAdjust();
    m_adjustAct.m_suffix = "act";
    m_appsFlyerConversionData = AppsFlyerConversionData::Load();
}

// An attribution restored from storage ends the wait at once, so a later start doesn't need a new
// callback.
void InstallParameters::OnRestored() {
    if (m_haveBeenReceived) m_canBeSent.TrySetResult();
}

// The first call fills both sets, later ones only m_adjustAct: network X followed by Y leaves X in
// init and Y in act.
void InstallParameters::UpdateWithAttribution(const IAttributionData& attribution) {
    if (!m_haveBeenReceived) {
        m_adjustInit.UpdateWithAttributionData(attribution);
        m_haveBeenReceived = true;
        m_canBeSent.TrySetResult();
    }
    m_adjustAct.UpdateWithAttributionData(attribution);
    Save();
}

void InstallParameters::Populate(AnalyticsDictionary& d) {
    // Until an attribution arrives, stored AppsFlyer data is held back too.
    if (!m_haveBeenReceived) return;
    m_adjustInit.Populate(d);
    m_adjustAct.Populate(d);
    if (m_appsFlyerConversionData.exists) {
        m_appsFlyerConversionData.Populate(d);
    } else {
        // Taken from the first attribution, so these values stay the same when a later one
        // arrives. Only media_source is simplified; "Twitter Installs" stays as it is under
        // adjust_network_init. The ad group fills both af_siteid and adset.
        d.Add("media_source", FromAdjust::NetworkNameSimplifier::Simplify(m_adjustInit.network));
        d.Add("campaign", m_adjustInit.campaign);
        d.Add("af_siteid", m_adjustInit.adgroup);
        d.Add("adset", m_adjustInit.adgroup);
        d.Add("af_ad", m_adjustInit.creative);
    }
}

}  // namespace Parvenox::Analytics
