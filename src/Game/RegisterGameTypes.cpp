/*
 * Fills a component registry with the engine's and the game's types by calling one registration
 * function per area, all on the same registry. The overload without arguments passes the global
 * registry to the other one, so both entry points share one list. A static pointer remembers a
 * finished run on the global registry and turns later runs on it into an early return. Any other
 * registry is filled again on each call.
 */
#include "Game/RegisterGameTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Game/Debug/RegisterDebugTypes.h"
#include "Game/RegisterSceneGameTypes.h"
#include "Game/Scenes/Gameplay/Attacks/RegisterAttacks.h"
#include "Game/Scenes/Gameplay/CameraControls/RegisterCameraControls.h"
#include "Game/Scenes/Gameplay/Bullets/RegisterBullets.h"
#include "Game/Scenes/Gameplay/Environment/RegisterEnvironmentTypes.h"
#include "Game/Scenes/Gameplay/Environment/RegisterPlatformTypes.h"
#include "Game/Scenes/Gameplay/RegisterCombat.h"
#include "Game/Scenes/Gameplay/RegisterGameplay.h"
#include "Game/Scenes/Gameplay/TemplateSpawner.h"
#include "Game/Scenes/Gameplay/Pathfinding/RegisterPathfinding.h"
#include "Game/Scenes/Gameplay/Towers/RegisterTowers.h"
#include "Game/Scenes/Gameplay/Tutorial/RegisterTutorialTypes.h"
#include "Game/Scenes/Gameplay/UI/RegisterShopTypes.h"
#include "Game/Scenes/Gameplay/UI/RegisterTouchInputTypes.h"
#include "Game/Scenes/Gameplay/UI/RegisterHudTypes.h"
#include "Modules/UDM/RegisterDebugMenuTypes.h"
#include "procedural_polygon/Runtime/RegisterProceduralPolygons.h"
#include "analytics/Runtime/Core/RegisterAnalytics.h"
#include "ui.safearea/Runtime/RegisterSafeArea.h"
#include "user-consent/Runtime/Scripts/RegisterUserConsent.h"

namespace Game {

void RegisterGameTypes(Engine::ComponentRegistry& registry) {
    // Stays null until a run on the global registry has finished. Runs on another registry neither
    // set nor clear it.
    static Engine::ComponentRegistry* done = nullptr;
    if (done == &registry) return;
    Engine::RegisterEngineTypes(registry);
    RegisterSceneGameTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterCombatTypes(registry);
    RegisterBulletTypes(registry);
    RegisterAttackTypes(registry);
    RegisterCameraControlTypes(registry);
    RegisterTowerTypes(registry);
    RegisterPathfindingTypes(registry);
    RegisterEnvironmentTypes(registry);
    RegisterPlatformTypes(registry);
    RegisterTouchInputTypes(registry);
    RegisterShopTypes(registry);
    RegisterHudTypes(registry);
    RegisterTutorialTypes(registry);
    RegisterTemplateSpawner(registry);
    Parvenox::SafeArea::RegisterSafeAreaTypes(registry);
    UDM::RegisterDebugMenuTypes(registry);
    Parvenox::ProceduralPolygons::RegisterProceduralPolygonTypes(registry);
    Parvenox::Analytics::RegisterAnalyticsTypes(registry);
    Parvenox::UserConsent::RegisterUserConsentTypes(registry);
    RegisterDebugTypes(registry);
    // Set after the whole list, so a run cut short by an exception is not taken for a finished
    // one. Other registries are not remembered because one may be destroyed and a new one created
    // at its address, which the check above would then wrongly skip.
    if (&registry == &Engine::ComponentRegistry::Global()) done = &registry;
}

void RegisterGameTypes() { RegisterGameTypes(Engine::ComponentRegistry::Global()); }

}  // namespace Game
