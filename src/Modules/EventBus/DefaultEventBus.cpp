/*
 * Keeps one list of subscriptions per event type and delivers a post by calling a copy of that
 * list in subscription order. Handlers can therefore subscribe, unsubscribe or post again without
 * disturbing the walk in progress. No lock guards the lists.
 */
#include "Modules/EventBus/DefaultEventBus.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Log.h"

namespace Game {

DefaultEventBus::DefaultEventBus(bool throwSubscriberExceptions)
    : m_throwSubscriberExceptions(throwSubscriberExceptions) {}

DefaultEventBus::~DefaultEventBus() {
    // Handles may outlive the bus; they go dropped so that a later Unsubscribe answers false.
    auto remaining = std::move(m_subscriptions);
    // Emptied before any drop: releasing a handler destroys its captures, and a destructor that
    // unsubscribes then finds nothing to change under the loop.
    m_subscriptions.clear();
    for (auto& [eventType, entry] : remaining)
        for (auto& subscription : entry.subscriptions) subscription->Drop();
}

std::shared_ptr<ISubscription> DefaultEventBus::SubscribeErased(std::type_index eventType, ErasedHandler subscriptionHandler) {
    if (!subscriptionHandler) throw std::invalid_argument("subscriptionHandler");
    auto subscription = std::make_shared<DefaultSubscription>(this, eventType, std::move(subscriptionHandler));
    m_subscriptions[eventType].subscriptions.push_back(subscription);
    return subscription;
}

// Only takes the subscription off the list; DefaultSubscription::Unsubscribe has already dropped
// it, so a running post that still holds it skips it.
bool DefaultEventBus::Unsubscribe(DefaultSubscription* subscription) {
    if (!subscription) throw std::invalid_argument("subscription");
    auto found = m_subscriptions.find(subscription->EventType());
    if (found == m_subscriptions.end()) return false;
    auto& list = found->second.subscriptions;
    auto it = std::find_if(list.begin(), list.end(), [subscription](const auto& s) { return s.get() == subscription; });
    if (it == list.end()) return false;
    // Keep the entry alive until the list is consistent again.
    std::shared_ptr<DefaultSubscription> removed = std::move(*it);
    list.erase(it);
    return true;
}

void DefaultEventBus::PostErased(std::type_index eventType, const void* someEvent) {
    auto found = m_subscriptions.find(eventType);
    if (found == m_subscriptions.end() || found->second.subscriptions.empty()) return;
    // Map nodes stay put when other types are added during the walk.
    EventSubscriptions& entry = found->second;

    const size_t depth = entry.postDepth;
    // The unique_ptr keeps each snapshot at a fixed address when this vector grows, which the
    // outer post's reference relies on.
    if (entry.snapshots.size() <= depth) entry.snapshots.push_back(std::make_unique<Snapshot>());
    Snapshot& snapshot = *entry.snapshots[depth];
    snapshot.assign(entry.subscriptions.begin(), entry.subscriptions.end());

    // Releases the snapshot's references (capacity stays) however the walk ends.
    struct Walk {
        EventSubscriptions& entry;
        Snapshot& snapshot;
        ~Walk() {
            snapshot.clear();
            --entry.postDepth;
        }
    } walk{entry, snapshot};
    // Raised only after the copy: if assign throws, the depth is unchanged and no Walk exists to
    // lower it.
    ++entry.postDepth;

    for (const auto& subscription : snapshot) {
        try {
            subscription->Invoke(someEvent);
        } catch (...) {
            // Rethrowing skips the remaining handlers of this post; Walk still restores the depth.
            if (m_throwSubscriberExceptions) throw;
            Engine::Log::Exception(std::current_exception());
        }
    }
}

}  // namespace Game
