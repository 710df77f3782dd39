#pragma once
#include <string>

#include "Modules/Storage/Interfaces/IPersistentStorage.h"

namespace Game {

// Strings in the key-value store, each key after an optional prefix.
class KeyValuePersistentStorage final : public IPersistentStorage {
public:
    explicit KeyValuePersistentStorage(std::string prefix = {});

    void Commit() override;
    std::string Get(const std::string& key, const std::string& defaultValue) override;
    void Set(const std::string& key, const std::string& data) override;
    void Erase(const std::string& key) override;

private:
    std::string m_prefix;
};

}  // namespace Game
