#include "Modules/EventBus/DefaultSubscription.h"

#include <utility>

#include "Modules/EventBus/DefaultEventBus.h"

namespace Game {

DefaultSubscription::DefaultSubscription(DefaultEventBus* eventBus, std::type_index eventType, Handler subscriptionHandler)
    : m_eventBus(eventBus), m_eventType(eventType), m_subscriptionHandler(std::move(subscriptionHandler)) {}

bool DefaultSubscription::Unsubscribe() {
    if (!m_eventBus) return false;
    DefaultEventBus* eventBus = m_eventBus;
    // Drop first: the bus may hold the last reference, and this must not be touched after removal.
    Drop();
    return eventBus->Unsubscribe(this);
}

void DefaultSubscription::Invoke(const void* someEvent) {
    if (!m_eventBus || !m_subscriptionHandler) return;
    struct Depth {
        DefaultSubscription& self;
        explicit Depth(DefaultSubscription& s) : self(s) { ++self.m_invokeDepth; }
        ~Depth() {
            if (--self.m_invokeDepth == 0 && !self.m_eventBus) {
                Handler released = std::move(self.m_subscriptionHandler);
                self.m_subscriptionHandler = nullptr;
            }
        }
    } depth(*this);
    m_subscriptionHandler(someEvent);
}

void DefaultSubscription::Drop() {
    m_eventBus = nullptr;
    // A handler may drop its own subscription; it is released once it returns.
    if (m_invokeDepth > 0) return;
    Handler released = std::move(m_subscriptionHandler);
    m_subscriptionHandler = nullptr;
}

}  // namespace Game
