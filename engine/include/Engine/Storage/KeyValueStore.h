#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// The persistent key-value store of ints, floats and strings.
// Changes live in memory until Flush(), which writes the whole store durably
// (temp file, fsync, rename), so a kill at any moment leaves the old or the new contents.
// A corrupt store file starts empty with a warning and is kept beside it; bad entries alone are
// dropped (the rest is kept) and the whole file is copied beside it. A store file that exists but
// can't be read is never overwritten: the error is logged once and saving stays off for the run.
// Keys are UTF-8 text; values read as another type than they were set as answer the default.
// Main thread only; one process per store file.
class KeyValueStore {
public:
    // `filePath` is the store file; an empty path keeps the store in memory only.
    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store used by game code, kept in the running world's state (outside any world, in the
    // state kept for that). Set by the app and by test fixtures; a world without one takes the one
    // set outside any world, else an in-memory store is made on first use.
    // The reference is valid until the next SetDefault or the end of the world.
    static KeyValueStore& Default();
    static void SetDefault(std::shared_ptr<KeyValueStore> store);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Throw std::invalid_argument when `key` is not valid UTF-8.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to disk, creating its folder when missing. Returns false (and logs an
    // error) when the write failed, or (silently) when saving is off; the values in memory stay.
    // Never throws.
    bool Flush();

    const std::string& FilePath() const { return m_path; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void KeepCopyOfBadEntries(const std::vector<std::string>& badKeys);
    void Set(const std::string& key, Value value);

    std::string m_path;
    bool m_savingOff = false;
    std::map<std::string, Value> m_values;
};

}  // namespace Engine
