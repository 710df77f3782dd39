#pragma once
#include <string>

#include "Modules/Storage/Interfaces/IPersistentStorage.h"

namespace Game {

// Read-only: the text assets under resources/<pathPrefix>/. Writes and erasures only log errors.
class ResourceTextPersistentStorage final : public IPersistentStorage {
public:
    explicit ResourceTextPersistentStorage(std::string pathPrefix);

    void Commit() override {}
    // The text, or "" when there is no such text asset (the default is not used).
    std::string Get(const std::string& key, const std::string& defaultValue) override;
    void Set(const std::string& key, const std::string& data) override;
    void Erase(const std::string& key) override;

private:
    std::string m_pathPrefix;
};

}  // namespace Game
