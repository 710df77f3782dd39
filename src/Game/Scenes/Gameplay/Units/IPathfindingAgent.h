#pragma once
#include "Engine/Handle.h"

namespace Game {

class PathNode;

// What an enemy and its spawner need from the enemy's movement agent. Implemented by the
// agent component on the enemy's object; found there by type.
class IPathfindingAgent {
public:
    virtual ~IPathfindingAgent() = default;

    // The node the agent stands on; clears any destination progress.
    virtual void Init(const Engine::Handle<PathNode>& node) = 0;
    virtual void MoveTowards(const Engine::Handle<PathNode>& destination) = 0;
    virtual bool IsMoving() const = 0;
    virtual bool HasReachedDestination() const = 0;
    // The enemy died: stop steering for good.
    virtual void Disable() = 0;
};

}  // namespace Game
