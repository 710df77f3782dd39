#pragma once
#include <string>

namespace Game {

// A small store of strings by key.
class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;
    virtual void Commit() = 0;
    virtual std::string Get(const std::string& key, const std::string& defaultValue) = 0;
    virtual void Set(const std::string& key, const std::string& data) = 0;
    virtual void Erase(const std::string& key) = 0;
};

}  // namespace Game
