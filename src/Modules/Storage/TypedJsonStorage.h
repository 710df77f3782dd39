#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Serialization/Json.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/EventBus/ISubscription.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/OnApplicationPaused.h"
#include "Modules/Storage/Interfaces/IPersistentStorage.h"
#include "Modules/Storage/Interfaces/ITypedStorage.h"

namespace Game {

// Records of T by key, as JSON text in a persistent back end (no digests).
// Built while an event bus is registered, it writes its live records on every OnApplicationPaused
// until it is destroyed.
template <StorageRecord T>
class TypedJsonStorage final : public ITypedStorage<T> {
public:
    TypedJsonStorage(std::shared_ptr<IPersistentStorage> persistentStorage,
                     std::vector<std::shared_ptr<Engine::IJsonConverter>> customJsonConverters = {})
        : m_persistentStorage(std::move(persistentStorage)) {
        if (!m_persistentStorage) throw std::invalid_argument("persistentStorage");
        m_jsonSettings.skipDefaults = true;
        m_jsonSettings.converters = std::move(customJsonConverters);
        if (auto* eventBus = Services::Get<IEventBus>())
            m_pauseSubscription =
                eventBus->Subscribe<OnApplicationPaused>([this](const OnApplicationPaused&) { CommitEverything(); });
    }

    ~TypedJsonStorage() override {
        if (m_pauseSubscription) m_pauseSubscription->Unsubscribe();
    }

    TypedJsonStorage(const TypedJsonStorage&) = delete;
    TypedJsonStorage& operator=(const TypedJsonStorage&) = delete;

    // A record restored only for this test is not kept.
    bool Exists(const std::string& key) override { return m_data.count(key) != 0 || Restore(key) != nullptr; }

    std::shared_ptr<T> GetRef(const std::string& key) override {
        if (auto found = m_data.find(key); found != m_data.end()) return found->second;
        std::shared_ptr<T> record = Restore(key);
        if (!record) record = Ops::CreateFresh(ReferenceFill::Shallow);
        m_data[key] = record;
        return record;
    }

    void Commit(const std::string& key) override {
        auto found = m_data.find(key);
        if (found == m_data.end()) {
            Engine::Log::Error("Can't commit data '" + std::string(Engine::SimpleTypeName<T>()) +
                               "' because it's absent!");
            return;
        }
        Write(key, found->second.get());
        m_persistentStorage->Commit();
    }

    void Commit(const std::string& key, T& data) override {
        auto found = m_data.find(key);
        if (found == m_data.end())
            throw std::logic_error("trying to commit a missing data (" + std::string(Engine::SimpleTypeName<T>()) + ")");
        if (found->second.get() != &data)
            throw std::logic_error("trying to commit mismatching data (" + std::string(Engine::SimpleTypeName<T>()) +
                                   ")");
        Write(key, &data);
        m_persistentStorage->Commit();
    }

    void Override(const std::string& key, std::shared_ptr<T> newData) override {
        if (!newData) throw std::invalid_argument("newData");
        m_data[key] = std::move(newData);
    }

    void Erase(const std::string& key) override {
        m_persistentStorage->Erase(key);
        m_data.erase(key);
    }

    void CommitEverything() override {
        Engine::Log::Message("Saving all storage data on disk...");
        for (const auto& [key, record] : m_data) Write(key, record.get());
        m_persistentStorage->Commit();
    }

private:
    using Ops = StorageRecordOps<T>;
    static constexpr const char* kSecuredNotSupported = "IDataSecured is not supported!";

    std::shared_ptr<T> Restore(const std::string& key) {
        const std::string text = m_persistentStorage->Get(key, "");
        if (text.empty()) return nullptr;
        std::shared_ptr<T> record;
        try {
            record = Ops::Read(text, m_jsonSettings, ReferenceFill::Shallow);
        } catch (const std::exception&) {
            return nullptr;
        }
        if constexpr (Ops::kSecured) throw std::logic_error(kSecuredNotSupported);
        return record;
    }

    void Write(const std::string& key, const T* data) {
        if (!data) throw std::invalid_argument("data");
        m_persistentStorage->Set(key, Ops::Write(*data, m_jsonSettings));
        if constexpr (Ops::kSecured) throw std::logic_error(kSecuredNotSupported);
    }

    std::map<std::string, std::shared_ptr<T>> m_data;
    Engine::JsonSettings m_jsonSettings;
    std::shared_ptr<IPersistentStorage> m_persistentStorage;
    std::shared_ptr<ISubscription> m_pauseSubscription;
};

}  // namespace Game
