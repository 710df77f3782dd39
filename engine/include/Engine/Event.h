#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Drops its subscription when destroyed or reset. Move-only.
class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(std::function<void()> drop) : m_drop(std::move(drop)) {}
    EventSubscription(EventSubscription&& o) noexcept : m_drop(std::move(o.m_drop)) { o.m_drop = nullptr; }
    EventSubscription& operator=(EventSubscription&& o) noexcept {
        if (this != &o) { Reset(); m_drop = std::move(o.m_drop); o.m_drop = nullptr; }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (m_drop) { auto d = std::move(m_drop); m_drop = nullptr; d(); }
    }
    bool IsActive() const { return static_cast<bool>(m_drop); }

private:
    std::function<void()> m_drop;
};

// A multicast notification. Listeners are called in subscription order; a raise
// walks a snapshot, so a listener may unsubscribe itself or others (those are skipped).
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : m_core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscription owned by the returned handle.
    [[nodiscard]] EventSubscription Subscribe(Listener listener) {
        uint64_t id = Add(std::move(listener));
        std::weak_ptr<Core> weak = m_core;
        return EventSubscription([weak, id] {
            if (auto core = weak.lock()) Remove(*core, id);
        });
    }
    // Subscription that lives as long as the event (or until RemoveListener).
    uint64_t AddListener(Listener listener) { return Add(std::move(listener)); }
    void RemoveListener(uint64_t id) { Remove(*m_core, id); }
    void Clear() {
        for (auto& s : m_core->slots) s->alive = false;
        m_core->slots.clear();
    }
    size_t ListenerCount() const { return m_core->slots.size(); }
    bool HasListeners() const { return !m_core->slots.empty(); }

    void Raise(Args... args) {
        auto core = m_core;  // the event may be destroyed by a listener
        if (core->slots.empty()) return;
        std::vector<std::shared_ptr<Slot>>* snapshot;
        std::vector<std::shared_ptr<Slot>> nested;
        if (core->depth == 0) snapshot = &core->buffer;
        else snapshot = &nested;
        snapshot->assign(core->slots.begin(), core->slots.end());
        ++core->depth;
        struct DepthGuard {
            Core& c;
            std::vector<std::shared_ptr<Slot>>* s;
            ~DepthGuard() { --c.depth; if (c.depth == 0 && s == &c.buffer) s->clear(); }
        } guard{*core, snapshot};
        for (size_t i = 0; i < snapshot->size(); ++i) {
            auto& slot = (*snapshot)[i];
            if (slot->alive) slot->fn(args...);
        }
    }

private:
    struct Slot {
        uint64_t id;
        Listener fn;
        bool alive = true;
    };
    struct Core {
        std::vector<std::shared_ptr<Slot>> slots;
        std::vector<std::shared_ptr<Slot>> buffer;
        uint64_t nextId = 1;
        int depth = 0;
    };

    uint64_t Add(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->id = m_core->nextId++;
        slot->fn = std::move(listener);
        m_core->slots.push_back(std::move(slot));
        // Room for a raise's snapshot now, so the first raise allocates nothing (not while one walks it).
        if (m_core->depth == 0) m_core->buffer.reserve(m_core->slots.size());
        return m_core->slots.back()->id;
    }
    static void Remove(Core& core, uint64_t id) {
        for (auto it = core.slots.begin(); it != core.slots.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                core.slots.erase(it);
                return;
            }
        }
    }

    std::shared_ptr<Core> m_core;
};

}  // namespace Engine
