/*
 * Gives the special attacks their link to the controller and the checks they make before firing.
 */
#include "Game/Scenes/Gameplay/Attacks/ActionableAttack.h"

#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

// The controller tracks itself in OnCreate, so the lookup is left to OnStart.
void ActionableAttack::OnStart() { _attackButtonsController = ObjectTracker::GetAny<AttackButtonsController>(); }

int ActionableAttack::Level(AttackButtonType type) const {
    // Read on each call, so an upgrade counts from the next shot.
    return _attackButtonsController ? _attackButtonsController->GetAttackButtonLevel(type) : 0;
}

bool ActionableAttack::HasConfig(const void* config, std::string_view attack) const {
    if (config) return true;
    Engine::Log::Errorf("[{}] No configuration of this attack in the level, nothing fired!", attack);
    return false;
}

}  // namespace Game
