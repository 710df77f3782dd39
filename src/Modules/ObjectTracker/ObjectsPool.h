#pragma once
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"

namespace Game {

class ObjectsPool;
using ObjectsPoolMap = std::unordered_map<std::type_index, std::shared_ptr<ObjectsPool>>;

// The tracked components of one key type, in the order they were added, without
// duplicates. While locked (an enumeration is open) additions and removals are
// queued and replayed when the last lock goes.
class ObjectsPool {
public:
    struct DelayedOperation {
        bool isAddition;
        Engine::Handle<Engine::Component> someObject;
    };

    // Ends a range-for over an enumerator.
    struct EndSentinel {};

    template <class T> class TrackedObjectEnumerator;
    template <class T> class TrackedObjectEnumeratorProxy;

    struct ComplexRequestData;
    template <class... Ts> class ComplexRequest;
    template <class... Ts> class TrackedObjectEnumeratorComplex;
    template <class... Ts> class TrackedObjectEnumeratorProxyComplex;

    ObjectsPool() = default;
    // A pool for one key type: it notes entries whose run-time class is not exactly the key.
    explicit ObjectsPool(std::type_index key) : m_key(key) {}
    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    // The live list, not a copy.
    const std::vector<Engine::Handle<Engine::Component>>& Objects() const { return m_objects; }
    bool IsLocked() const { return m_lockCount > 0; }
    int Size() const { return static_cast<int>(m_objects.size()); }

    void Lock() { ++m_lockCount; }
    // The last unlock replays the queued operations in order.
    void Unlock();

    bool TryAddDelayedOperation(bool isAddition, Engine::Component* component);
    // Appends unless present (a present component keeps its place).
    void Add(Engine::Component* component);
    // Removes the first occurrence.
    void Remove(Engine::Component* component);

    // Applied at once, lock or no lock.
    void SortExistingObjectsByHierarchy();

    // Casts an entry to the key type: null when it is not a T.
    template <class T>
    static T* As(Engine::Component* component) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "T must be a Component");
        if (!component) return nullptr;
        if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component);
        return dynamic_cast<T*>(component);
    }

    Engine::Component* EntryAt(int index) const { return m_entries[static_cast<size_t>(index)]; }

    // True when every entry is exactly of class `type` and `type` is the key, so
    // entries can be cast without a per-entry check.
    bool AllExactly(std::type_index type) const { return m_inexactCount == 0 && m_key && *m_key == type; }

private:
    void AddNow(Engine::Component* component);
    void RemoveNow(Engine::Component* component);
    bool IsExactlyKey(const Engine::Component* component) const {
        return m_key && std::type_index(typeid(*component)) == *m_key;
    }

    std::vector<Engine::Handle<Engine::Component>> m_objects;
    // The same entries as raw pointers (the handles keep them reachable) and their slots in
    // Engine::ComponentStates, so enumerations filter without touching each component.
    std::vector<Engine::Component*> m_entries;
    std::vector<uint32_t> m_stateSlots;
    std::vector<DelayedOperation> m_delayedOperations;
    int m_lockCount = 0;
    std::optional<std::type_index> m_key;
    int m_inexactCount = 0;
};

// Yields the live entries whose own enabled flag is on. Holds its pool's lock from
// construction to Dispose (or destruction); move-only, so it is disposed once.
template <class T>
class ObjectsPool::TrackedObjectEnumerator {
public:
    explicit TrackedObjectEnumerator(std::shared_ptr<ObjectsPool> pool) : m_pool(std::move(pool)) {
        if (!m_pool) return;
        m_pool->Lock();
        // Membership cannot change while locked and a sort reorders in place, so the
        // entry array and its size hold until Dispose.
        m_exact = m_pool->AllExactly(typeid(T));
        m_entries = m_pool->m_entries.data();
        m_stateSlots = m_pool->m_stateSlots.data();
        m_size = static_cast<int>(m_pool->m_entries.size());
    }
    TrackedObjectEnumerator(TrackedObjectEnumerator&& other) noexcept
        : m_pool(std::move(other.m_pool)),
          m_entries(other.m_entries),
          m_stateSlots(other.m_stateSlots),
          m_size(std::exchange(other.m_size, 0)),
          m_index(other.m_index),
          m_exact(other.m_exact) {}
    TrackedObjectEnumerator& operator=(TrackedObjectEnumerator&& other) noexcept {
        if (this != &other) {
            Dispose();
            m_pool = std::move(other.m_pool);
            m_entries = other.m_entries;
            m_stateSlots = other.m_stateSlots;
            m_size = std::exchange(other.m_size, 0);
            m_index = other.m_index;
            m_exact = other.m_exact;
        }
        return *this;
    }
    TrackedObjectEnumerator(const TrackedObjectEnumerator&) = delete;
    TrackedObjectEnumerator& operator=(const TrackedObjectEnumerator&) = delete;
    ~TrackedObjectEnumerator() { Dispose(); }

    bool MoveNext() {
        int index = m_index + 1;
        const uint8_t* states = Engine::ComponentStates::Data();
        while (index < m_size) {
            if (states[m_stateSlots[index]] == Engine::ComponentStates::kAliveAndEnabled) break;
            ++index;
        }
        m_index = index;
        return index < m_size;
    }

    T* Current() const {
        if (m_index < 0 || m_index >= m_size) return nullptr;
        Engine::Component* entry = m_entries[m_index];
        return m_exact ? static_cast<T*>(entry) : As<T>(entry);
    }

    void Reset() { m_index = -1; }

    void Dispose() {
        m_size = 0;
        if (!m_pool) return;
        auto pool = std::move(m_pool);
        pool->Unlock();
    }

    // range-for: only reached after `!=` accepted the current entry
    T* operator*() const {
        Engine::Component* entry = m_entries[m_index];
        return m_exact ? static_cast<T*>(entry) : As<T>(entry);
    }
    TrackedObjectEnumerator& operator++() {
        MoveNext();
        return *this;
    }
    bool operator!=(EndSentinel) const { return m_index < m_size; }

private:
    std::shared_ptr<ObjectsPool> m_pool;
    Engine::Component* const* m_entries = nullptr;
    const uint32_t* m_stateSlots = nullptr;
    int m_size = 0;
    int m_index = -1;
    bool m_exact = false;
};

// What ObjectTracker::Get<T> returns; locks nothing by itself.
template <class T>
class ObjectsPool::TrackedObjectEnumeratorProxy {
public:
    explicit TrackedObjectEnumeratorProxy(std::shared_ptr<ObjectsPool> pool) : m_pool(std::move(pool)) {}

    TrackedObjectEnumerator<T> GetEnumerator() const { return TrackedObjectEnumerator<T>(m_pool); }

    TrackedObjectEnumerator<T> begin() const {
        TrackedObjectEnumerator<T> enumerator(m_pool);
        enumerator.MoveNext();
        return enumerator;
    }
    EndSentinel end() const { return {}; }

    std::vector<T*> ToList() const {
        std::vector<T*> list;
        list.reserve(m_pool ? m_pool->m_objects.size() : 0);
        for (auto enumerator = GetEnumerator(); enumerator.MoveNext();) list.push_back(enumerator.Current());
        return list;
    }

private:
    std::shared_ptr<ObjectsPool> m_pool;
};

}  // namespace Game
