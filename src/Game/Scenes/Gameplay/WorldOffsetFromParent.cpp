/*
 * Re-places the object at the parent's position plus the offset only in frames where the parent's
 * matrix or the offset has changed.
 */
#include "Game/Scenes/Gameplay/WorldOffsetFromParent.h"

namespace Game {

Engine::Transform* WorldOffsetFromParent::finalParent() const {
    if (m_customParent) return &m_customParent->GetTransform();
    return GetTransform().Parent();
}

void WorldOffsetFromParent::UpdateWorldOffset() {
    m_shouldUpdateWorldOffset = false;
    Engine::Transform* parent = finalParent();
    if (!parent) return;  // scene data must give a parent
    GetTransform().SetPosition(parent->Position() + m_worldOffset);
}

void WorldOffsetFromParent::OnUpdate() {
    // Returning here leaves a pending offset change flagged, so it is applied once a parent
    // exists.
    Engine::Transform* parent = finalParent();
    if (!parent) return;
    Engine::Matrix4 m = parent->WorldToLocal();
    if (m != m_parentMatrixCached || m_shouldUpdateWorldOffset) UpdateWorldOffset();
    m_parentMatrixCached = m;
}

}  // namespace Game
