/*
 * Moves an agent along the path graph from the route tables alone, weighing afresh on every update
 * whether to go on or turn round. MoveTowards stores the destination and drops the current
 * segment; OnUpdate turns speed and frame time into a distance, which Step spends node by node.
 * m_from, m_to and m_t hold the position between calls, and an empty m_to means standing on
 * m_from. Step's answer becomes isMoving, so a failed lookup halts the agent for that frame.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgentOld.h"

#include <utility>

#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Game {

void PathfindingAgentOld::MoveTowards(const Engine::Handle<PathNode>& destination) {
    BeginMoveTowards(destination, m_destination);
    // The first hop is taken by the first step.
}

void PathfindingAgentOld::OnUpdate() {
    isMoving = m_destination ? Step(m_speed * Engine::Time::DeltaTime()) : false;
}

void PathfindingAgentOld::ClearSegment() {
    m_to.Reset();
    m_t = 0.0f;
}

bool PathfindingAgentOld::Step(float step) {
    for (;;) {
        if (!m_from) return false;
        const bool atDestination = m_from == m_destination;
        if (atDestination && !m_to) {
            hasReachedDestination = true;
            return false;
        }
        // The lookup may fail only at the destination, where the way back counts as 0 and route is
        // not read. Without an m_to the agent can't be at the destination here, so the hop below
        // has a valid route.
        const Route* route = nullptr;
        const bool hasRoute = m_from->TryGetRoute(m_destination.Get(), route);
        if (!hasRoute && !atDestination) return false;

        if (!m_to) {
            const Engine::Handle<PathNode> next = route->nextNode;
            const Route* direct = nullptr;
            if (!m_from->TryGetDirectRoute(next.Get(), direct)) {
                Engine::Log::Error("Invalid position!");
                return false;
            }
            // A step that ends exactly on the node leaves m_t at 1; the arrival is left to a later
            // step.
            if (direct->distance > 0.0f && step <= direct->distance) {
                m_to = next;
                m_t = step / direct->distance;
                return true;
            }
            // Arrives there; a segment of zero length counts as passed.
            step -= direct->distance > 0.0f ? direct->distance : 0.0f;
            m_from = next;
            continue;
        }

        const Route* segment = nullptr;
        if (!m_from->TryGetDirectRoute(m_to.Get(), segment)) {
            Engine::Log::Message("Invalid position!");
            ClearSegment();
            return false;
        }
        const float price = segment->price;
        const float length = segment->distance;
        const float t = m_t;
        // With price 10, t 0.3, 4 to go from m_from and 12 from m_to, turning back costs 3 + 4 = 7
        // and going on 7 + 12 = 19, so the agent turns. A tie keeps it going.
        const float backCost = t * price + (atDestination ? 0.0f : route->price);
        float onRoutePrice = 0.0f;
        if (m_to != m_destination) {
            const Route* ahead = nullptr;
            if (!m_to->TryGetRoute(m_destination.Get(), ahead)) {
                Engine::Log::Error("Invalid position!");
                ClearSegment();
                return false;
            }
            onRoutePrice = ahead->price;
        }
        const float goOnCost = price - t * price + onRoutePrice;
        const Route* back = nullptr;
        if (backCost < goOnCost && m_to->TryGetDirectRoute(m_from.Get(), back)) {
            const float travelled = t * length;
            if (step > travelled) {
                step -= travelled;
                ClearSegment();
                continue;
            }
            std::swap(m_from, m_to);
            // Reversing turns t into 1 - t: at 0.3 of a length of 10, a step of 1 gives 0.7 + 0.1
            // = 0.8.
            m_t = 1.0f - t + (length > 0.0f ? step / length : 0.0f);
            return true;
        }
        const float remaining = length * (1.0f - t);
        if (length > 0.0f && step <= remaining) {
            m_t += step / length;
            return true;
        }
        step -= length > 0.0f ? remaining : 0.0f;
        m_from = m_to;
        ClearSegment();
    }
}

}  // namespace Game
