#include "Modules/Storage/KeyValuePersistentStorage.h"

#include "Engine/Storage/KeyValueStore.h"

namespace Game {

KeyValuePersistentStorage::KeyValuePersistentStorage(std::string prefix) : m_prefix(std::move(prefix)) {}

void KeyValuePersistentStorage::Commit() { Engine::KeyValueStore::Default().Flush(); }

std::string KeyValuePersistentStorage::Get(const std::string& key, const std::string& defaultValue) {
    return Engine::KeyValueStore::Default().GetString(m_prefix + key, defaultValue);
}

void KeyValuePersistentStorage::Set(const std::string& key, const std::string& data) {
    Engine::KeyValueStore::Default().SetString(m_prefix + key, data);
}

void KeyValuePersistentStorage::Erase(const std::string& key) {
    Engine::KeyValueStore::Default().DeleteKey(m_prefix + key);
}

}  // namespace Game
