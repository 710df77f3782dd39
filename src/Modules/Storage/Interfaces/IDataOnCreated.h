#pragma once

namespace Game {

class IDataOnCreated {
public:
    virtual ~IDataOnCreated() = default;
    // Called once after the storage created a fresh record.
    virtual void OnCreatedInStorage() = 0;
};

}  // namespace Game
