#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Component.h"

namespace Game {

class PathNode;

// Computes the route tables of every tracked path node; one per level.
class Pathfinding : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Pathfinding";
    // Relaxation runs at least this many iterations before giving up, more in larger graphs.
    static constexpr int kMinimumIterationBound = 20;

    template <class V>
    void VisitFields(V&) {}

    // Rebuilds all tables, then posts OnPathsUpdated.
    void RecalculateRoutes();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<PathNode*> m_nodes;  // filled and emptied within one recalculation
    std::vector<uint32_t> m_scratch;
};

}  // namespace Game
