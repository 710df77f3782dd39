#pragma once
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"

namespace Game {

// Keeps an object's tracked components in their pools while the object is enabled:
// they leave when it is disabled or destroyed and come back, at the end, when it is
// enabled again. Added on demand by ObjectTrackerExtensions::Track.
class TrackedObject : public Engine::Component {
public:
    using ComponentSet = std::vector<Engine::Handle<Engine::Component>>;
    using ComponentMap = std::unordered_map<std::type_index, ComponentSet>;

    template <class T>
    void TrackComponent(T* component) {
        TrackComponent(component, typeid(T));
    }
    // Throws std::out_of_range when nothing was ever tracked under T on this object.
    template <class T>
    void UntrackComponent(T* component) {
        UntrackComponent(component, typeid(T));
    }

    void TrackComponent(Engine::Component* component, std::type_index key);
    void UntrackComponent(Engine::Component* component, std::type_index key);

    const ComponentMap& TrackedComponents() const { return m_components; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ComponentMap m_components;
};

}  // namespace Game
