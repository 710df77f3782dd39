#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/SceneObject.h"

namespace Engine {

class Component;

// Float setters that clips can drive, keyed by (component type name, property).
class AnimationBindings {
public:
    using Finder = std::function<Component*(SceneObject&)>;
    using Setter = std::function<void(Component&, float)>;

    struct Binding {
        Finder find;
        Setter set;
    };

    static void Register(std::string_view component, std::string_view property, Finder find, Setter set);

    template <class T>
    static void Register(std::string_view component, std::string_view property, std::function<void(T&, float)> set) {
        Register(
            component, property, [](SceneObject& o) -> Component* { return o.GetComponent<T>(); },
            [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); });
    }

    // Null when nothing is registered under that pair.
    static const Binding* Find(std::string_view component, std::string_view property);
};

// Where clip events go: the object the clip animates and the event. Installed by the
// scene layer (method call by name); unset, events only reach `AnimationPlayer::EventRaised`.
using ClipEventHandler = std::function<void(SceneObject&, const ClipEvent&)>;
void SetClipEventHandler(ClipEventHandler handler);
const ClipEventHandler& GetClipEventHandler();

}  // namespace Engine
