#pragma once
#include <stdexcept>
#include <type_traits>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"

namespace Game {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // The live T on the scene object, else a new T added to it.
    template <class T>
    static T* GetOrAddComponent(Engine::SceneObject* gameObject) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "T must be a Component");
        if (!gameObject) throw std::invalid_argument("gameObject");
        if (T* existing = gameObject->GetComponent<T>(); Engine::Object::IsAlive(existing)) return existing;
        return gameObject->AddComponent<T>();
    }

    // The same on the scene object that carries `existingComponent`.
    template <class T>
    static T* GetOrAddComponent(Engine::Component* existingComponent) {
        if (!existingComponent) throw std::invalid_argument("existingComponent");
        return GetOrAddComponent<T>(existingComponent->Owner());
    }
};

}  // namespace Game
