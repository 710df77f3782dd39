/*
 * Stores a shared asset in JSON as a path instead of its contents, and turns that path back into
 * the asset through Assets::Load when read.
 */
#pragma once
#include <memory>
#include <string>

#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/JsonConverter.h"
#include "Engine/Serialization/TypeName.h"

namespace Engine {

// Reads a `std::shared_ptr<T>` inside a configuration asset as {"$asset": "path"} (or null),
// through Assets::Load; writes it back as that reference.
template <class T>
class AssetReferenceConverter : public JsonConverter<std::shared_ptr<T>> {
protected:
    void WriteJson(JsonValue& out, const std::shared_ptr<T>* value) const override {
        if (!value || !*value) {
            out = nullptr;
            return;
        }
        out = JsonValue::object();
        out["$asset"] = (*value)->Name();
    }

    std::shared_ptr<T> ReadJson(const JsonValue& token, const std::shared_ptr<T>*) const override {
        if (token.is_null()) return nullptr;
        // A token that is not an object also yields token.end(), so a wrong kind of value and a
        // missing "$asset" share one error.
        const auto it = token.is_object() ? token.find("$asset") : token.end();
        if (it == token.end() || !it->is_string())
            throw JsonError(R"(expected an asset reference {"$asset": "path"})");
        const std::string path = it->get<std::string>();
        auto asset = Assets::Load<T>(path);
        // Load answers null instead of throwing, so the failure becomes a JsonError here, to which
        // ReadValue adds the field's path.
        if (!asset) throw JsonError("asset '" + path + "' is missing or is not a " + std::string(TypeName<T>()));
        return asset;
    }
};

}  // namespace Engine
