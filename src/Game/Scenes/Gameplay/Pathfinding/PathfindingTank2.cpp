/*
 * Picks one hop at each node instead of planning a list, and avoids ladders and the node just left
 * while another choice exists. MoveTowards gathers the key nodes and takes the first hop; OnUpdate
 * then walks, with WalkPath calling AtNode for each further hop. m_previousNode is set on arrival
 * and outlives a new MoveTowards, so a new order doesn't by itself make the agent turn back.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank2.h"

#include "Engine/Time.h"

namespace Game {
namespace {

constexpr float kKeyNodeSlack = 1.0f;

bool IsDebugNode(const Engine::Handle<PathNode>& node) { return !node.IsNull() && node->IsDebug(); }

}  // namespace

void PathfindingTank2::MoveTowards(const Engine::Handle<PathNode>& destination) {
    BeginMoveTowards(destination, m_destination);
    if (destination)
        CollectKeyNodes(*destination, m_keyNodes);
    else
        m_keyNodes.clear();
    if (m_from) AtNode();
}

void PathfindingTank2::OnUpdate() {
    isMoving = m_destination ? WalkPath(m_speed * Engine::Time::DeltaTime()) : false;
}

bool PathfindingTank2::AtNode() {
    if (!m_from) return false;
    if (m_from == m_destination) {
        hasReachedDestination = true;
        return false;
    }
    PathNode& from = *m_from;
    const PathNode* previous = m_previousNode.Get();
    // Index of the first neighbour that is neither the previous node, nor over a ladder, nor a
    // debug node; -1 means there is none.
    int firstClean = -1;
    for (int i = 0; i < from.DirectConnectionCount(); ++i) {
        const Route& record = from.DirectRouteAt(i);
        if (from.DirectNeighbour(i) != previous && !record.containsLadders() && !IsDebugNode(record.nextNode)) {
            firstClean = i;
            break;
        }
    }

    Engine::Handle<PathNode> hop;
    const Route* route = nullptr;
    // With no clean neighbour the table route is taken as it is, even over a ladder or back to the
    // previous node.
    if (from.TryGetRoute(m_destination.Get(), route) &&
        ((!route->containsLadders() && route->nextNode.Get() != previous) || firstClean < 0)) {
        hop = route->nextNode;
    } else if (m_destination) {
        // The slack admits key nodes slightly farther out than the agent: from 10 away, one at
        // 10.8 is tried, while one at 11.2 ends the search.
        const float limit = PlanarDistanceXY(from, *m_destination) + kKeyNodeSlack;
        for (const auto& keyNode : m_keyNodes) {
            if (!keyNode) continue;
            if (PlanarDistanceXY(*keyNode, *m_destination) > limit) break;
            if (from.TryGetRoute(keyNode.Get(), route) && !route->containsLadders() &&
                route->nextNode.Get() != previous && !IsDebugNode(route->nextNode)) {
                hop = route->nextNode;
                break;
            }
        }
    }
    // Last resort: a clean neighbour in connection order, whichever way it leads.
    if (hop.IsNull() && firstClean >= 0) hop = Engine::Handle<PathNode>(from.DirectNeighbour(firstClean));
    if (hop.IsNull()) {
        m_to.Reset();
        return false;
    }
    m_to = hop;
    m_t = 0.0f;
    return true;
}

}  // namespace Game
