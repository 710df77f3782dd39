#include "Modules/Storage/DefaultJsonStorage.h"

#include <stdexcept>

#include "Engine/Crypto.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"

namespace Game {
namespace {

constexpr const char* kMissingDigest = "!invalid!";
constexpr const char* kCorruptSuffix = ".corrupt";

Engine::KeyValueStore& Store() { return Engine::KeyValueStore::Default(); }

}  // namespace

void DefaultJsonStorage::PauseListener::OnApplicationPause(bool paused) {
    if (paused && OnPaused) OnPaused();
}

DefaultJsonStorage::DefaultJsonStorage(std::vector<std::shared_ptr<Engine::IJsonConverter>> customJsonConverters) {
    m_jsonSettings.skipDefaults = true;
    m_jsonSettings.converters = std::move(customJsonConverters);
    if (!Engine::World::TryCurrent()) return;
    Engine::SceneObject* object = Engine::SceneObject::Create("PauseListener");
    Engine::KeepAcrossLoads(object);
    auto* listener = object->AddComponent<PauseListener>();
    listener->OnPaused = [this] { CommitEverything(); };
    m_pauseListener = Engine::SharedFrom(listener);
}

DefaultJsonStorage::~DefaultJsonStorage() {
    if (auto listener = m_pauseListener.lock()) listener->OnPaused = nullptr;
}

std::string DefaultJsonStorage::RecordKey(std::string_view typeName) {
    return std::string(typeName) + std::string(kRecordKeySuffix);
}

std::string DefaultJsonStorage::DigestKey(std::string_view typeName) {
    return RecordKey(typeName) + std::string(kDigestKeySuffix);
}

std::string DefaultJsonStorage::Digest(std::string_view text) {
    const Engine::Crypto::Sha1Digest digest = Engine::Crypto::Sha1(text);
    return Engine::Crypto::Base64Encode(std::span<const std::uint8_t>(digest));
}

std::shared_ptr<IStorageData> DefaultJsonStorage::GetRefCore(const StorageRecordType& type) {
    if (auto found = m_data.find(type.id); found != m_data.end()) return found->second.data;
    std::shared_ptr<IStorageData> record = Restore(type);
    if (!record) record = type.createFresh();
    m_data[type.id] = LiveRecord{&type, record};
    return record;
}

void DefaultJsonStorage::CommitCore(const StorageRecordType& type) {
    auto found = m_data.find(type.id);
    if (found == m_data.end()) {
        Engine::Log::Error("Can't commit data '" + std::string(type.simpleName) + "' because it's absent!");
        return;
    }
    Write(type, found->second.data.get());
    Store().Flush();
}

void DefaultJsonStorage::CommitCore(const StorageRecordType& type, IStorageData& data) {
    auto found = m_data.find(type.id);
    if (found == m_data.end())
        throw std::logic_error("trying to commit a missing data (" + std::string(type.simpleName) + ")");
    if (found->second.data.get() != &data)
        throw std::logic_error("trying to commit mismatching data (" + std::string(type.simpleName) + ")");
    Write(type, &data);
    Store().Flush();
}

void DefaultJsonStorage::OverrideCore(const StorageRecordType& type, std::shared_ptr<IStorageData> newData) {
    if (!newData) throw std::invalid_argument("newData");
    m_data[type.id] = LiveRecord{&type, std::move(newData)};
}

void DefaultJsonStorage::EraseCore(const StorageRecordType& type) {
    Store().DeleteKey(RecordKey(type.typeName));
    m_data.erase(type.id);
}

void DefaultJsonStorage::CommitEverything() {
    Engine::Log::Message("Saving all storage data on disk...");
    for (const auto& [id, live] : m_data) Write(*live.type, live.data.get());
    Store().Flush();
}

std::shared_ptr<IStorageData> DefaultJsonStorage::Restore(const StorageRecordType& type) {
    const std::string key = RecordKey(type.typeName);
    const std::string text = Store().GetString(key, "");
    if (text.empty()) return nullptr;

    std::shared_ptr<IStorageData> record;
    try {
        record = type.read(text, m_jsonSettings);
    } catch (const std::exception&) {
        record = nullptr;
    }
    if (!record) {
        // The fresh record will overwrite the text at the next write; keep it beside it.
        Store().SetString(key + kCorruptSuffix, text);
        Engine::Log::Warning("Stored data '" + std::string(type.simpleName) + "' can't be read; its text is kept under '" +
                             key + kCorruptSuffix + "'");
        return nullptr;
    }

    if (type.secured && Digest(text) != Store().GetString(DigestKey(type.typeName), kMissingDigest))
        type.onDataBreachDetected(*record);
    return record;
}

void DefaultJsonStorage::Write(const StorageRecordType& type, const IStorageData* data) {
    if (!data) throw std::invalid_argument("data");
    const std::string text = type.write(*data, m_jsonSettings);
    Store().SetString(RecordKey(type.typeName), text);
    if (type.secured) Store().SetString(DigestKey(type.typeName), Digest(text));
}

}  // namespace Game
