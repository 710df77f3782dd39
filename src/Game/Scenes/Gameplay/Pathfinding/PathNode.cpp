/*
 * Holds each node's direct connections and finds its cheapest routes by repeatedly combining them
 * with the neighbours' tables. One recalculation takes a new stamp, invalidates, measures
 * distances, seeds the tables with the direct routes, runs passes until nothing changes, and then
 * finishes. Each stage must be done on every node before the next begins, because nodes write into
 * each other's connections and read each other's tables. Both tables point into one list of
 * records, so a cheaper way to a neighbour also changes the record of the direct connection to it.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

// Shared by all nodes: the number of the current recalculation and the next free node index within
// it.
uint32_t PathNode::s_stamp = 0;
int32_t PathNode::s_nextIndex = 0;

namespace {

// Height in y is ignored: (0, 0, 0) to (3, 7, 4) measures 5.
float GroundDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void PathNode::OnCreate() { ObjectTrackerExtensions::Track<PathNode>(this); }

void PathNode::OnDestroy() {
    // Nodes refer to each other; let go so a destroyed graph is freed.
    m_links.clear();
    m_directConnections.clear();
    m_routes.clear();
    m_records.clear();
    m_routeSlots.clear();
}

Engine::Vector3 PathNode::VisualPosition() const {
    Engine::Vector3 position = GetTransform().Position();
    position.z -= m_extraOffsetZ;
    return position;
}

// Without a level root the result is not cached, so a later call tries again, while the error is
// logged once per node.
Engine::Vector3 PathNode::WorldPosition() {
    if (m_worldPositionCached && !m_canMove) return m_worldPosition;
    const Engine::Vector3 visual = VisualPosition();
    LevelRoot* root = ObjectTracker::GetAny<LevelRoot>();
    if (!Engine::Object::IsAlive(root)) {
        if (!m_missingRootReported) {
            m_missingRootReported = true;
            Engine::Log::Errorf("Path node '{}' found no LevelRoot; its world position is used",
                                Owner() ? Owner()->Name() : Name());
        }
        return visual;
    }
    m_worldPosition = root->GetTransform().InverseTransformPoint(visual);
    m_worldPositionCached = true;
    return m_worldPosition;
}

// A new stamp makes every index from earlier recalculations stale without visiting the nodes.
void PathNode::BeginRecalculation() {
    ++s_stamp;
    if (s_stamp == 0) ++s_stamp;  // 0 marks a table never built
    s_nextIndex = 0;
}

// Gives the node an index on the first call after a new stamp and repeats it afterwards, so nodes
// reached only through links get one too.
int32_t PathNode::IndexForCurrentPass() {
    if (m_indexStamp != s_stamp) {
        m_indexStamp = s_stamp;
        m_index = s_nextIndex++;
    }
    return m_index;
}

int32_t PathNode::FindRouteSlot(const PathNode* destination) const {
    // Equal stamps mean the destination's index was given in the recalculation that built this
    // table, so it can be used directly as an array position.
    if (m_tableStamp != 0 && destination->m_indexStamp == m_tableStamp) {
        const auto index = static_cast<size_t>(destination->m_index);
        return index < m_routeSlots.size() ? m_routeSlots[index] : -1;
    }
    // The destination was numbered by a later recalculation that skipped this node.
    for (size_t i = 0; i < m_routes.size(); ++i)
        if (m_routes[i].destination.Get() == destination) return static_cast<int32_t>(i);
    return -1;
}

// Relax adds no route from a node to itself, so asking for one fails unless the node is directly
// linked to itself.
bool PathNode::TryGetRoute(const PathNode* destination, const Route*& route) const {
    route = nullptr;
    if (!destination) return false;
    const int32_t slot = FindRouteSlot(destination);
    if (slot < 0) return false;
    route = &m_records[m_routes[static_cast<size_t>(slot)].record];
    return true;
}

bool PathNode::TryGetDirectRoute(const PathNode* neighbour, const Route*& route) const {
    route = nullptr;
    if (!neighbour) return false;
    for (const DirectEntry& entry : m_directConnections)
        if (entry.node.Get() == neighbour) {
            route = &m_records[entry.record];
            return true;
        }
    return false;
}

void PathNode::InvalidateRouts() {
    m_directConnections.clear();
    m_routes.clear();
    m_records.clear();
    m_routeSlots.clear();
    m_changeLog.clear();
    // Stamp 0 sends lookups to the scan of the now empty table, so they fail until the table is
    // rebuilt.
    m_tableStamp = 0;
}

// The last call for a pair wins, whatever its price. A replaced record stays in the list, unused
// by this entry, until the node is invalidated.
void PathNode::SetDirect(PathNode& owner, const Engine::Handle<PathNode>& neighbour, float distance, float price) {
    // A fresh record: a table built earlier may still hold the old one.
    const auto record = static_cast<uint32_t>(owner.m_records.size());
    owner.m_records.emplace_back(neighbour, distance, price);
    for (DirectEntry& entry : owner.m_directConnections)
        if (entry.node == neighbour) {
            entry.record = record;
            return;
        }
    owner.m_directConnections.push_back(DirectEntry{neighbour, record});
}

// Writes connections into other nodes as well as this one, so all tracked nodes must have been
// invalidated first or the reverse connections would be wiped.
void PathNode::RecalculateDistances(std::span<PathNode* const> trackedNodes) {
    const Engine::Vector3 position = GetTransform().Position();
    Engine::Handle<PathNode> self;
    for (const Link& link : m_links) {
        if (!link.node) {
            Engine::Log::Warningf("Path node '{}' has a link without a node; it is skipped",
                                  Owner() ? Owner()->Name() : Name());
            continue;
        }
        PathNode& other = *link.node;
        const float length =
            link.overrideDistance ? link.distance : GroundDistance(position, other.GetTransform().Position());
        // The ladder penalty goes into the price only: a ladder of length 2 costs 20 when routes
        // are compared, but its distance stays 2.
        SetDirect(*this, link.node, length, link.isLadder ? length * m_ladderPenalty : length);
        // Plain links are mirrored. A ladder or one-way link gives no way back unless the other
        // node has its own link.
        if (!link.isLadder && !link.oneWay) {
            if (self.IsNull()) self = Engine::Handle<PathNode>(this);
            SetDirect(other, self, length, length);
        }
    }
    // A movable node at rest joins, both ways and at no cost, every tracked node within
    // kJoinDistance. While it moves it gets no such joins, so routes can't pass through them.
    if (!m_canMove || moving) return;
    for (PathNode* other : trackedNodes) {
        if (other == this || !other) continue;
        if (GroundDistance(position, other->GetTransform().Position()) > kJoinDistance) continue;
        if (self.IsNull()) self = Engine::Handle<PathNode>(this);
        SetDirect(*this, Engine::Handle<PathNode>(other), 0.0f, 0.0f);
        SetDirect(*other, self, 0.0f, 0.0f);
    }
}

// Seeds the route table with the direct connections, sharing their records instead of copying
// them.
void PathNode::InitializeDirectRoutes() {
    m_routes.clear();
    m_tableStamp = s_stamp;
    m_routeSlots.assign(static_cast<size_t>(s_nextIndex), -1);
    for (const DirectEntry& entry : m_directConnections) {
        const int32_t index = entry.node->IndexForCurrentPass();
        // A neighbour that isn't tracked gets its index just now, which can lie past the size the
        // array was given above.
        if (static_cast<size_t>(index) >= m_routeSlots.size()) m_routeSlots.resize(static_cast<size_t>(index) + 1, -1);
        m_routeSlots[static_cast<size_t>(index)] = static_cast<int32_t>(m_routes.size());
        m_routes.push_back(RouteEntry{entry.node, entry.record, index});
    }
}

// Adds the link's price to that of the neighbour's route and keeps the sum if it is new or
// cheaper. With a link of 3 and a route of 4, the offer of 7 replaces a 9 but not a 6 or another
// 7.
bool PathNode::Relax(size_t d, size_t i, bool neighbourCurrent) {
    PathNode* neighbour = m_directConnections[d].node.Get();
    const RouteEntry& entry = neighbour->m_routes[i];
    PathNode* destination = entry.destination.Get();
    if (destination == this) return false;
    const Route& r = neighbour->m_records[entry.record];
    const Route& direct = m_records[m_directConnections[d].record];
    const float price = direct.price + r.price;
    const float distance = direct.distance + r.distance;
    // Indices stored in a neighbour's table count only if it was built in this recalculation.
    // Otherwise the destination is asked for its current one.
    const int32_t index = neighbourCurrent ? entry.destinationIndex : destination->IndexForCurrentPass();
    const auto at = static_cast<size_t>(index);
    const int32_t slot = at < m_routeSlots.size() ? m_routeSlots[at] : -1;
    if (slot < 0) {
        // Copied before anything is appended: when the node is its own neighbour, the push_back
        // below can reallocate the vector that entry refers into.
        Engine::Handle<PathNode> key = entry.destination;
        if (at >= m_routeSlots.size()) m_routeSlots.resize(std::max(at + 1, static_cast<size_t>(s_nextIndex)), -1);
        m_routeSlots[at] = static_cast<int32_t>(m_routes.size());
        // The size before the push_back is the position the new route will take.
        m_changeLog.push_back(static_cast<uint32_t>(m_routes.size()));
        const auto record = static_cast<uint32_t>(m_records.size());
        m_records.emplace_back(m_directConnections[d].node, distance, price);
        m_routes.push_back(RouteEntry{std::move(key), record, index});
        return true;
    }
    Route& existing = m_records[m_routes[static_cast<size_t>(slot)].record];
    // Strictly cheaper, so the first route found wins a tie and equal routes can't keep the passes
    // going.
    if (!(price < existing.price)) return false;
    if (existing.nextNode.Get() != neighbour) existing.nextNode = m_directConnections[d].node;
    existing.distance = distance;
    existing.price = price;
    m_changeLog.push_back(static_cast<uint32_t>(slot));
    return true;
}

// Returns true if any route was added or cheapened, which tells the caller that another pass is
// needed.
bool PathNode::PerformRoutesRecalculationStep(std::vector<uint32_t>& scratch) {
    // Routes only get cheaper, so a neighbour's route that hasn't changed since the last pass
    // over it (at the same link price) can't cheapen anything here: only the changed ones are
    // offered, in table order, which leaves the tables as a pass over every route would.
    bool changed = false;
    for (size_t d = 0; d < m_directConnections.size(); ++d) {
        PathNode* neighbour = m_directConnections[d].node.Get();
        const uint32_t q = m_directConnections[d].record;
        const bool neighbourCurrent = neighbour->m_tableStamp == s_stamp;
        const float priceBefore = m_records[q].price;
        const DirectEntry& seen = m_directConnections[d];
        // A node linked to itself appends to the table it reads: always the whole table, by index.
        size_t from = 0;
        // The price can differ from the one seen because another neighbour offered a cheaper way
        // to this one, and the two tables share the record. Then the whole table is offered again.
        if (seen.scanned && neighbour != this && priceBefore == seen.seenPrice) {
            from = neighbour->m_routes.size();
            scratch.assign(neighbour->m_changeLog.begin() + seen.seenChanges, neighbour->m_changeLog.end());
            // A route may be logged several times between passes. Changes 5, 2, 5, 3 become 2, 3,
            // 5, each offered once.
            std::sort(scratch.begin(), scratch.end());
            scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());
            for (const uint32_t i : scratch) {
                if (Relax(d, i, neighbourCurrent)) changed = true;
                // The link itself got cheaper (negative lengths): every later route is offered again.
                if (!(m_records[q].price == priceBefore)) {
                    from = i + 1;
                    break;
                }
            }
        }
        for (size_t i = from; i < neighbour->m_routes.size(); ++i)
            if (Relax(d, i, neighbourCurrent)) changed = true;
        DirectEntry& entry = m_directConnections[d];
        entry.scanned = true;
        entry.seenChanges = static_cast<uint32_t>(neighbour->m_changeLog.size());
        // Routes offered before a change of the link's price were offered at the old one.
        entry.seenPrice = m_records[q].price == priceBefore ? priceBefore : std::nanf("");
    }
    return changed;
}

// The scanned flags must go together with the logs, since seenChanges is a position in a
// neighbour's log that is now empty.
void PathNode::FinishRecalculation() {
    m_changeLog.clear();
    m_changeLog.shrink_to_fit();
    for (DirectEntry& entry : m_directConnections) entry.scanned = false;
}

}  // namespace Game
