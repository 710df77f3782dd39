#pragma once
#include <cstdint>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"

namespace Game {

// What an agent's step reads of a path node, kept beside the agent so a step over many agents
// doesn't go back to every node: its liveness (through the component state table) and, once the
// node's world position is fixed, that position. Follows whatever node the handle points at; the
// view holds the node it describes, so its memory can't be taken by another node meanwhile.
class PathNodeView {
public:
    // As `bool(handle)`.
    bool IsAlive(const Engine::Handle<PathNode>& handle) {
        if (handle.IsNull()) return false;
        Follow(handle);
        return (Engine::ComponentStates::Data()[m_slot] & Engine::ComponentStates::kAlive) != 0;
    }
    // As `handle->WorldPosition()`; the handle must not be null.
    Engine::Vector3 WorldPosition(const Engine::Handle<PathNode>& handle) {
        Follow(handle);
        if (m_fixed) return m_position;
        const Engine::Vector3 position = handle->WorldPosition();
        if (handle->HasFixedWorldPosition()) {
            m_position = position;
            m_fixed = true;
        }
        return position;
    }

private:
    void Follow(const Engine::Handle<PathNode>& handle) {
        if (m_node == handle) return;
        m_node = handle;
        m_slot = handle->StateSlot();
        m_fixed = false;
    }

    Engine::Handle<PathNode> m_node;
    uint32_t m_slot = 0;
    bool m_fixed = false;
    Engine::Vector3 m_position{0.0f};
};

}  // namespace Game
