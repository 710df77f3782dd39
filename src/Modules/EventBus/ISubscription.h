#pragma once

namespace Game {

// Handle of one or more event subscriptions.
class ISubscription {
public:
    virtual ~ISubscription() = default;

    // Drops the subscription(s); true when anything was removed.
    virtual bool Unsubscribe() = 0;
};

}  // namespace Game
