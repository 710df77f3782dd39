#include "Game/RegisterGameTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Game/RegisterSceneGameTypes.h"
#include "Game/Scenes/Gameplay/Environment/RegisterEnvironmentTypes.h"
#include "Game/Scenes/Gameplay/RegisterCombat.h"
#include "Game/Scenes/Gameplay/RegisterGameplay.h"
#include "Game/Scenes/Gameplay/Pathfinding/RegisterPathfinding.h"

namespace Game {

void RegisterGameTypes(Engine::ComponentRegistry& registry) {
    static Engine::ComponentRegistry* done = nullptr;
    if (done == &registry) return;
    Engine::RegisterEngineTypes(registry);
    RegisterSceneGameTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterCombatTypes(registry);
    RegisterPathfindingTypes(registry);
    RegisterEnvironmentTypes(registry);
    if (&registry == &Engine::ComponentRegistry::Global()) done = &registry;
}

void RegisterGameTypes() { RegisterGameTypes(Engine::ComponentRegistry::Global()); }

}  // namespace Game
