#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <concepts>
#include <type_traits>

#include "Engine/Log.h"
#include "Engine/Serialization/Asset.h"
#include "Engine/Serialization/FieldCheck.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/TypeName.h"

namespace Engine {

enum class AssetKind { None, Text, Config };

// An asset read from a file of its own format (resources/<path><kFileExtension>), e.g. a picture.
template <class T>
concept FileAsset = requires(const std::string& file, std::string& problem) {
    { T::kFileExtension } -> std::convertible_to<std::string_view>;
    { T::FromFile(file, problem) } -> std::convertible_to<std::shared_ptr<T>>;
};

// Loads resources from <root>/resources/. A resource path has no extension:
// "Configs/Levels" is resources/Configs/Levels.asset.json (a configuration asset) or
// resources/Configs/Levels.<ext> (a text asset). Loaded assets are cached by path, in the running
// world's state.
class Assets {
public:
    // The assets folder; "assets" (relative to the working folder) until set.
    static void SetRoot(std::string directory);
    static const std::string& Root();
    // A relative path that stays inside the folder it is read from: not absolute, no empty, "."
    // or ".." segments, no back-slashes or NULs.
    static bool IsInsidePath(std::string_view path);

    static AssetKind GetKind(std::string_view resourcePath);

    // The asset, or null: a missing resource answers null silently; a wrong $type or
    // bad data logs an error naming the file (and the field): an unknown field, a number that isn't
    // finite, nesting too deep, or a value the type's CheckFields refuses.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view resourcePath);

    static void ClearCache();

    // The "$type" of the configuration asset at the path; empty when there is none (silent) or
    // the file is bad (logged).
    static std::string ConfigTypeOf(std::string_view resourcePath);

    // Converters used when reading configuration assets. Assets always refuse unknown fields.
    static void SetJsonSettings(JsonSettings settings);
    static const JsonSettings& Settings();
    // Adds a converter unless one for its type is there already.
    static void AddConverter(std::shared_ptr<IJsonConverter> converter);

private:
    static std::shared_ptr<Asset> FindCached(std::string_view resourcePath, bool text);
    static void AddToCache(std::string_view resourcePath, bool text, std::shared_ptr<Asset> asset);
    static std::shared_ptr<TextAsset> LoadText(std::string_view resourcePath);
    // The file of a file asset; empty when missing.
    static std::string FindFile(std::string_view resourcePath, std::string_view extension);
    // The JSON of a configuration asset of `typeName`; false when missing (silent) or bad (logged).
    static bool ReadConfig(std::string_view resourcePath, std::string_view typeName, JsonValue& json,
                           std::string& file);
    static void ReportBadData(const std::string& file, const std::string& problem);
    static std::string LeafName(std::string_view resourcePath);
};

template <class T>
std::shared_ptr<T> Assets::Load(std::string_view resourcePath) {
    static_assert(std::is_base_of_v<Asset, T>, "T must be an Asset");
    if constexpr (std::is_same_v<T, TextAsset>) {
        return LoadText(resourcePath);
    } else if constexpr (FileAsset<T>) {
        const std::string key = std::string(resourcePath) + std::string(T::kFileExtension);
        if (auto cached = FindCached(key, false)) return std::dynamic_pointer_cast<T>(cached);
        const std::string file = FindFile(resourcePath, T::kFileExtension);
        if (file.empty()) return nullptr;
        std::string problem;
        std::shared_ptr<T> asset = T::FromFile(file, problem);
        if (!asset) {
            ReportBadData(file, problem);
            return nullptr;
        }
        asset->SetName(LeafName(resourcePath));
        AddToCache(key, false, asset);
        return asset;
    } else {
        if (auto cached = FindCached(resourcePath, false)) {
            auto typed = std::dynamic_pointer_cast<T>(cached);
            if (!typed)
                Log::Error("Asset '" + std::string(resourcePath) + "' is not a " + std::string(TypeName<T>()));
            return typed;
        }
        JsonValue json;
        std::string file;
        if (!ReadConfig(resourcePath, TypeName<T>(), json, file)) return nullptr;
        auto asset = std::make_shared<T>();
        try {
            json.erase("$type");
            Json::FromJson(json, *asset, Settings());
            // An asset may check its values as a whole; it throws JsonError naming the field.
            if constexpr (requires(const T& a) { a.CheckData(); }) asset->CheckData();
            if constexpr (HasFieldChecks<T>) {
                FieldCheck check(file);
                asset->CheckFields(check);
            }
        } catch (const JsonError& e) {
            ReportBadData(file, e.what());
            return nullptr;
        } catch (const FieldCheckError& e) {
            ReportBadData(file, e.what());
            return nullptr;
        }
        asset->SetName(LeafName(resourcePath));
        AddToCache(resourcePath, false, asset);
        return asset;
    }
}

}  // namespace Engine
