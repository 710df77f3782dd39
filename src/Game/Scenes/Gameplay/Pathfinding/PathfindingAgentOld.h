#pragma once
#include <string_view>

#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgent.h"

namespace Game {

// Steps on the route tables and may turn back in mid-segment when the way back is cheaper.
class PathfindingAgentOld : public PathfindingAgent {
public:
    static constexpr std::string_view kTypeName = "Game.PathfindingAgentOld";

    void MoveTowards(const Engine::Handle<PathNode>& destination) override;

    const Engine::Handle<PathNode>& Destination() const { return m_destination; }

protected:
    void OnUpdate() override;

private:
    bool Step(float step);
    void ClearSegment();

    Engine::Handle<PathNode> m_destination;
};

}  // namespace Game
