/*
 * Walks an agent along a stored list of nodes and checks that list against the route tables at
 * each node. WalkPath calls AtNode on a node; AtNode drops a list that no longer fits, lets
 * TryToUpdateThePath replace it, then aims m_to at the next entry. m_nodeId is the index of m_from
 * in the list and moves on with each arrival.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingSoldier.h"

#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Game {

void PathfindingSoldier::MoveTowards(const Engine::Handle<PathNode>& destination) {
    BeginMoveTowards(destination, m_destination);
    m_currentPath.clear();
    m_nodeId = 0;
    // Picks the first segment at once; the old list must be gone by now, or it could still steer
    // this choice.
    if (m_from) AtNode();
}

void PathfindingSoldier::OnUpdate() {
    isMoving = m_destination ? WalkPath(m_speed * Engine::Time::DeltaTime()) : false;
}

bool PathfindingSoldier::AtNode() {
    const Route* next = nullptr;
    // The list fits only if its current entry is m_from and a direct link still leads to the next
    // entry.
    const bool fits = HasNodeAhead() && m_currentPath[static_cast<size_t>(m_nodeId)] == m_from &&
                      m_from->TryGetDirectRoute(m_currentPath[static_cast<size_t>(m_nodeId) + 1].Get(), next);
    if (!fits) {
        m_currentPath.clear();
        m_nodeId = 0;
    }
    if (IsAtDestination()) {
        hasReachedDestination = true;
        return false;
    }
    TryToUpdateThePath();
    if (!HasNodeAhead()) return false;
    m_to = m_currentPath[static_cast<size_t>(m_nodeId) + 1];
    m_t = 0.0f;
    return true;
}

bool PathfindingSoldier::TryToUpdateThePath() {
    if (IsAtDestination()) {
        hasReachedDestination = true;
        return false;
    }
    const Route* route = nullptr;
    if (!m_from || !m_from->TryGetRoute(m_destination.Get(), route)) return false;
    // A list with nodes left survives when the new route has ladders or would lead straight back.
    // An empty or used-up list is rebuilt even over ladders.
    if (HasNodeAhead()) {
        if (route->containsLadders()) return false;
        if (m_nodeId > 0 && route->nextNode == m_currentPath[static_cast<size_t>(m_nodeId) - 1]) return false;
    }
    return RebuildPath(m_destination.Get());
}

bool PathfindingSoldier::RebuildPath(const PathNode* target) {
    m_currentPath.clear();
    m_nodeId = 0;
    m_currentPath.push_back(m_from);
    // A path without a cycle visits each destination of m_from's table at most once.
    const size_t limit = static_cast<size_t>(m_from->RouteCount()) + 1;
    const PathNode* current = m_from.Get();
    const Route* route = nullptr;
    // The size limit ends the walk if the tables lead round in a circle; the check below then
    // rejects the list.
    while (current != target && current->TryGetRoute(target, route) && m_currentPath.size() <= limit) {
        m_currentPath.push_back(route->nextNode);
        current = route->nextNode.Get();
    }
    if (m_currentPath.back().Get() != target) {
        Engine::Log::Error("Something went wrong :(");
        m_currentPath.clear();
        return false;
    }
    return true;
}

}  // namespace Game
