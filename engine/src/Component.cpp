#include "Engine/Component.h"

#include "Engine/World.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return m_owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (!IsAlive() || !m_owner || !m_owner->m_world) return;
    if (enabled) {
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
