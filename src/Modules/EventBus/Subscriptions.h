#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Modules/EventBus/IEventBus.h"
#include "Modules/EventBus/ISubscription.h"

namespace Game {

// A group of subscription handles that its owner drops in one call.
class Subscriptions final : public ISubscription {
public:
    Subscriptions() = default;

    void Add(std::shared_ptr<ISubscription> subscription);

    template <class T>
    void Subscribe(IEventBus& eventBus, std::function<void(const T&)> subscriptionHandler) {
        Add(eventBus.Subscribe<T>(std::move(subscriptionHandler)));
    }

    // Drops every held handle in order and empties the group; true when any removal happened.
    // An error from a handle passes on and leaves the group as it was.
    bool Unsubscribe() override;

private:
    std::vector<std::shared_ptr<ISubscription>> m_subscriptions;
};

}  // namespace Game
