#pragma once
#include <memory>
#include <string>

#include "Modules/Storage/StorageRecord.h"

namespace Game {

// Many records of one type, each addressed by a key.
template <StorageRecord T>
class ITypedStorage {
public:
    virtual ~ITypedStorage() = default;
    virtual bool Exists(const std::string& key) = 0;
    // The live record of the key (restored, or fresh). Never null.
    virtual std::shared_ptr<T> GetRef(const std::string& key) = 0;
    virtual void Commit(const std::string& key) = 0;
    // `data` must be the live record of the key; otherwise throws std::logic_error.
    virtual void Commit(const std::string& key, T& data) = 0;
    virtual void Override(const std::string& key, std::shared_ptr<T> newData) = 0;
    virtual void Erase(const std::string& key) = 0;
    virtual void CommitEverything() = 0;
};

}  // namespace Game
