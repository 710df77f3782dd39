#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Serialization/Json.h"
#include "Modules/Storage/Interfaces/IStorage.h"

namespace Game {

// The game's record storage: each record as JSON text in the key-value store under
// "<TypeName>_storage_$^", secured records with a digest under that key + "_!#$^&*()_hash".
// Every live record is written when the application goes to the background.
class DefaultJsonStorage final : public IStorage {
public:
    // Raises OnPaused when the application pauses (not when it resumes).
    class PauseListener final : public Engine::Component {
    public:
        std::function<void()> OnPaused;

    protected:
        void OnApplicationPause(bool paused) override;
    };

    static constexpr std::string_view kRecordKeySuffix = "_storage_$^";
    static constexpr std::string_view kDigestKeySuffix = "_!#$^&*()_hash";

    // Creates the "PauseListener" object (kept across loads) when a world is running.
    explicit DefaultJsonStorage(std::vector<std::shared_ptr<Engine::IJsonConverter>> customJsonConverters = {});
    ~DefaultJsonStorage() override;
    DefaultJsonStorage(const DefaultJsonStorage&) = delete;
    DefaultJsonStorage& operator=(const DefaultJsonStorage&) = delete;

    void CommitEverything() override;

    static std::string RecordKey(std::string_view typeName);
    static std::string DigestKey(std::string_view typeName);
    // Base64 of the SHA-1 of the text's bytes.
    static std::string Digest(std::string_view text);

protected:
    std::shared_ptr<IStorageData> GetRefCore(const StorageRecordType& type) override;
    void CommitCore(const StorageRecordType& type) override;
    void CommitCore(const StorageRecordType& type, IStorageData& data) override;
    void OverrideCore(const StorageRecordType& type, std::shared_ptr<IStorageData> newData) override;
    void EraseCore(const StorageRecordType& type) override;

private:
    struct LiveRecord {
        const StorageRecordType* type;
        std::shared_ptr<IStorageData> data;
    };

    std::shared_ptr<IStorageData> Restore(const StorageRecordType& type);
    void Write(const StorageRecordType& type, const IStorageData* data);

    std::unordered_map<std::type_index, LiveRecord> m_data;
    Engine::JsonSettings m_jsonSettings;
    std::weak_ptr<PauseListener> m_pauseListener;
};

}  // namespace Game
