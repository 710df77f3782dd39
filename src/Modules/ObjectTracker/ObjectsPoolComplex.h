/*
 * Builds, refines and runs queries for objects that carry up to four component types at once. A
 * ComplexRequest collects the pools, Get copies them into a proxy with the driving pool chosen,
 * and each enumerator made by the proxy takes its own copy and locks the pools while it is open.
 * Copies of the request data share the same pools through shared_ptr. Indices and exactness flags
 * are kept by pool slot, and slotOfArgument translates from type argument to slot when an element
 * is built.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Object.h"
#include "Modules/ObjectTracker/ObjectsPool.h"

namespace Game {

// The pools of a multi-type request. pool1 drives the enumeration; the other
// requested pools are matched by scene object; the negative pools exclude.
struct ObjectsPool::ComplexRequestData {
    std::shared_ptr<ObjectsPool> pool1;
    std::shared_ptr<ObjectsPool> pool2;
    std::shared_ptr<ObjectsPool> pool3;
    std::shared_ptr<ObjectsPool> pool4;
    std::shared_ptr<ObjectsPool> poolNegative1;
    std::shared_ptr<ObjectsPool> poolNegative2;
    // Requested slot (0 = pool1) that holds the pool of each type argument.
    std::array<int8_t, 4> slotOfArgument{0, 1, 2, 3};

    void LockAllPools() const;
    void UnlockAllPools() const;

    bool IsValid(int index1) const;
    bool IsValid(int index1, int& index2) const;
    bool IsValid(int index1, int& index2, int& index3) const;
    bool IsValid(int index1, int& index2, int& index3, int& index4) const;

    // Moves the smallest requested pool (earliest among equals) into pool1.
    void ChooseDrivingPool();

    ObjectsPool* Requested(int slot) const;
    // The matching test; `others` gets the matched indices of pool2..pool4 (-1 when unused).
    bool Match(int index1, std::array<int, 3>& others) const;
};

namespace TrackerDetail {

// Needed because conditional_t names both of its result types even when there are several Ts;
// First accepts a longer pack where a plain Ts* would not.
template <class T, class... Rest>
struct First {
    using Type = T;
};

// One type gives a plain pointer, several give a tuple. Element{} is therefore a null pointer or a
// tuple of null pointers, which serves as the "no match" value.
template <class... Ts>
using ComplexElement =
    std::conditional_t<sizeof...(Ts) == 1, typename First<Ts...>::Type*, std::tuple<Ts*...>>;

}  // namespace TrackerDetail

// Holds every pool of its request locked from construction to Dispose (or destruction).
// Move-only, so it is disposed once.
template <class... Ts>
class ObjectsPool::TrackedObjectEnumeratorComplex {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4, "one to four types");

public:
    using Element = TrackerDetail::ComplexElement<Ts...>;

    explicit TrackedObjectEnumeratorComplex(ComplexRequestData data) : m_data(std::move(data)), m_open(true) {
        m_data.LockAllPools();
        NoteExactPools(std::index_sequence_for<Ts...>{});
    }
    TrackedObjectEnumeratorComplex(TrackedObjectEnumeratorComplex&& other) noexcept
        : m_data(std::move(other.m_data)), m_indices(other.m_indices), m_exact(other.m_exact), m_open(other.m_open) {
        // The locks now belong to the new enumerator. Closing the source makes its destructor's
        // Dispose return early.
        other.m_open = false;
    }
    TrackedObjectEnumeratorComplex(const TrackedObjectEnumeratorComplex&) = delete;
    TrackedObjectEnumeratorComplex& operator=(const TrackedObjectEnumeratorComplex&) = delete;
    TrackedObjectEnumeratorComplex& operator=(TrackedObjectEnumeratorComplex&&) = delete;
    ~TrackedObjectEnumeratorComplex() { Dispose(); }

    bool MoveNext() {
        if (!m_open || !m_data.pool1) return false;
        const int size = m_data.pool1->Size();
        std::array<int, 3> others;
        // The index starts at -1, so the first call tests entry 0, and each later call resumes
        // after the last match. With four entries and matches at 1 and 3, the calls stop at 1, 3
        // and then 4, where the result is false.
        for (++m_indices[0]; m_indices[0] < size; ++m_indices[0]) {
            if (m_data.Match(m_indices[0], others)) {
                m_indices[1] = others[0];
                m_indices[2] = others[1];
                m_indices[3] = others[2];
                break;
            }
        }
        return m_indices[0] < size;
    }

    Element Current() const {
        // Gives the empty element before the first MoveNext, after the last match and after
        // Dispose.
        if (!m_open || !m_data.pool1 || m_indices[0] < 0 || m_indices[0] >= m_data.pool1->Size()) return Element{};
        return Build(std::index_sequence_for<Ts...>{});
    }

    // Only rewinds. A disposed enumerator stays closed, because neither m_open nor the locks are
    // restored.
    void Reset() { m_indices = {-1, -1, -1, -1}; }

    void Dispose() {
        if (!m_open) return;
        // Cleared before unlocking, so a second Dispose, or the destructor after an explicit one,
        // does not unlock again.
        m_open = false;
        m_data.UnlockAllPools();
    }

    // range-for
    Element operator*() const { return Current(); }
    // The result of MoveNext can be dropped, since operator!= reads the end of the walk from the
    // driving index.
    TrackedObjectEnumeratorComplex& operator++() {
        MoveNext();
        return *this;
    }
    bool operator!=(EndSentinel) const { return m_open && m_data.pool1 && m_indices[0] < m_data.pool1->Size(); }

private:
    template <class T>
    T* Entry(int argument) const {
        // Goes from argument to slot to index. If the second of two pools was smaller and now
        // drives, slotOfArgument starts {1,0}, so argument 0 reads m_indices[1] and pool2.
        const int slot = m_data.slotOfArgument[static_cast<size_t>(argument)];
        const int index = m_indices[static_cast<size_t>(slot)];
        ObjectsPool* pool = m_data.Requested(slot);
        if (!pool || index < 0 || index >= pool->Size()) return nullptr;
        Engine::Component* entry = pool->EntryAt(index);
        // The flag noted at construction allows a plain static_cast; otherwise the entry goes
        // through As<T> each time.
        return m_exact[static_cast<size_t>(slot)] ? static_cast<T*>(entry) : As<T>(entry);
    }

    template <size_t... I>
    void NoteExactPools(std::index_sequence<I...>) {
        ((m_exact[static_cast<size_t>(m_data.slotOfArgument[I])] =
              m_data.Requested(m_data.slotOfArgument[I]) &&
              m_data.Requested(m_data.slotOfArgument[I])->AllExactly(typeid(Ts))),
         ...);
    }

    template <size_t... I>
    Element Build(std::index_sequence<I...>) const {
        if constexpr (sizeof...(Ts) == 1) return Entry<Ts...>(0);
        else return Element{Entry<Ts>(static_cast<int>(I))...};
    }

    ComplexRequestData m_data;
    // Current index in each pool slot; -1 means not started or, for the slots after the first,
    // unused.
    std::array<int, 4> m_indices{-1, -1, -1, -1};
    std::array<bool, 4> m_exact{};
    // True while this enumerator holds the locks and owes the matching unlock.
    bool m_open;
};

// What ComplexRequest::Get returns; locks nothing by itself.
template <class... Ts>
class ObjectsPool::TrackedObjectEnumeratorProxyComplex {
public:
    using Element = TrackerDetail::ComplexElement<Ts...>;
    using Enumerator = TrackedObjectEnumeratorComplex<Ts...>;

    explicit TrackedObjectEnumeratorProxyComplex(ComplexRequestData data) : m_data(std::move(data)) {}

    // The enumerator stands before the first match, so MoveNext must come before Current.
    Enumerator GetEnumerator() const { return Enumerator(m_data); }

    Enumerator begin() const {
        Enumerator enumerator(m_data);
        // A range-for reads the element before it calls ++, so the first match has to be found
        // here.
        enumerator.MoveNext();
        return enumerator;
    }
    EndSentinel end() const { return {}; }

    std::vector<Element> ToList() const {
        std::vector<Element> list;
        // An entry of pool1 yields at most one element, so its object count is enough room to
        // reserve.
        list.reserve(m_data.pool1 ? m_data.pool1->Objects().size() : 0);
        for (auto enumerator = GetEnumerator(); enumerator.MoveNext();) list.push_back(enumerator.Current());
        return list;
    }

private:
    ComplexRequestData m_data;
};

// The objects that carry a tracked component of each of Ts and none of the excluded types.
template <class... Ts>
class ObjectsPool::ComplexRequest {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4, "one to four types");

public:
    using Element = TrackerDetail::ComplexElement<Ts...>;
    using Proxy = TrackedObjectEnumeratorProxyComplex<Ts...>;

    ComplexRequest(const ObjectsPoolMap* allPools, ComplexRequestData data)
        : m_allPools(allPools), m_data(std::move(data)) {}

    // Excludes objects carrying a TN; a type without a pool excludes nothing.
    template <class TN>
    ComplexRequest Not() {
        // Changes this request as well as the copy it returns, so both carry the exclusion.
        if (auto pool = Find<TN>()) m_data.poolNegative1 = std::move(pool);
        return *this;
    }

    template <class TN1, class TN2>
    ComplexRequest Not() {
        if (auto pool = Find<TN1>()) m_data.poolNegative1 = std::move(pool);
        if (auto pool = Find<TN2>()) {
            // TN2 takes the first negative slot when it is still empty, for example when TN1 has
            // no pool.
            if (!m_data.poolNegative1) m_data.poolNegative1 = std::move(pool);
            else m_data.poolNegative2 = std::move(pool);
        }
        return *this;
    }

    Proxy Get() const {
        // Reordering works on a copy, so m_data keeps its pools in argument order for Data() and
        // for later calls, which choose again by the sizes at that time.
        ComplexRequestData data = m_data;
        if constexpr (sizeof...(Ts) > 1) data.ChooseDrivingPool();
        return Proxy(std::move(data));
    }

    int Count() const {
        int count = 0;
        // The enumerator owns its copy of the request data, so it outlives the temporary proxy
        // that Get returns.
        for (auto enumerator = Get().GetEnumerator(); enumerator.MoveNext();) ++count;
        return count;
    }

    // Stops at the first match; the temporary enumerator unlocks the pools at the end of the
    // statement.
    bool Exists() const { return Get().GetEnumerator().MoveNext(); }

    Element GetAny() const {
        auto enumerator = Get().GetEnumerator();
        return enumerator.MoveNext() ? enumerator.Current() : Element{};
    }

    bool TryGetAny(Element& value) const {
        if constexpr (sizeof...(Ts) == 1) {
            value = GetAny();
            return Engine::Object::IsAlive(value);
        } else {
            auto enumerator = Get().GetEnumerator();
            if (enumerator.MoveNext()) {
                value = enumerator.Current();
                return true;
            }
            value = Element{};
            return false;
        }
    }

    const ComplexRequestData& Data() const { return m_data; }

private:
    template <class T>
    std::shared_ptr<ObjectsPool> Find() const {
        if (!m_allPools) return nullptr;
        auto found = m_allPools->find(std::type_index(typeid(T)));
        return found == m_allPools->end() ? nullptr : found->second;
    }

    // Not owned: the map must outlive the request for as long as Not is called on it.
    const ObjectsPoolMap* m_allPools;
    ComplexRequestData m_data;
};

}  // namespace Game
