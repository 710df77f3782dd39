/*
 * Plans lists of nodes without ladders, towards the destination or else towards a key node near
 * it. The walking and the per-node checks stay with the base class, which calls
 * TryToUpdateThePath.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank.h"

namespace Game {

void PathfindingTank::MoveTowards(const Engine::Handle<PathNode>& destination) {
    if (destination)
        CollectKeyNodes(*destination, m_keyNodes);
    else
        m_keyNodes.clear();
    // Must come after the key nodes are collected, since the base call may plan at once and read
    // them.
    PathfindingSoldier::MoveTowards(destination);
}

bool PathfindingTank::TryToUpdateThePath() {
    if (IsAtDestination()) {
        hasReachedDestination = true;
        return false;
    }
    if (!m_from || !m_destination || HasNodeAhead()) return false;
    const Route* route = nullptr;
    // A route of length 12 and price 20 counts as having ladders, as 20 > 12 + 1; a price of 12.5
    // does not.
    if (m_from->TryGetRoute(m_destination.Get(), route) && !route->containsLadders() &&
        RebuildPath(m_destination.Get()))
        return true;
    const float fromDistance = PlanarDistanceXY(*m_from, *m_destination);
    for (const auto& keyNode : m_keyNodes) {
        if (!keyNode) continue;
        // The list is sorted by distance to the destination, so the remaining key nodes are no
        // nearer and the search can end.
        if (PlanarDistanceXY(*keyNode, *m_destination) > fromDistance) break;
        if (m_from->TryGetRoute(keyNode.Get(), route) && !route->containsLadders()) return RebuildPath(keyNode.Get());
    }
    return false;
}

}  // namespace Game
