#pragma once
#include <memory>
#include <utility>

#include "Modules/Storage/StorageRecordType.h"

namespace Game {

// Type-keyed storage: one live record per record type, handed out by reference and changed in place.
class IStorage {
public:
    virtual ~IStorage() = default;

    // The live record of T (restored, or fresh). Never null.
    template <StorageRecord T>
    std::shared_ptr<T> GetRef() {
        return std::static_pointer_cast<T>(GetRefCore(StorageRecordType::Of<T>()));
    }

    // Writes the live record of T and flushes; logs an error when there is none.
    template <StorageRecord T>
    void Commit() {
        CommitCore(StorageRecordType::Of<T>());
    }

    // `data` must be the live record itself; otherwise throws std::logic_error.
    template <StorageRecord T>
    void Commit(T& data) {
        CommitCore(StorageRecordType::Of<T>(), static_cast<IStorageData&>(data));
    }

    // Makes `newData` the live record of T; nothing is written until a commit.
    template <StorageRecord T>
    void Override(std::shared_ptr<T> newData) {
        OverrideCore(StorageRecordType::Of<T>(), std::move(newData));
    }

    // Deletes the stored record (not flushed) and drops the live one.
    template <StorageRecord T>
    void Erase() {
        EraseCore(StorageRecordType::Of<T>());
    }

    // Writes every live record, then flushes once.
    virtual void CommitEverything() = 0;

protected:
    virtual std::shared_ptr<IStorageData> GetRefCore(const StorageRecordType& type) = 0;
    virtual void CommitCore(const StorageRecordType& type) = 0;
    virtual void CommitCore(const StorageRecordType& type, IStorageData& data) = 0;
    virtual void OverrideCore(const StorageRecordType& type, std::shared_ptr<IStorageData> newData) = 0;
    virtual void EraseCore(const StorageRecordType& type) = 0;
};

}  // namespace Game
