#include "Modules/EventBus/Subscriptions.h"

#include <stdexcept>

namespace Game {

void Subscriptions::Add(std::shared_ptr<ISubscription> subscription) {
    if (!subscription) throw std::invalid_argument("subscription");
    m_subscriptions.push_back(std::move(subscription));
}

bool Subscriptions::Unsubscribe() {
    bool any = false;
    for (size_t i = 0; i < m_subscriptions.size(); ++i) {
        // Copy: a handle may re-enter this group while it unsubscribes.
        std::shared_ptr<ISubscription> subscription = m_subscriptions[i];
        if (subscription->Unsubscribe()) any = true;
    }
    m_subscriptions.clear();
    return any;
}

}  // namespace Game
