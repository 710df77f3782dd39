#pragma once

namespace Game {

// A record stored with a digest beside it.
class IDataSecured {
public:
    virtual ~IDataSecured() = default;
    // Called when the stored digest does not match the stored text; the record is still used.
    virtual void OnDataBreachDetected() = 0;
};

}  // namespace Game
