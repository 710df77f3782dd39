/*
 * Registers the debug and path graph components with the registry the caller passes in, and
 * exposes three of their methods under string names.
 */
#include "Game/Debug/RegisterDebugTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Debug/FramesSlowdown.h"
#include "Game/Debug/InvisibleUI.h"
#include "Game/Debug/LogConsole.h"
#include "Game/Debug/PerformanceOverlay.h"
#include "Game/Scenes/Gameplay/Environment/AlwaysMoveAlongLocalPath.h"
#include "Game/Scenes/Gameplay/Pathfinding/NodesCreationHelper.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathGraphGizmos.h"

namespace Game {

void RegisterDebugTypes(Engine::ComponentRegistry& registry) {
    registry.Register<FramesSlowdown>();
    registry.Register<InvisibleUI>();
    registry.Register<LogConsole>();
    // The name is a string separate from the method pointer: renaming the C++ method leaves it
    // unchanged, and a lookup by name needs this exact spelling.
    registry.Method<LogConsole>("Show", &LogConsole::Show);
    registry.Method<LogConsole>("Hide", &LogConsole::Hide);
    registry.Register<PerformanceOverlay>();
    registry.Register<PathGraphGizmos>();
    registry.Register<NodesCreationHelper>();
    registry.Method<NodesCreationHelper>("RecreateDebugNodes", &NodesCreationHelper::RecreateDebugNodes);
    registry.Register<AlwaysMoveAlongLocalPath>();
}

}  // namespace Game
