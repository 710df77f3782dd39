/*
 * Registers LevelSetup and WorldOffsetFromParent as scene components.
 */
#include "Game/Scenes/Gameplay/RegisterGameplay.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/WorldOffsetFromParent.h"

namespace Game {

void RegisterGameplayTypes(Engine::ComponentRegistry& registry) {
    registry.Register<LevelSetup>();
    registry.Register<WorldOffsetFromParent>();
    // The string is registered separately from the C++ name, so renaming the method does not
    // change it.
    registry.Method<WorldOffsetFromParent>("UpdateWorldOffset", &WorldOffsetFromParent::UpdateWorldOffset);
}

}  // namespace Game
