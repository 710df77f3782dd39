#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"

namespace Game {

// Moves its object exactly along the segments of the path graph at a set speed, without
// physics. Keeps the node it left, the node it heads for and the progress between them, and
// places the object there after all frame updates. Variants choose the next node.
class PathfindingAgent : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PathfindingAgent";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_speed", m_speed);
    }

    float MovementSpeed() const { return m_speed; }
    void SetMovementSpeed(float speed) { m_speed = speed; }
    const Engine::Handle<PathNode>& NodeFrom() const { return m_from; }
    const Engine::Handle<PathNode>& NodeTo() const { return m_to; }
    // Progress along the current segment, 0 to 1.
    float Progress() const { return m_t; }

    // Stands the agent on `node`, with no segment and no progress.
    void Init(const Engine::Handle<PathNode>& node);
    virtual void MoveTowards(const Engine::Handle<PathNode>& destination) { (void)destination; }

    bool isMoving = false;
    bool hasReachedDestination = false;

protected:
    void OnLateUpdate() override;

    // Walks `step` along segments, running AtNode whenever the agent stands on a node.
    // A segment of zero length counts as passed.
    bool WalkPath(float step);
    // The node rule: sets m_to (with m_t = 0) and answers true, or answers false to stop.
    virtual bool AtNode() { return false; }
    // Called on reaching m_to, before it becomes m_from.
    virtual void OnArrived() {}

    // Tracked key nodes sorted by X-Y distance to `destination` (stable).
    static void CollectKeyNodes(const PathNode& destination, std::vector<Engine::Handle<PathNode>>& out);
    static float PlanarDistanceXY(const PathNode& a, const PathNode& b);
    // Clears m_to and m_t; sets hasReachedDestination when `destination` is m_from.
    void BeginMoveTowards(const Engine::Handle<PathNode>& destination, Engine::Handle<PathNode>& stored);

    float m_speed = 0.0f;
    Engine::Handle<PathNode> m_from;
    float m_t = 0.0f;
    Engine::Handle<PathNode> m_to;
};

}  // namespace Game
