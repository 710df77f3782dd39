/*
 * Routes a pressed attack to its aiming screen and counts upgrades per attack type. The controller
 * tracks itself on creation, which is how the attacks find it when they start. Screens are found
 * through the same tracker, at start and again before an attack if one is still absent.
 */
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/LaserActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsActionableAttack.h"
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/LaserAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/RocketsAttackScreen.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void AttackButtonsController::OnCreate() { ObjectTrackerExtensions::Track<AttackButtonsController>(this); }

void AttackButtonsController::OnStart() { FindScreens(); }

void AttackButtonsController::OnDestroy() {
    boulderActionableAttack.Reset();
    rocketsActionableAttack.Reset();
    laserActionableAttack.Reset();
    _boulderAttackScreen.Reset();
    _rocketsAttackScreen.Reset();
    _laserAttackScreen.Reset();
}

void AttackButtonsController::FindScreens() {
    // A handle that is already set is kept. An empty one is searched for again on each attack, so
    // a screen that appears after OnStart is still found.
    if (!_boulderAttackScreen) _boulderAttackScreen = ObjectTracker::GetAny<BoulderAttackScreen>();
    if (!_rocketsAttackScreen) _rocketsAttackScreen = ObjectTracker::GetAny<RocketsAttackScreen>();
    if (!_laserAttackScreen) _laserAttackScreen = ObjectTracker::GetAny<LaserAttackScreen>();
}

void AttackButtonsController::StartAttack(AttackButtonType type, const std::shared_ptr<AttackButtonConfig>& config) {
    FindScreens();
    switch (type) {
        case AttackButtonType::Boulder:
            // Shown without a level: BoulderActionableAttack reads its own when it fires. The
            // other two screens receive the level here.
            if (_boulderAttackScreen) return _boulderAttackScreen->Show(config);
            break;
        case AttackButtonType::Rockets:
            if (_rocketsAttackScreen) return _rocketsAttackScreen->Show(config, GetAttackButtonLevel(type));
            break;
        case AttackButtonType::Laser:
            if (_laserAttackScreen) return _laserAttackScreen->Show(config, GetAttackButtonLevel(type));
            break;
    }
    // Reached when the screen is absent or the type has no case; a shown screen has already
    // returned.
    Engine::Log::Errorf("[AttackButtonsController] No aiming screen for attack {}!", static_cast<int>(type));
}

// The map's operator[] adds a missing type with value 0, so even this read can insert an entry and
// the method cannot be const.
int AttackButtonsController::GetAttackButtonLevel(AttackButtonType type) { return _attackButtonsLevel[type]; }

// A type not seen before starts from 0, so its first upgrade gives 1.
void AttackButtonsController::UpgradeAttackButtonLevel(AttackButtonType type) { ++_attackButtonsLevel[type]; }

}  // namespace Game
