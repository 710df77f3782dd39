#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Modules/EventBus/DefaultSubscription.h"
#include "Modules/EventBus/IEventBus.h"

namespace Game {

// The game's event bus. A post walks a snapshot of the type's subscriptions: one added during
// the post is not called for it, one dropped during it is skipped. A handler may post again,
// of the same type too (one reusable snapshot per nesting depth).
class DefaultEventBus final : public IEventBus {
public:
    // When `throwSubscriberExceptions` is off, a handler's exception is logged and the post goes on.
    explicit DefaultEventBus(bool throwSubscriberExceptions);
    ~DefaultEventBus() override;
    DefaultEventBus(const DefaultEventBus&) = delete;
    DefaultEventBus& operator=(const DefaultEventBus&) = delete;

    // Removes the first occurrence from its type's list; false when it is not there.
    bool Unsubscribe(DefaultSubscription* subscription);

protected:
    std::shared_ptr<ISubscription> SubscribeErased(std::type_index eventType, ErasedHandler subscriptionHandler) override;
    void PostErased(std::type_index eventType, const void* someEvent) override;

private:
    using Snapshot = std::vector<std::shared_ptr<DefaultSubscription>>;

    struct EventSubscriptions {
        std::vector<std::shared_ptr<DefaultSubscription>> subscriptions;
        // Index = nesting depth of posts of this type; created on first use, kept for reuse.
        std::vector<std::unique_ptr<Snapshot>> snapshots;
        size_t postDepth = 0;
    };

    bool m_throwSubscriberExceptions;
    std::unordered_map<std::type_index, EventSubscriptions> m_subscriptions;
};

}  // namespace Game
