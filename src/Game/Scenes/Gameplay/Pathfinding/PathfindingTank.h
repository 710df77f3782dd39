#pragma once
#include <string_view>
#include <vector>

#include "Game/Scenes/Gameplay/Pathfinding/PathfindingSoldier.h"

namespace Game {

// A soldier that plans only ladder-free routes, heading for a key node when none reaches
// the destination.
class PathfindingTank : public PathfindingSoldier {
public:
    static constexpr std::string_view kTypeName = "Game.PathfindingTank";

    void MoveTowards(const Engine::Handle<PathNode>& destination) override;

    const std::vector<Engine::Handle<PathNode>>& KeyNodes() const { return m_keyNodes; }

protected:
    bool TryToUpdateThePath() override;

private:
    std::vector<Engine::Handle<PathNode>> m_keyNodes;
};

}  // namespace Game
