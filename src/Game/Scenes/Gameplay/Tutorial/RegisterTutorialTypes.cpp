/*
 * Hands the tutorial's controller, caption and finger components to the given registry. The stages
 * are left out, being plain objects that the controller creates itself.
 */
#include "Game/Scenes/Gameplay/Tutorial/RegisterTutorialTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialController.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialFinger.h"
#include "Game/Scenes/Gameplay/Tutorial/TutorialText.h"

namespace Game {

void RegisterTutorialTypes(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialController>();
    registry.Register<TutorialText>();
    registry.Register<TutorialFinger>();
}

}  // namespace Game
