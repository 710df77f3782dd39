#pragma once
#include <string_view>
#include <vector>

#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgent.h"

namespace Game {

// Chooses one hop at a time: the ladder-free route, a key node's route, or a clean
// neighbour, never stepping back to the node it came from while it has a choice.
class PathfindingTank2 : public PathfindingAgent {
public:
    static constexpr std::string_view kTypeName = "Game.PathfindingTank2";

    void MoveTowards(const Engine::Handle<PathNode>& destination) override;

    const Engine::Handle<PathNode>& Destination() const { return m_destination; }
    const Engine::Handle<PathNode>& PreviousNode() const { return m_previousNode; }

protected:
    void OnUpdate() override;
    bool AtNode() override;
    void OnArrived() override { m_previousNode = m_from; }

private:
    Engine::Handle<PathNode> m_destination;
    std::vector<Engine::Handle<PathNode>> m_keyNodes;
    Engine::Handle<PathNode> m_previousNode;
};

}  // namespace Game
