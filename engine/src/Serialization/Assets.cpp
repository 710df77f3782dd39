/*
 * Turns resource paths such as ui/menu into files below the root's resources folder and reads
 * them, either as a config (the path plus .asset.json, a JSON object with a $type) or as text (the
 * leaf plus a single extension). File lookups pass the path through IsInsidePath before they touch
 * the disk. Files that can't be read or parsed are reported through ReportBadData and give an
 * empty result; a missing file gives the same result without a log line. Loaded assets are kept in
 * the current world's AssetCache, while the root and the JSON settings are globals shared by all
 * worlds.
 */
#include "Engine/Serialization/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "Engine/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string g_root = "assets";
// Both the initial g_settings and SetJsonSettings go through here, so a caller that passes
// rejectUnknownFields = false still gets strict reading.
JsonSettings StrictSettings(JsonSettings settings) {
    settings.rejectUnknownFields = true;
    return settings;
}

JsonSettings g_settings = StrictSettings({});

// A world's loaded assets by resource path and kind (text or not).
struct AssetCache {
    // The bool keeps the two kinds of one path apart: ("ui/menu", false) and ("ui/menu", true) are
    // separate entries, and the cast in LoadText depends on that.
    std::map<std::pair<std::string, bool>, std::shared_ptr<Asset>, std::less<>> assets;
};

fs::path ResourceBase(std::string_view path) { return fs::path(g_root) / "resources" / fs::path(std::string(path)); }

std::optional<fs::path> ConfigFile(std::string_view path) {
    if (!Assets::IsInsidePath(path)) return std::nullopt;
    fs::path file = ResourceBase(path);
    // += extends the file name, where / would add a path segment: ui/menu becomes
    // ui/menu.asset.json.
    file += ".asset.json";
    std::error_code error;
    if (fs::is_regular_file(file, error)) return file;
    return std::nullopt;
}

// <leaf>.<ext> beside the path, ext without dots; .json first, then .txt, then by name.
std::optional<fs::path> TextFile(std::string_view path) {
    if (!Assets::IsInsidePath(path)) return std::nullopt;
    const fs::path base = ResourceBase(path);
    const std::string prefix = base.filename().string() + ".";
    std::error_code error;
    std::vector<fs::path> found;
    // With the error_code forms a missing folder doesn't throw: error is set, the loop is skipped
    // and the result is nullopt.
    for (fs::directory_iterator it(base.parent_path(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        // The part after the prefix may hold no further dot. For ui/menu this passes over
        // menu.asset.json, so a config is not taken for text.
        if (name.find('.', prefix.size()) != std::string::npos) continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) found.push_back(it->path());
    }
    if (found.empty()) return std::nullopt;
    auto rank = [](const fs::path& p) {
        const std::string ext = p.extension().string();
        return ext == ".json" ? 0 : ext == ".txt" ? 1 : 2;
    };
    // Directory order is unspecified, so the sort makes the choice repeatable. With menu.csv,
    // menu.txt and menu.json the ranks are 2, 1 and 0, and menu.json is returned.
    std::sort(found.begin(), found.end(), [&](const fs::path& a, const fs::path& b) {
        return std::pair(rank(a), a.filename().string()) < std::pair(rank(b), b.filename().string());
    });
    return found.front();
}

bool ReadFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets failbit on buffer, not on in, so it still counts as read and gives an
    // empty text.
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

}  // namespace

void Assets::SetRoot(std::string directory) {
    g_root = std::move(directory);
    // Cached assets were read from the old root and would otherwise still be returned for the same
    // paths.
    ClearCache();
}

const std::string& Assets::Root() { return g_root; }

bool Assets::IsInsidePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // equal to the size, finds an empty segment and rejects the path. For "a" start becomes 2,
    // past the size of 1, and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// Looks at the disk, not at the cache. When a path has both files the config wins.
AssetKind Assets::GetKind(std::string_view resourcePath) {
    if (ConfigFile(resourcePath)) return AssetKind::Config;
    if (TextFile(resourcePath)) return AssetKind::Text;
    return AssetKind::None;
}

void Assets::ClearCache() { World::CurrentState<AssetCache>().assets.clear(); }

void Assets::SetJsonSettings(JsonSettings settings) { g_settings = StrictSettings(std::move(settings)); }

const JsonSettings& Assets::Settings() { return g_settings; }

void Assets::AddConverter(std::shared_ptr<IJsonConverter> converter) {
    // The first converter for a type stays; null or a second one for that type is dropped without
    // a message. SetJsonSettings replaces the whole list, so converters added before it are gone
    // unless the new settings contain them.
    if (!converter || g_settings.FindConverter(converter->Type())) return;
    g_settings.converters.push_back(std::move(converter));
}

std::shared_ptr<Asset> Assets::FindCached(std::string_view resourcePath, bool text) {
    const auto& assets = World::CurrentState<AssetCache>().assets;
    auto it = assets.find(std::pair(std::string(resourcePath), text));
    return it == assets.end() ? nullptr : it->second;
}

void Assets::AddToCache(std::string_view resourcePath, bool text, std::shared_ptr<Asset> asset) {
    World::CurrentState<AssetCache>().assets[std::pair(std::string(resourcePath), text)] = std::move(asset);
}

std::string Assets::LeafName(std::string_view resourcePath) {
    const size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void Assets::ReportBadData(const std::string& file, const std::string& problem) {
    Log::Error("Can't load asset '" + file + "': " + problem);
}

std::string Assets::FindFile(std::string_view resourcePath, std::string_view extension) {
    if (!Assets::IsInsidePath(resourcePath)) return {};
    fs::path file = ResourceBase(resourcePath);
    // The extension is appended as given, so it has to bring its own dot.
    file += std::string(extension);
    std::error_code error;
    return fs::is_regular_file(file, error) ? file.string() : std::string();
}

std::string Assets::ConfigTypeOf(std::string_view resourcePath) {
    auto path = ConfigFile(resourcePath);
    if (!path) return {};
    std::string text;
    if (!ReadFile(*path, text)) {
        ReportBadData(path->string(), "the file can't be read");
        return {};
    }
    try {
        const JsonValue json = Json::Parse(text);
        // A top level that is not an object yields end() and so ends in the same "missing" report
        // as an absent $type.
        auto type = json.is_object() ? json.find("$type") : json.end();
        if (type != json.end() && type->is_string()) return type->get<std::string>();
        ReportBadData(path->string(), "field '$type' is missing");
    } catch (const JsonError& e) {
        ReportBadData(path->string(), e.what());
    }
    return {};
}

std::shared_ptr<TextAsset> Assets::LoadText(std::string_view resourcePath) {
    // The cast is unchecked: whatever is cached with the flag true must be a TextAsset.
    if (auto cached = FindCached(resourcePath, true)) return std::static_pointer_cast<TextAsset>(cached);
    auto file = TextFile(resourcePath);
    // Misses are not cached, so a file that appears later is found by the next call.
    if (!file) return nullptr;
    std::string text;
    if (!ReadFile(*file, text)) {
        ReportBadData(file->string(), "the file can't be read");
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(std::move(text));
    asset->SetName(LeafName(resourcePath));
    AddToCache(resourcePath, true, asset);
    return asset;
}

bool Assets::ReadConfig(std::string_view resourcePath, std::string_view typeName, JsonValue& json,
                        std::string& file) {
    auto path = ConfigFile(resourcePath);
    if (!path) return false;
    // Set before the content is looked at, so the caller has the path even when a later step
    // returns false. Likewise json may already hold the parsed document when the $type check
    // fails.
    file = path->string();
    std::string text;
    if (!ReadFile(*path, text)) {
        ReportBadData(file, "the file can't be read");
        return false;
    }
    try {
        json = Json::Parse(text);
    } catch (const JsonError& e) {
        ReportBadData(file, e.what());
        return false;
    }
    if (!json.is_object()) {
        ReportBadData(file, "expected an object");
        return false;
    }
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) {
        ReportBadData(file, "field '$type' is missing");
        return false;
    }
    // The match is on the exact name.
    if (type->get<std::string>() != typeName) {
        ReportBadData(file, "its $type is '" + type->get<std::string>() + "', expected '" + std::string(typeName) + "'");
        return false;
    }
    return true;
}

}  // namespace Engine
