/*
 * Extends the asset loader's JSON settings with converters for template references and shared
 * tower configurations. InstallTowerAssetConverters works on a copy of the settings and puts it
 * back only if it added something. The configuration converter fetches the loader's settings each
 * time it runs, so fields inside an inline configuration are converted by the same rules.
 */
#include "Game/Scenes/Gameplay/Towers/TowerAssetJson.h"

#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/JsonConverter.h"
#include "Game/Configs/TowerConfig.h"

namespace Game {

namespace {

class TemplateRefConverter : public Engine::JsonConverter<Engine::TemplateRef> {
protected:
    void WriteJson(Engine::JsonValue& out, const Engine::TemplateRef* value) const override {
        if (!value || !value->IsSet()) {
            out = nullptr;
            return;
        }
        out = Engine::JsonValue::object();
        out["$template"] = value->Path();
    }

    Engine::TemplateRef ReadJson(const Engine::JsonValue& token, const Engine::TemplateRef*) const override {
        if (token.is_null()) return {};
        // A token that is not an object is given end() too, so a bare string fails with the same
        // JsonError as an object lacking "$template".
        const auto it = token.is_object() ? token.find("$template") : token.end();
        if (it == token.end() || !it->is_string())
            throw Engine::JsonError(R"(expected a template reference {"$template": "path"})");
        return Engine::TemplateRef(it->get<std::string>());
    }
};

using TowerConfigPtr = std::shared_ptr<TowerConfig>;

class TowerConfigReferenceConverter : public Engine::JsonConverter<TowerConfigPtr> {
protected:
    void WriteJson(Engine::JsonValue& out, const TowerConfigPtr* value) const override {
        if (!value || !*value) {
            out = nullptr;
            return;
        }
        // Writes the configuration itself, not a path; ReadJson takes this form as an inline
        // object.
        out = Engine::Json::ToJson(**value, Engine::Assets::Settings());
    }

    TowerConfigPtr ReadJson(const Engine::JsonValue& token, const TowerConfigPtr*) const override {
        if (token.is_null()) return nullptr;
        const auto it = token.is_object() ? token.find("$asset") : token.end();
        // Without "$asset" the token is read as an inline configuration, and each such read makes
        // a new TowerConfig of its own.
        if (it == token.end()) {
            auto inlineConfig = std::make_shared<TowerConfig>();
            Engine::Json::FromJson(token, *inlineConfig, Engine::Assets::Settings());
            return inlineConfig;
        }
        if (!it->is_string()) throw Engine::JsonError(R"(expected an asset reference {"$asset": "path"})");
        const std::string path = it->get<std::string>();
        auto config = Engine::Assets::Load<TowerConfig>(path);
        // A path that does not load is an error, so a null configuration comes only from a JSON
        // null.
        if (!config) throw Engine::JsonError("tower configuration '" + path + "' does not load");
        return config;
    }
};

}  // namespace

void InstallTowerAssetConverters() {
    Engine::JsonSettings settings = Engine::Assets::Settings();
    bool changed = false;
    // Converters are looked up by the type they handle, so one already present for that type is
    // kept and a second call changes nothing.
    if (!settings.FindConverter(typeid(Engine::TemplateRef))) {
        settings.converters.push_back(std::make_shared<TemplateRefConverter>());
        changed = true;
    }
    if (!settings.FindConverter(typeid(TowerConfigPtr))) {
        settings.converters.push_back(std::make_shared<TowerConfigReferenceConverter>());
        changed = true;
    }
    if (changed) Engine::Assets::SetJsonSettings(std::move(settings));
}

}  // namespace Game
