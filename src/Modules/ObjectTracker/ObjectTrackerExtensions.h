#pragma once
#include <stdexcept>
#include <type_traits>

#include "Engine/Component.h"
#include "Engine/SceneObject.h"
#include "Modules/ObjectTracker/TrackedObject.h"
#include "Modules/Utility/Extensions/ComponentExtensions.h"

namespace Game {

class ObjectTrackerExtensions {
public:
    ObjectTrackerExtensions() = delete;

    // Registers the component under T (the static type) through its object's TrackedObject.
    template <class T>
    static void Track(T* component) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "T must be a Component");
        if (!component) throw std::invalid_argument("component");
        ComponentExtensions::GetOrAddComponent<TrackedObject>(component)->template TrackComponent<T>(component);
    }

    // Removes the registration under T for good; nothing when the object has no TrackedObject.
    template <class T>
    static void Untrack(T* component) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "T must be a Component");
        if (!component) throw std::invalid_argument("component");
        if (auto* tracked = component->template GetComponent<TrackedObject>())
            tracked->template UntrackComponent<T>(component);
    }
};

}  // namespace Game
