#pragma once

namespace Game {

// After creation or restore the storage fills the record's empty pointers.
class IDataNullInitialized {
public:
    virtual ~IDataNullInitialized() = default;
};

}  // namespace Game
