/*
 * Keeps typed values by key in memory and saves them as one versioned JSON document. The
 * constructor loads the file, setters change the map alone, and Flush writes the whole map through
 * a durable replace. Values carry a type tag so that int, float and string survive the round trip.
 * A damaged file is set aside or copied before loading goes on, and a file that can't be read
 * turns saving off. An empty path makes a store that lives in memory alone.
 */
#include "Engine/Storage/KeyValueStore.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "DurableWrite.h"
#include "Engine/Crypto.h"
#include "Engine/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/World.h"

namespace Engine {
namespace {

using Json = nlohmann::json;
constexpr int kFormatVersion = 1;

// The default store of a world, or of the code that runs outside any world.
struct DefaultStore {
    std::shared_ptr<KeyValueStore> store;
};

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), as the JSON writer wants.
bool IsValidUtf8(const std::string& text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = byte(i);
        std::size_t extra;
        // Range for the second byte, narrowed for some lead bytes: E0 80 80 is overlong and fails
        // against A0, ED A0 80 would be a surrogate and fails against 9F, and F4 90 would pass
        // U+10FFFF and fails against 8F.
        unsigned char low = 0x80, high = 0xBF;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c == 0xE0) { extra = 2; low = 0xA0; }
        else if (c == 0xED) { extra = 2; high = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) extra = 2;
        else if (c == 0xF0) { extra = 3; low = 0x90; }
        else if (c == 0xF4) { extra = 3; high = 0x8F; }
        else if (c >= 0xF1 && c <= 0xF3) extra = 3;
        else return false;
        // Guards the reads below against a cut-off sequence: a text ending in E2 82 has 2 bytes
        // left but needs 3, so 2 <= 2 rejects it.
        if (n - i <= extra) return false;
        if (byte(i + 1) < low || byte(i + 1) > high) return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return false;
        i += extra + 1;
    }
    return true;
}

// Entries: {"t":"i","v":3}, {"t":"f","v":0.5 | "NaN" | "Infinity" | "-Infinity"},
// {"t":"s","v":"text"}, and {"t":"b","v":"<base64>"} for strings that are not UTF-8.
Json EncodeValue(const std::variant<int, float, std::string>& value) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    if (auto* i = std::get_if<int>(&value)) return {{"t", "i"}, {"v", *i}};
    if (auto* f = std::get_if<float>(&value)) {
        // JSON has no number for NaN or the infinities, so they are stored as strings and
        // DecodeValue maps the same three names back.
        if (std::isnan(*f)) return {{"t", "f"}, {"v", "NaN"}};
        if (std::isinf(*f)) return {{"t", "f"}, {"v", *f > 0 ? "Infinity" : "-Infinity"}};
        // float -> double is exact, and the writer prints the shortest text that reads back the same double.
        return {{"t", "f"}, {"v", static_cast<double>(*f)}};
    }
    const auto& s = std::get<std::string>(value);
    // dump() throws on invalid UTF-8, so such bytes go out as Base64: the single byte FF is stored
    // as "/w==" under the tag b.
    if (IsValidUtf8(s)) return {{"t", "s"}, {"v", s}};
    return {{"t", "b"}, {"v", Crypto::Base64Encode(s)}};
}

// Reverses EncodeValue and returns nullopt for an entry that doesn't fit one of its forms exactly,
// so Load can set aside single bad entries and keep the others.
std::optional<std::variant<int, float, std::string>> DecodeValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 2) return std::nullopt;
    auto type = entry.find("t");
    auto value = entry.find("v");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& t = type->get_ref<const std::string&>();
    if (t == "i") {
        // Must come before the signed case, because the library also counts unsigned numbers as
        // integers. Read as int64, 18446744073709551615 would turn into -1 and pass the range
        // test.
        if (value->is_number_unsigned()) {
            auto u = value->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
            return static_cast<int>(u);
        }
        if (!value->is_number_integer()) return std::nullopt;
        auto i = value->get<std::int64_t>();
        if (i < INT_MIN || i > INT_MAX) return std::nullopt;
        return static_cast<int>(i);
    }
    if (t == "f") {
        if (value->is_number()) {
            double d = value->get<double>();
            // Checked before the cast, since converting a double outside the float range is
            // undefined: 1e39 is rejected here.
            if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
            return static_cast<float>(d);
        }
        if (!value->is_string()) return std::nullopt;
        const auto& s = value->get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (t == "s") {
        if (!value->is_string()) return std::nullopt;
        return value->get<std::string>();
    }
    if (t == "b") {
        if (!value->is_string()) return std::nullopt;
        auto bytes = Crypto::Base64Decode(value->get_ref<const std::string&>());
        if (!bytes) return std::nullopt;
        return std::move(*bytes);
    }
    return std::nullopt;
}

// The first of "<path>.corrupt", "<path>.corrupt.1", ... that does not exist.
std::string FreeCorruptPath(const std::string& path) {
    std::string candidate = path + ".corrupt";
    for (int n = 1;; ++n) {
        std::error_code error;
        if (!std::filesystem::exists(candidate, error) && !error) return candidate;
        candidate = fmt::format("{}.corrupt.{}", path, n);
    }
}

}  // namespace

// Load runs in the constructor, so a store is usable at once. Bad content in the file leads to log
// messages and an empty or partial store.
KeyValueStore::KeyValueStore(std::string filePath) : m_path(std::move(filePath)) { Load(); }

// Destruction doesn't save; changes made since the last Flush are lost.
KeyValueStore::~KeyValueStore() = default;

// Settles the current world's store on first use and remembers it there, so a store set outside
// later doesn't reach a world that already has one. The reference stays valid as long as something
// owns that store, and SetDefault drops this world's share.
KeyValueStore& KeyValueStore::Default() {
    auto& store = World::CurrentState<DefaultStore>().store;
    if (!store) {
        // A world takes the store set before it was made (the app's, a fixture's).
        const auto& outside = World::DetachedState().Get<DefaultStore>().store;
        // An empty path gives a store whose Flush succeeds without writing.
        store = outside ? outside : std::make_shared<KeyValueStore>("");
    }
    return *store;
}

void KeyValueStore::SetDefault(std::shared_ptr<KeyValueStore> store) {
    // Passing null clears the choice, and the next Default() picks again.
    World::CurrentState<DefaultStore>().store = std::move(store);
}

// Returns the default for a missing key and also for a value of another type; nothing is
// converted. After SetFloat("hp", 3.0f), GetInt("hp", 7) gives 7. GetFloat and GetString work the
// same way.
int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void KeyValueStore::Set(const std::string& key, Value value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // The new value may have another type than the old one; the last setter decides.
        it->second = std::move(value);
        return;
    }
    // Only new keys need the check; the file format keeps keys as JSON text.
    if (!IsValidUtf8(key)) throw std::invalid_argument("key: not valid UTF-8");
    m_values.emplace(key, std::move(value));
}

bool KeyValueStore::HasKey(const std::string& key) const { return m_values.count(key) != 0; }
void KeyValueStore::DeleteKey(const std::string& key) { m_values.erase(key); }
void KeyValueStore::DeleteAll() { m_values.clear(); }

bool KeyValueStore::Flush() {
    // With no file to write, success is reported.
    if (m_path.empty()) return true;
    if (m_savingOff) return false;  // reported once, when the file could not be read
    try {
        Json values = Json::object();
        // Builds the document from the whole map, so entries that Load could not decode and keys
        // deleted since are not in the new file.
        for (const auto& [key, value] : m_values) values[key] = EncodeValue(value);
        Json document = {{"version", kFormatVersion}, {"values", std::move(values)}};
        std::string text = document.dump();

        std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
        if (!folder.empty()) {
            std::error_code error;
            // An existing folder is not an error here, so this can run on each save.
            std::filesystem::create_directories(folder, error);
            if (error) {
                Log::Errorf("Could not save the key-value store '{}': could not create folder '{}': {}", m_path,
                            folder.string(), error.message());
                return false;
            }
        }
        if (std::string failure = Detail::WriteFileDurably(m_path, text); !failure.empty()) {
            Log::Errorf("Could not save the key-value store '{}': {}", m_path, failure);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Log::Errorf("Could not save the key-value store '{}': {}", m_path, e.what());
        return false;
    }
}

void KeyValueStore::Load() {
    if (m_path.empty()) return;

    // A temp file left by a kill mid-flush never replaced the store; drop it.
    std::error_code error;
    std::filesystem::remove(Detail::TempPathFor(m_path), error);

    std::string text;
    try {
        // No file yet means a first run: the store starts empty and saving stays on.
        if (!Files::Exists(m_path)) return;
        text = Files::ReadAllText(m_path);
    } catch (const std::exception& e) {
        // Saving over a file that can't be read would lose whatever it holds.
        m_savingOff = true;
        Log::Errorf("The key-value store '{}' can't be read ({}); starting empty, and saving is off for this run "
                    "so the file is not overwritten",
                    m_path, e.what());
        return;
    }

    std::string problem;
    std::vector<std::string> badKeys;
    // Entries are collected here and moved to m_values after the whole document is accepted, so a
    // rejected file leaves the store empty.
    std::map<std::string, Value> values;
    // The false turns exceptions off; a syntax error comes back as a discarded value.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "not valid JSON";
    } else if (!document.is_object() || document.size() != 2 || !document.contains("version") ||
               !document.contains("values")) {
        // The shape is checked before document["version"] is used, because operator[] on a
        // non-const object would insert a missing key as null.
        problem = "not a key-value store";
    } else if (document["version"] != kFormatVersion) {
        problem = fmt::format("unknown version {}", document["version"].dump());
    } else if (!document["values"].is_object()) {
        problem = "not a key-value store";
    } else {
        for (const auto& [key, entry] : document["values"].items()) {
            // One bad entry doesn't condemn the file: with {"a": good, "b": bad}, a is loaded and
            // b goes to badKeys.
            auto value = DecodeValue(entry);
            if (value) values.emplace(key, std::move(*value));
            else badKeys.push_back(key);
        }
    }

    if (problem.empty()) {
        m_values = std::move(values);
        if (!badKeys.empty()) KeepCopyOfBadEntries(badKeys);
        return;
    }
    std::string keptAs = FreeCorruptPath(m_path);
    // Moving the bad file away frees m_path, so the next Flush creates a new file and the old
    // content stays under the other name.
    std::filesystem::rename(m_path, keptAs, error);
    if (error) {
        Log::Errorf("The key-value store '{}' is corrupt ({}); starting empty. Could not keep it as '{}': {}", m_path,
                    problem, keptAs, error.message());
        return;
    }
    Log::Warningf("The key-value store '{}' is corrupt ({}); starting empty. The bad file is kept as '{}'", m_path,
                  problem, keptAs);
}

void KeyValueStore::KeepCopyOfBadEntries(const std::vector<std::string>& badKeys) {
    std::string keys;
    // Builds a quoted list for the log: a and b give 'a', 'b'.
    for (const auto& key : badKeys) keys += (keys.empty() ? "'" : ", '") + key + "'";
    // The file stays until the next save rewrites it without the bad entries; the copy keeps them.
    std::string keptAs = FreeCorruptPath(m_path);
    std::error_code error;
    std::filesystem::copy_file(m_path, keptAs, error);
    if (error) {
        Log::Errorf("The key-value store '{}' is corrupt (bad values under keys {}); the other entries are kept. "
                    "Could not copy it to '{}': {}",
                    m_path, keys, keptAs, error.message());
        return;
    }
    Log::Warningf("The key-value store '{}' is corrupt (bad values under keys {}); the other entries are kept. "
                  "The whole file is copied to '{}'",
                  m_path, keys, keptAs);
}

}  // namespace Engine
