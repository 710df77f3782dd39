#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Game/Scenes/Gameplay/Pathfinding/Route.h"

namespace Game {

class Pathfinding;

// A node of the level's path graph with its designer links and its route table.
// Both tables keep insertion order; replacing an entry keeps its place.
class PathNode : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PathNode";

    struct Link {
        Engine::Handle<PathNode> node;
        bool isLadder = false;
        bool oneWay = false;
        bool overrideDistance = false;
        float distance = 0.0f;

        template <class V>
        void VisitFields(V& v) {
            v.Field("node", node);
            v.Field("isLadder", isLadder);
            v.Field("oneWay", oneWay);
            v.Field("overrideDistance", overrideDistance);
            v.Field("distance", distance);
        }
    };

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_links", m_links);
        v.Field("m_keyNodeForTanks", m_keyNodeForTanks);
        v.Field("m_canMove", m_canMove);
        v.Field("m_extraOffsetZ", m_extraOffsetZ);
        v.Field("m_debug", m_debug);
        v.Field("m_powerSource", m_powerSource);
    }

    const std::vector<Link>& Links() const { return m_links; }
    std::vector<Link>& Links() { return m_links; }
    bool IsKeyNode() const { return m_keyNodeForTanks; }
    bool CanMove() const { return m_canMove; }
    bool IsDebug() const { return m_debug; }
    bool IsPowerSource() const { return m_powerSource; }

    // Transform position moved back along (0, 0, -1) by the visual offset.
    Engine::Vector3 VisualPosition() const;
    // VisualPosition in the level root's frame; cached for fixed nodes.
    Engine::Vector3 WorldPosition();
    // Whether WorldPosition answers its cached value from now on (a fixed node, once computed).
    bool HasFixedWorldPosition() const { return m_worldPositionCached && !m_canMove; }

    // The pointer stays valid until the next recalculation.
    bool TryGetRoute(const PathNode* destination, const Route*& route) const;
    bool TryGetDirectRoute(const PathNode* neighbour, const Route*& route) const;

    void SetDebug() { m_debug = true; }
    void SetVisualOffset(float offset) { m_extraOffsetZ = offset; }

    // Outgoing edges, in insertion order.
    int DirectConnectionCount() const { return static_cast<int>(m_directConnections.size()); }
    PathNode* DirectNeighbour(int index) const { return m_directConnections.at(static_cast<size_t>(index)).node.Get(); }
    const Route& DirectRouteAt(int index) const {
        return m_records[m_directConnections.at(static_cast<size_t>(index)).record];
    }
    // The route table, in insertion order.
    int RouteCount() const { return static_cast<int>(m_routes.size()); }
    PathNode* RouteDestination(int index) const { return m_routes.at(static_cast<size_t>(index)).destination.Get(); }
    const Route& RouteAt(int index) const { return m_records[m_routes.at(static_cast<size_t>(index)).record]; }

    // Recalculation steps, run by Pathfinding over every tracked node.
    void InvalidateRouts();
    void RecalculateDistances(std::span<PathNode* const> trackedNodes);
    void InitializeDirectRoutes();
    // One relaxation pass over the neighbours' tables; `scratch` is a reused buffer.
    bool PerformRoutesRecalculationStep(std::vector<uint32_t>& scratch);
    // Drops what only the running recalculation needs.
    void FinishRecalculation();

    // Set by the platform that carries the node while it moves.
    bool moving = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Pathfinding;

    static constexpr float m_ladderPenalty = 10.0f;
    static constexpr float kJoinDistance = 0.1f;

    struct DirectEntry {
        Engine::Handle<PathNode> node;
        uint32_t record;
        // What the last pass over this neighbour's table saw: its change log's length and the
        // price of this link's record. A later pass at the same price reads only the changes.
        uint32_t seenChanges = 0;
        float seenPrice = 0.0f;
        bool scanned = false;
    };
    struct RouteEntry {
        Engine::Handle<PathNode> destination;
        uint32_t record;
        int32_t destinationIndex;  // valid for m_tableStamp
    };

    // Every recalculation numbers the nodes it meets, so route lookups index an array.
    static void BeginRecalculation();
    int32_t IndexForCurrentPass();
    static void SetDirect(PathNode& owner, const Engine::Handle<PathNode>& neighbour, float distance, float price);
    int32_t FindRouteSlot(const PathNode* destination) const;
    // Offers the neighbour's route `i` through direct link `d`; true when the table changed.
    bool Relax(size_t d, size_t i, bool neighbourCurrent);

    std::vector<Link> m_links;
    bool m_keyNodeForTanks = false;
    bool m_canMove = false;
    float m_extraOffsetZ = 0.0f;
    bool m_debug = false;
    bool m_powerSource = false;

    Engine::Vector3 m_worldPosition{0.0f};
    bool m_worldPositionCached = false;
    bool m_missingRootReported = false;

    // Records shared by both tables, by index.
    std::vector<Route> m_records;
    std::vector<DirectEntry> m_directConnections;
    std::vector<RouteEntry> m_routes;
    std::vector<int32_t> m_routeSlots;  // destination index -> m_routes position, or -1
    std::vector<uint32_t> m_changeLog;  // m_routes positions added or cheapened, in order
    uint32_t m_tableStamp = 0;
    uint32_t m_indexStamp = 0;
    int32_t m_index = -1;

    static uint32_t s_stamp;
    static int32_t s_nextIndex;
};

}  // namespace Game
