/*
 * Registers the tap and pointer components with a component registry and binds two of their
 * methods to text names.
 */
#include "Game/Scenes/Gameplay/UI/RegisterTouchInputTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/UI/DebugKeys.h"
#include "Game/Scenes/Gameplay/UI/FingerMousePointer.h"
#include "Game/Scenes/Gameplay/UI/InputButtonMarker.h"
#include "Game/Scenes/Gameplay/UI/InputController.h"

namespace Game {

void RegisterTouchInputTypes(Engine::ComponentRegistry& registry) {
    registry.Register<InputButtonMarker>();
    // Bound after its type is registered; the string does not follow a rename of the member.
    registry.Method<InputButtonMarker>("OnClicked", &InputButtonMarker::OnClicked);
    registry.Register<InputController>();
    registry.Register<FingerMousePointer>();
    registry.Method<FingerMousePointer>("SetFingerVisible", &FingerMousePointer::SetFingerVisible);
    registry.Register<DebugKeys>();
}

}  // namespace Game
