#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "Engine/Object.h"

namespace Game {

// Process-wide registry of single service instances. The key is exactly T, not the
// instance's runtime type. Main thread only.
class Services {
public:
    Services() = delete;

    // Replaces the entry of T; null unregisters.
    template <class T>
    static void Set(std::shared_ptr<T> service) {
        auto& instances = Instances();
        const std::type_index key(typeid(T));
        // The replaced instance is released last, once the registry is consistent.
        std::shared_ptr<void> previous;
        if (auto found = instances.find(key); found != instances.end()) {
            previous = std::move(found->second.instance);
            instances.erase(found);
        }
        if (!service) return;
        const Engine::Object* object = AsEngineObject(service.get());
        instances.emplace(key, Entry{std::shared_ptr<void>(std::move(service)), object});
    }

    // The instance registered under T, or null. No liveness test.
    template <class T>
    static T* Get() {
        auto& instances = Instances();
        auto found = instances.find(std::type_index(typeid(T)));
        return found == instances.end() ? nullptr : static_cast<T*>(found->second.instance.get());
    }

    template <class T>
    static bool Has() {
        return Instances().count(std::type_index(typeid(T))) != 0;
    }

    // `service` = Get<T>(); false when absent or when it is a destroyed engine object.
    template <class T>
    static bool TryGet(T*& service) {
        auto& instances = Instances();
        auto found = instances.find(std::type_index(typeid(T)));
        if (found == instances.end()) {
            service = nullptr;
            return false;
        }
        service = static_cast<T*>(found->second.instance.get());
        const Engine::Object* object = found->second.object;
        return object == nullptr || object->IsAlive();
    }

private:
    struct Entry {
        std::shared_ptr<void> instance;  // holds a T* of the key's T
        const Engine::Object* object;    // the same instance as an engine object, or null
    };
    using InstanceMap = std::unordered_map<std::type_index, Entry>;

    template <class T>
    static const Engine::Object* AsEngineObject(const T* service) {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return service;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const Engine::Object*>(service);
        else
            return nullptr;
    }

    static InstanceMap& Instances();
};

}  // namespace Game
