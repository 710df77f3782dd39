#pragma once

namespace Game {

class IDataOnRestored {
public:
    virtual ~IDataOnRestored() = default;
    // Called after the storage read the record back.
    virtual void OnRestoredFromStorage() = 0;
};

}  // namespace Game
