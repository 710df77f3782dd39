/*
 * Base behaviour of components: enabling, routines and a compact state byte. Each component holds
 * a slot in one shared table from construction to destruction, and its alive and enabled bits are
 * mirrored there. Calls that need a world go through the owner and do nothing while there is none.
 */
#include "Engine/Component.h"

#include <algorithm>

#include "Engine/World.h"

#include <vector>

namespace Engine {

namespace {

// Never destroyed: components that outlive static destruction still release their slot.
struct StateTable {
    std::vector<uint8_t> states;
    std::vector<uint32_t> free;
};
StateTable& Table() {
    static StateTable* table = new StateTable();
    return *table;
}

}  // namespace

uint32_t ComponentStates::Acquire() {
    StateTable& table = Table();
    uint32_t slot;
    if (!table.free.empty()) {
        slot = table.free.back();
        table.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.states.size());
        table.states.push_back(0);
        // Growing may move the vector, so the cached pointer must be refreshed before the write
        // below.
        s_data = table.states.data();
    }
    s_data[slot] = kAliveAndEnabled;
    return slot;
}

void ComponentStates::Release(uint32_t slot) {
    s_data[slot] = 0;
    // The slot goes to the next component made, so it must not be used after this.
    Table().free.push_back(slot);
}

Component::Component() : m_stateSlot(ComponentStates::Acquire()) {}
Component::~Component() { ComponentStates::Release(m_stateSlot); }

void Component::SetFetchAhead(size_t bytes, bool dependents) {
    // One line more than the size: the object rarely starts on a line.
    m_fetchLines = static_cast<uint8_t>(std::min<size_t>(bytes / 64 + 2, 16));
    m_fetchDependents = dependents;
}

void Component::MarkDead() {
    Object::MarkDead();
    // Clears only the alive bit; the slot stays taken until the destructor.
    ComponentStates::At(m_stateSlot) &= static_cast<uint8_t>(~ComponentStates::kAlive);
}

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    uint8_t& state = ComponentStates::At(m_stateSlot);
    // Updated before the early return, so the table is right even for a component without a world.
    state = enabled ? static_cast<uint8_t>(state | ComponentStates::kEnabled)
                    : static_cast<uint8_t>(state & ~ComponentStates::kEnabled);
    if (!IsAlive() || !m_owner || !m_owner->m_world) return;
    if (enabled) {
        // A component not yet created, or under an inactive object, only records the flag here.
        if (m_created && m_owner->IsActiveInHierarchy()) m_owner->m_world->EnableComponent(this);
    } else {
        m_owner->m_world->DisableComponent(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && m_enabled && m_owner && m_owner->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* world = m_owner ? m_owner->m_world : nullptr;
    // Without a world the routine is dropped unstarted and the handle is empty.
    if (!world) return {};
    return world->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (m_owner && m_owner->m_world) m_owner->m_world->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (m_owner && m_owner->m_world) m_owner->m_world->StopRoutines(this);
}

}  // namespace Engine
