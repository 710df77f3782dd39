/*
 * Registers scene controllers, transition and utility components and configuration assets, and
 * binds four transition methods to names so that they can be reached by string. Each binding
 * follows the registration of its own component type. The last step installs the converter for
 * attack button configurations, after their asset types are in.
 */
#include "Game/Startup/AnalyticsInitialization.h"
#include "Game/RegisterSceneGameTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/AttackButtonConfigJson.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransitionCubes.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/StartUp/StartUpSceneController.h"
#include "Modules/ProtectedTime/ServerProtectedTime.h"
#include "Modules/Utility/AlwaysRotate.h"
#include "Modules/Utility/BackButton.h"
#include "Modules/Utility/ButtonExposed.h"

namespace Game {

void RegisterSceneGameTypes(Engine::ComponentRegistry& registry) {
    registry.Register<StartUpSceneController>();
    registry.Register<AnalyticsInitialization>();
    registry.Register<GameplaySceneController>();

    registry.Register<FullscreenTransition>();
    // The name and the member pointer are separate arguments: renaming the C++ method leaves the
    // string as it was, so anything that looks the method up by name keeps depending on this text.
    registry.Method<FullscreenTransition>("OnStartAnimationFinished", &FullscreenTransition::OnStartAnimationFinished);
    registry.Method<FullscreenTransition>("OnEndAnimationFinished", &FullscreenTransition::OnEndAnimationFinished);
    registry.Register<FullscreenTransitionCubes>();
    registry.Method<FullscreenTransitionCubes>("RunAppearance", &FullscreenTransitionCubes::RunAppearance);
    registry.Method<FullscreenTransitionCubes>("RunDisappearance", &FullscreenTransitionCubes::RunDisappearance);

    registry.Register<AlwaysRotate>();
    registry.Register<BackButton>();
    registry.Register<ButtonExposed>();

    registry.RegisterAsset<GameConfig>();
    registry.RegisterAsset<LevelsConfig>();
    registry.RegisterAsset<ProtectedTimeSettings>();
    registry.RegisterAsset<TowerConfig>();
    registry.RegisterAsset<AttackButtonConfig>();
    // ActionableAttack::FindConfig casts an entry to one of these three kinds, so the concrete
    // types are registered beside the plain AttackButtonConfig.
    registry.RegisterAsset<BoulderAttackButtonConfig>();
    registry.RegisterAsset<LaserAttackButtonConfig>();
    registry.RegisterAsset<RocketsAttackButtonConfig>();
    // Takes no registry, so unlike the lines above it is not tied to the one passed in, and it
    // runs again with each call of this function.
    InstallAttackButtonConfigConverter();
}

}  // namespace Game
