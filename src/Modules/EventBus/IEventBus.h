#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Modules/EventBus/ISubscription.h"

namespace Game {

// Publish/subscribe bus for small value-type event records, keyed by the event's type.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class T>
    std::shared_ptr<ISubscription> Subscribe(std::function<void(const T&)> subscriptionHandler) {
        ErasedHandler erased;
        if (subscriptionHandler)
            erased = [handler = std::move(subscriptionHandler)](const void* someEvent) {
                handler(*static_cast<const T*>(someEvent));
            };
        return SubscribeErased(std::type_index(typeid(T)), std::move(erased));
    }

    template <class T>
    void Post(const T& someEvent) {
        PostErased(std::type_index(typeid(T)), &someEvent);
    }

protected:
    // Called with a pointer to an event of the subscribed type.
    using ErasedHandler = std::function<void(const void*)>;

    // An empty handler is refused with std::invalid_argument("subscriptionHandler").
    virtual std::shared_ptr<ISubscription> SubscribeErased(std::type_index eventType, ErasedHandler subscriptionHandler) = 0;
    virtual void PostErased(std::type_index eventType, const void* someEvent) = 0;
};

}  // namespace Game
