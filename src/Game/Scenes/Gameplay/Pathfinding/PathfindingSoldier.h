#pragma once
#include <string_view>
#include <vector>

#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgent.h"

namespace Game {

// Follows a node list planned from the route tables; re-plans at each node when allowed.
class PathfindingSoldier : public PathfindingAgent {
public:
    static constexpr std::string_view kTypeName = "Game.PathfindingSoldier";

    void MoveTowards(const Engine::Handle<PathNode>& destination) override;

    const Engine::Handle<PathNode>& Destination() const { return m_destination; }
    // The planned path, starting with the node the plan was made at.
    const std::vector<Engine::Handle<PathNode>>& CurrentPath() const { return m_currentPath; }
    int NodeId() const { return m_nodeId; }

protected:
    virtual bool TryToUpdateThePath();

    void OnUpdate() override;
    bool AtNode() override;
    void OnArrived() override { ++m_nodeId; }

    bool HasNodeAhead() const { return m_nodeId < static_cast<int>(m_currentPath.size()) - 1; }
    bool IsAtDestination() const { return !m_from.IsNull() && m_from == m_destination; }
    // [m_from, next hop, its next hop, ...] towards `target`; logs and empties the path when it
    // doesn't get there.
    bool RebuildPath(const PathNode* target);

    Engine::Handle<PathNode> m_destination;
    std::vector<Engine::Handle<PathNode>> m_currentPath;
    int m_nodeId = 0;
};

}  // namespace Game
