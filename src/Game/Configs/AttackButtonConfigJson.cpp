/*
 * Converts attack configurations between JSON and shared pointers to the base class without losing
 * their concrete kind. On reading, a type name, taken from the entry itself or looked up for a
 * referenced asset, selects the class to build. On writing, the object's dynamic type selects the
 * name and the fields. Malformed entries end in Engine::JsonError, while a JSON null and a null
 * pointer stand for each other.
 */
#include "Game/Configs/AttackButtonConfigJson.h"

#include <memory>
#include <string>

#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/JsonConverter.h"
#include "Engine/Serialization/TypeName.h"
#include "Game/Configs/AttackButtonConfig.h"

namespace Game {

namespace {

using AttackButtonConfigPtr = std::shared_ptr<AttackButtonConfig>;
// The codec adds the field's name to the message.
[[noreturn]] void Fail(const std::string& problem) { throw Engine::JsonError(problem); }

template <class T>
AttackButtonConfigPtr ReadInline(const Engine::JsonValue& token) {
    // The object is built as T, so FromJson fills the fields of that kind and the virtual
    // CheckData() runs its checks. An exception from either drops the half-read object.
    auto config = std::make_shared<T>();
    Engine::Json::FromJson(token, *config, Engine::Assets::Settings());
    config->CheckData();
    return config;
}

template <class T>
AttackButtonConfigPtr LoadAsset(const std::string& path) {
    auto config = Engine::Assets::Load<T>(path);
    // A failed load has to throw, or it would look like the null that ReadJson() returns for a
    // JSON null.
    if (!config) Fail("attack configuration '" + path + "' does not load");
    return config;
}

// Calls `read.template operator()<Kind>()` for the kind named by `typeName`.
template <class F>
AttackButtonConfigPtr ByKind(const std::string& typeName, F&& read) {
    // Names are compared whole, so the order of the tests doesn't matter here, unlike in
    // WithKind(). A new kind needs a branch in both.
    if (typeName == Engine::TypeName<BoulderAttackButtonConfig>()) return read.template operator()<BoulderAttackButtonConfig>();
    if (typeName == Engine::TypeName<LaserAttackButtonConfig>()) return read.template operator()<LaserAttackButtonConfig>();
    if (typeName == Engine::TypeName<RocketsAttackButtonConfig>()) return read.template operator()<RocketsAttackButtonConfig>();
    if (typeName == Engine::TypeName<AttackButtonConfig>()) return read.template operator()<AttackButtonConfig>();
    Fail("unknown attack configuration kind '" + typeName + "'");
}

class AttackButtonConfigConverter : public Engine::JsonConverter<AttackButtonConfigPtr> {
protected:
    void WriteJson(Engine::JsonValue& out, const AttackButtonConfigPtr* value) const override {
        if (!value || !*value) {
            out = nullptr;
            return;
        }
        out = Engine::JsonValue::object();
        WithKind(**value, [&]<class T>(const T& config) {
            out["$type"] = std::string(Engine::TypeName<T>());
            // update() merges the fields into the object that already holds "$type"; a plain
            // assignment would drop it, and ReadJson() refuses an inline entry without it.
            out.update(Engine::Json::ToJson(config, Engine::Assets::Settings()));
        });
    }

    AttackButtonConfigPtr ReadJson(const Engine::JsonValue& token, const AttackButtonConfigPtr*) const override {
        if (token.is_null()) return nullptr;
        if (!token.is_object()) Fail("expected an attack configuration object or {\"$asset\": \"path\"}");
        // Looked up before "$type": an entry with both is read as a reference, and its other
        // fields are ignored.
        if (const auto asset = token.find("$asset"); asset != token.end()) {
            if (!asset->is_string()) Fail(R"(expected an asset reference {"$asset": "path"})");
            const std::string path = asset->get<std::string>();
            // The kind must be known before loading because Load is instantiated per class; an
            // empty name counts as a failed load.
            const std::string typeName = Engine::Assets::ConfigTypeOf(path);
            if (typeName.empty()) Fail("attack configuration '" + path + "' does not load");
            return ByKind(typeName, [&]<class T>() { return LoadAsset<T>(path); });
        }
        const auto type = token.find("$type");
        if (type == token.end() || !type->is_string()) Fail("an entry needs the \"$type\" of its attack configuration kind");
        return ByKind(type->get<std::string>(), [&]<class T>() { return ReadInline<T>(token); });
    }

private:
    // Calls `write` with the configuration as its own kind.
    template <class F>
    static void WithKind(const AttackButtonConfig& config, F&& write) {
        // The derived kinds are tried first and the base is what remains. A kind with no branch
        // would be written under the base's type name, without its own fields.
        if (auto* boulder = dynamic_cast<const BoulderAttackButtonConfig*>(&config)) write(*boulder);
        else if (auto* laser = dynamic_cast<const LaserAttackButtonConfig*>(&config)) write(*laser);
        else if (auto* rockets = dynamic_cast<const RocketsAttackButtonConfig*>(&config)) write(*rockets);
        else write(config);
    }
};

}  // namespace

void InstallAttackButtonConfigConverter() {
    Engine::Assets::AddConverter(std::make_shared<AttackButtonConfigConverter>());
}

}  // namespace Game
