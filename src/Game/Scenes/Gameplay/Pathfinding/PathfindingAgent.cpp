/*
 * Moves an agent along the path graph one segment at a time. Its place is the pair m_from and m_to
 * with the fraction m_t between them: WalkPath advances these by a distance, and the late update
 * turns them into a transform position.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgent.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/Transform.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void PathfindingAgent::Init(const Engine::Handle<PathNode>& node) {
    m_from = node;
    m_to.Reset();
    m_t = 0.0f;
    isMoving = false;
    hasReachedDestination = false;
}

void PathfindingAgent::BeginMoveTowards(const Engine::Handle<PathNode>& destination, Engine::Handle<PathNode>& stored) {
    stored = destination;
    m_to.Reset();
    m_t = 0.0f;
    // An agent without a start node never counts as having arrived.
    hasReachedDestination = !m_from.IsNull() && m_from == destination;
}

void PathfindingAgent::OnLateUpdate() {
    if (!m_from) return;
    if (!m_to || m_t < 0.001f) {
        GetTransform().SetPosition(m_from->VisualPosition());
        return;
    }
    // Both ends are read anew each frame, so the agent follows nodes that move.
    const Engine::Vector3 a = m_from->VisualPosition();
    const Engine::Vector3 b = m_to->VisualPosition();
    GetTransform().SetPosition(a + (b - a) * m_t);
}

// Spends the step over as many segments as it covers. True means the agent is still on a segment,
// false that it has no next node or no direct route to it.
bool PathfindingAgent::WalkPath(float step) {
    for (;;) {
        if (!m_to) {
            if (!m_from || !AtNode()) return false;
        }
        const Route* segment = nullptr;
        if (!m_from->TryGetDirectRoute(m_to.Get(), segment)) {
            Engine::Log::Message("Current path doesn't exist");
            m_to.Reset();
            m_t = 0.0f;
            return false;
        }
        const float length = segment->distance;
        // A zero-length segment is crossed at once without using any of the step, and the division
        // below is avoided.
        if (length > 0.0f) {
            const float remaining = length * (1.0f - m_t);
            // With length 4 and m_t 0.5, a step of 1 raises m_t to 0.75, while a step of 5 uses 2
            // and carries 3 on. A step that ends exactly on the node leaves the arrival to a later
            // call.
            if (step <= remaining) {
                m_t += step / length;
                return true;
            }
            step -= remaining;
        }
        // Called before the ends are shifted, so m_from and m_to still describe the finished
        // segment.
        OnArrived();
        m_from = m_to;
        m_to.Reset();
        m_t = 0.0f;
    }
}

float PathfindingAgent::PlanarDistanceXY(const PathNode& a, const PathNode& b) {
    const Engine::Vector3 pa = a.GetTransform().Position();
    const Engine::Vector3 pb = b.GetTransform().Position();
    return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

void PathfindingAgent::CollectKeyNodes(const PathNode& destination, std::vector<Engine::Handle<PathNode>>& out) {
    out.clear();
    for (PathNode* node : ObjectTracker::Get<PathNode>())
        if (node->IsKeyNode()) out.emplace_back(node);
    // Nearest to the destination first. The stable sort keeps tracker order among equal distances.
    std::stable_sort(out.begin(), out.end(), [&destination](const auto& a, const auto& b) {
        return PlanarDistanceXY(*a, destination) < PlanarDistanceXY(*b, destination);
    });
}

}  // namespace Game
