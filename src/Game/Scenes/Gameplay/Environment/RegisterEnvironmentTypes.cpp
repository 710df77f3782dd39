/*
 * Adds the level block, progress saver and damage feedback components to the registry passed in.
 */
#include "Game/Scenes/Gameplay/Environment/RegisterEnvironmentTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/GameProgress/GameProgressSaver.h"
#include "Game/Scenes/Gameplay/Environment/PlivexCube.h"
#include "Game/Visuals/HealthBarInGame.h"
#include "Game/Visuals/OnDamagedMeshMaterialEffect.h"

namespace Game {

void RegisterEnvironmentTypes(Engine::ComponentRegistry& registry) {
    registry.Register<PlivexCube>();
    // The name is a plain string, so renaming the C++ method does not change it, and lookups by
    // name depend on it.
    registry.Method<PlivexCube>("RecreateMesh", &PlivexCube::RecreateMesh);

    registry.Register<GameProgressSaver>();

    registry.Register<HealthBarInGame>();
    registry.Register<OnDamagedMeshMaterialEffect>();
}

}  // namespace Game
