/*
 * Checks the module's settings and turns asset references in them into tracker objects.
 * InstallJsonConverter registers a converter with the asset system; when the settings are read,
 * the converter calls TrackerAssets::Load for each reference, and that creates the tracker through
 * the component registry. The converter must be installed before the settings asset is loaded.
 */
#include "analytics/Runtime/Core/AnalyticsModuleSettings.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/JsonConverter.h"

namespace Parvenox::Analytics {
namespace {

using TrackerPtr = std::shared_ptr<AScriptableTracker>;

class TrackerReferenceConverter : public Engine::JsonConverter<TrackerPtr> {
protected:
    void WriteJson(Engine::JsonValue& out, const TrackerPtr* value) const override {
        if (!value || !*value) {
            out = nullptr;
            return;
        }
        out = Engine::JsonValue::object();
        out["$asset"] = (*value)->Name();
    }
    TrackerPtr ReadJson(const Engine::JsonValue& token, const TrackerPtr*) const override {
        if (token.is_null()) return nullptr;
        // Anything but an object gives end(), so the one test below also covers a plain string or
        // number.
        const auto it = token.is_object() ? token.find("$asset") : token.end();
        if (it == token.end() || !it->is_string())
            throw Engine::JsonError(R"(expected an asset reference {"$asset": "path"})");
        auto tracker = TrackerAssets::Load(it->get<std::string>());
        // A named tracker that doesn't load fails the read, whereas an explicit null is accepted
        // as an empty reference.
        if (!tracker) throw Engine::JsonError("tracker '" + it->get<std::string>() + "' does not load");
        return tracker;
    }
};

}  // namespace

// Replaces the content of `errors` rather than adding to it. A key is checked only while its
// service is enabled.
bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) {
    m_errors.clear();
    if (isAmplitudeEnabled() && IsBlank(amplitudeApiKey)) m_errors.push_back("Invalid Amplitude key");
    if (isAdjustEnabled() && IsBlank(adjustAndroidAppToken)) m_errors.push_back("Adjust app token cannot be empty");
    errors = m_errors;
    return m_errors.empty();
}

// The path "Analytics/AnalyticsModuleTracker" becomes
// <root>/resources/Analytics/AnalyticsModuleTracker.asset.json. The file is parsed here just for
// its "$type"; the registry then loads the asset by type and path.
std::shared_ptr<AScriptableTracker> TrackerAssets::Load(std::string_view path) {
    const std::string file = Engine::Assets::Root() + "/resources/" + std::string(path) + ".asset.json";
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Error("Tracker asset '" + std::string(path) + "' is missing");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string type;
    try {
        const Engine::JsonValue json = Engine::Json::Parse(text.str());
        if (json.is_object() && json.contains("$type") && json["$type"].is_string()) type = json["$type"].get<std::string>();
    } catch (const std::exception& e) {
        Engine::Log::Error(file + ": " + e.what());
        return nullptr;
    }
    // The cast gives null for a registered type that isn't a tracker, as well as for a failed
    // load.
    auto tracker = std::dynamic_pointer_cast<AScriptableTracker>(Engine::ComponentRegistry::Global().LoadAsset(type, path));
    if (!tracker) Engine::Log::Error(file + ": '" + type + "' is not a tracker type");
    return tracker;
}

void TrackerAssets::InstallJsonConverter() {
    Engine::JsonSettings settings = Engine::Assets::Settings();
    // Makes repeated calls harmless: a second converter for the same type is never added.
    if (settings.FindConverter(typeid(TrackerPtr))) return;
    settings.converters.push_back(std::make_shared<TrackerReferenceConverter>());
    Engine::Assets::SetJsonSettings(std::move(settings));
}

}  // namespace Parvenox::Analytics
