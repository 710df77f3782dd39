/*
 * Registers the components for building sites, tower cards and the attack panel with a component
 * registry, plus one method that can be reached by name.
 */
#include "Game/Scenes/Gameplay/UI/RegisterShopTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/ExitScreenButton.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlotUI.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowerSlotSelector.h"
#include "Game/Scenes/Gameplay/UI/TowersDragAndDrop.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"

namespace Game {

void RegisterShopTypes(Engine::ComponentRegistry& registry) {
    registry.Register<TowerSlotButton>();
    registry.Register<TowersScreen>();
    registry.Register<TowerPlate>();
    registry.Register<TowerInfoScreen>();
    registry.Register<TowerSlotSelector>();
    registry.Register<ExitScreenButton>();
    registry.Register<AttackButtonScreen>();
    registry.Register<TowerCardSlotUI>();
    registry.Register<TowersDragAndDrop>();
    // The string has to stay as it is for lookups by name, even if the member is renamed. Only
    // this method is bound here; the other types are registered without any.
    registry.Method<TowersDragAndDrop>("SpawnNewCard", &TowersDragAndDrop::SpawnNewCard);
}

}  // namespace Game
