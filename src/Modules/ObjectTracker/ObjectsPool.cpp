/*
 * Stores the tracked components in three parallel arrays, where one index means the same component
 * in each, so additions, removals and sorting must update them together. Open enumerators hold raw
 * pointers into two of these arrays, which growth would invalidate; that is why changes are queued
 * while the lock count is above zero.
 */
#include "Modules/ObjectTracker/ObjectsPool.h"

#include <algorithm>
#include <stdexcept>

#include "Modules/Utility/HierarchicalSorting.h"

namespace Game {

void ObjectsPool::Unlock() {
    if (m_lockCount <= 0) throw std::logic_error("ObjectsPool::Unlock without a matching Lock");
    --m_lockCount;
    // With two enumerations open, the first Unlock takes the count from 2 to 1 and leaves the
    // queue waiting.
    if (m_lockCount > 0 || m_delayedOperations.empty()) return;
    // Unlocked now, so the replay queues nothing again.
    for (auto& operation : m_delayedOperations) {
        if (operation.isAddition) AddNow(operation.someObject.Get());
        else RemoveNow(operation.someObject.Get());
    }
    m_delayedOperations.clear();
}

bool ObjectsPool::TryAddDelayedOperation(bool isAddition, Engine::Component* component) {
    if (!component) throw std::invalid_argument("component");
    if (m_lockCount < 1) return false;
    // Order matters: for a present component, remove then add moves it to the end, while add then
    // remove takes it out.
    m_delayedOperations.push_back({isAddition, Engine::Handle<Engine::Component>(component)});
    return true;
}

void ObjectsPool::Add(Engine::Component* component) {
    if (!component) throw std::invalid_argument("component");
    if (TryAddDelayedOperation(true, component)) return;
    AddNow(component);
}

void ObjectsPool::Remove(Engine::Component* component) {
    if (!component) throw std::invalid_argument("component");
    if (TryAddDelayedOperation(false, component)) return;
    RemoveNow(component);
}

void ObjectsPool::AddNow(Engine::Component* component) {
    for (const auto& entry : m_objects)
        if (entry.Get() == component) return;
    m_objects.emplace_back(component);
    m_entries.push_back(component);
    m_stateSlots.push_back(component->StateSlot());
    // One derived entry is enough to make enumerators use the checked cast for the whole pool.
    if (!IsExactlyKey(component)) ++m_inexactCount;
}

void ObjectsPool::RemoveNow(Engine::Component* component) {
    auto found = std::find_if(m_objects.begin(), m_objects.end(),
                              [component](const auto& entry) { return entry.Get() == component; });
    if (found == m_objects.end()) return;
    if (!IsExactlyKey(component)) --m_inexactCount;
    const auto at = found - m_objects.begin();
    m_entries.erase(m_entries.begin() + at);
    m_stateSlots.erase(m_stateSlots.begin() + at);
    m_objects.erase(found);
}

void ObjectsPool::SortExistingObjectsByHierarchy() {
    HierarchicalSorting::SortByHierarchyInPlace(m_objects, false);
    // Only the handles were sorted. The other arrays are overwritten in place, so pointers held by
    // open enumerators stay valid.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        m_entries[i] = m_objects[i].Get();
        m_stateSlots[i] = m_objects[i]->StateSlot();
    }
}

}  // namespace Game
