#pragma once
#include <string_view>
#include <vector>

#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingAgent.h"

namespace Game {

// The agent every enemy carries. The first hop avoids ladders (falling back to key nodes and
// then to a neighbour); later hops follow the route tables as they are.
class PhysicsPathfindingSoldier : public PhysicsPathfindingAgent {
public:
    static constexpr std::string_view kTypeName = "Game.PhysicsPathfindingSoldier";

    static constexpr float kKeyNodeSlack = 1.0f;
    static constexpr float kMinLength = 1e-5f;
    static constexpr float kDefaultImpulse = 5.0f;

    void MoveTowards(const Engine::Handle<PathNode>& destination) override;

    // A push in the body's frame that falls off with the length of `direction`.
    void AddImpulse(const Engine::Vector3& direction, float impulseForce);
    // Forward push of the default strength.
    void AddImpulse();

    const Engine::Handle<PathNode>& Destination() const { return m_destination; }
    const std::vector<Engine::Handle<PathNode>>& KeyNodes() const { return m_keyNodes; }

protected:
    void OnFixedStep() override;

private:
    bool ChooseFirstHop();
    bool Step(float dt);
    // Handles m_to as passed; answers whether the agent moved on to a new segment.
    bool PassTarget();
    bool SegmentIsFlat() const;
    Engine::Vector3 GroundDirectionToTarget() const;

    Engine::Handle<PathNode> m_destination;
    PathNodeView m_destinationView;
    std::vector<Engine::Handle<PathNode>> m_keyNodes;
};

}  // namespace Game
