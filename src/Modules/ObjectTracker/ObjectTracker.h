#pragma once
#include <memory>
#include <ranges>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <utility>

#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Modules/ObjectTracker/ObjectsPool.h"
#include "Modules/ObjectTracker/ObjectsPoolComplex.h"

namespace Game {

// Process-wide registry of tracked components by key type (the static type argument
// they were tracked under). Main thread only.
class ObjectTracker {
public:
    ObjectTracker() = delete;

    // Live entries whose own enabled flag is on, in pool order.
    template <class T>
    static ObjectsPool::TrackedObjectEnumeratorProxy<T> Get() {
        return ObjectsPool::TrackedObjectEnumeratorProxy<T>(PoolOrEmpty(typeid(T)));
    }

    // The first entry an enumeration accepts, or null.
    template <class T>
    static T* GetAny() {
        ObjectsPool::TrackedObjectEnumerator<T> enumerator(PoolOrEmpty(typeid(T)));
        return enumerator.MoveNext() ? enumerator.Current() : nullptr;
    }

    template <class T>
    static bool TryGetAny(T*& value) {
        value = GetAny<T>();
        return Engine::Object::IsAlive(value);
    }

    // Raw pool size: disabled and dead entries included, queued additions not.
    template <class T>
    static int Count() {
        return Count(typeid(T));
    }
    static int Count(std::type_index type);

    template <class T>
    static bool Exists() {
        return Count(typeid(T)) > 0;
    }

    static void Add(Engine::Component* component, std::type_index type);
    // No pool is created for a type without one.
    static void Remove(Engine::Component* component, std::type_index type);

    // Every type that has a pool.
    static std::vector<std::type_index> GetKnownTypes() {
        std::vector<std::type_index> types;
        for (const auto& entry : Instances()) types.push_back(entry.first);
        return types;
    }

    static void SortExistingObjectsByHierarchy();

    // Drops pools from the registry without emptying them; open enumerations go on over them.
    static void Clear(std::type_index type);
    static void Clear();

    template <class... Ts>
    static ObjectsPool::ComplexRequest<Ts...> With() {
        static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4, "one to four types");
        ObjectsPool::ComplexRequestData data;
        std::shared_ptr<ObjectsPool>* slots[] = {&data.pool1, &data.pool2, &data.pool3, &data.pool4};
        int slot = 0;
        ((*slots[slot++] = PoolOrEmpty(typeid(Ts))), ...);
        return ObjectsPool::ComplexRequest<Ts...>(&Instances(), std::move(data));
    }

private:
    static ObjectsPoolMap& Instances();
    static const std::shared_ptr<ObjectsPool>& PoolOrEmpty(std::type_index type);
};

}  // namespace Game
