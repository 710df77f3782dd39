#pragma once
#include <functional>
#include <typeindex>

#include "Modules/EventBus/ISubscription.h"

namespace Game {

class DefaultEventBus;

// One handler of one event type on a DefaultEventBus. Once dropped it cannot be revived.
class DefaultSubscription final : public ISubscription {
public:
    using Handler = std::function<void(const void*)>;

    DefaultSubscription(DefaultEventBus* eventBus, std::type_index eventType, Handler subscriptionHandler);
    DefaultSubscription(const DefaultSubscription&) = delete;
    DefaultSubscription& operator=(const DefaultSubscription&) = delete;

    // False when already dropped; else the bus's removal result.
    bool Unsubscribe() override;

    // Calls the handler unless dropped. `someEvent` points at an event of EventType().
    void Invoke(const void* someEvent);

    std::type_index EventType() const { return m_eventType; }
    bool IsDropped() const { return m_eventBus == nullptr; }

private:
    friend class DefaultEventBus;

    // Clears both fields; a handler that is running is released when it returns.
    void Drop();

    DefaultEventBus* m_eventBus;
    std::type_index m_eventType;
    Handler m_subscriptionHandler;
    int m_invokeDepth = 0;
};

}  // namespace Game
