/*
 * Records components by type key and mirrors that record into ObjectTracker. Tracking and
 * untracking change both, while OnEnable and OnDisable only replay the record and leave it
 * unchanged, which is what lets a disabled object return to its pools.
 */
#include "Modules/ObjectTracker/TrackedObject.h"

#include <algorithm>
#include <stdexcept>

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void TrackedObject::TrackComponent(Engine::Component* component, std::type_index key) {
    if (!component) throw std::invalid_argument("component");
    ComponentSet& set = m_components[key];
    // Keeps one record per component and key, so OnEnable does not add it twice.
    if (std::find(set.begin(), set.end(), component) == set.end()) set.emplace_back(component);
    ObjectTracker::Add(component, key);
}

void TrackedObject::UntrackComponent(Engine::Component* component, std::type_index key) {
    if (!component) throw std::invalid_argument("component");
    auto found = m_components.find(key);
    if (found == m_components.end())
        throw std::out_of_range("TrackedObject::UntrackComponent: nothing is tracked under this type");
    ComponentSet& set = found->second;
    // The key stays even when its set becomes empty, so untracking again under it does not throw.
    set.erase(std::remove(set.begin(), set.end(), component), set.end());
    ObjectTracker::Remove(component, key);
}

void TrackedObject::OnEnable() {
    for (const auto& [key, set] : m_components)
        for (const auto& component : set) ObjectTracker::Add(component.Get(), key);
}

void TrackedObject::OnDisable() {
    for (const auto& [key, set] : m_components)
        for (const auto& component : set) ObjectTracker::Remove(component.Get(), key);
}

}  // namespace Game
