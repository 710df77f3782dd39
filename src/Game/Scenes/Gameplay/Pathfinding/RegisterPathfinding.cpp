/*
 * Enters the path graph types and the agents that walk it in the component registry, along with
 * two methods bound by name. The agents come in two families: those moved directly along segments
 * and the one that steers a rigid body.
 */
#include "Game/Scenes/Gameplay/Pathfinding/RegisterPathfinding.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgent.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingAgentOld.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathfindingTank2.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsRotator.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsSineMover.h"

namespace Game {

void RegisterPathfindingTypes(Engine::ComponentRegistry& registry) {
    registry.Register<PathNode>();
    registry.Register<LevelRoot>();
    registry.Register<Pathfinding>();
    registry.Method<Pathfinding>("RecalculateRoutes", &Pathfinding::RecalculateRoutes);

    // The base agent can be registered itself because it is concrete; its own MoveTowards does
    // nothing.
    registry.Register<PathfindingAgent>();
    registry.Register<PathfindingAgentOld>();
    registry.Register<PathfindingSoldier>();
    registry.Register<PathfindingTank>();
    registry.Register<PathfindingTank2>();

    // Its base PhysicsPathfindingAgent is abstract, as MoveTowards is pure there, so just the
    // concrete class is entered.
    registry.Register<PhysicsPathfindingSoldier>();
    // AddImpulse is overloaded; the cast selects the version without parameters.
    registry.Method<PhysicsPathfindingSoldier>(
        "AddImpulse", static_cast<void (PhysicsPathfindingSoldier::*)()>(&PhysicsPathfindingSoldier::AddImpulse));
    registry.Register<Throwaway::PhysicsRotator>();
    registry.Register<Throaway::PhysicsSineMover>();
}

}  // namespace Game
