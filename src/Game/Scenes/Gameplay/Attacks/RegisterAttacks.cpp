/*
 * Makes one Register call for each component type used by the special attacks and their screens.
 * The call gets only the type, with no instance or name, so each class has to be fully defined
 * here through its own header.
 */
#include "Game/Scenes/Gameplay/Attacks/RegisterAttacks.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderBullet.h"
#include "Game/Scenes/Gameplay/Attacks/LaserActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsBullet.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonPlate.h"
#include "Game/Scenes/Gameplay/UI/BoulderAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/LaserAttackScreen.h"
#include "Game/Scenes/Gameplay/UI/RocketsAttackScreen.h"

namespace Game {

void RegisterAttackTypes(Engine::ComponentRegistry& registry) {
    registry.Register<AttackButtonsController>();
    registry.Register<BoulderActionableAttack>();
    registry.Register<LaserActionableAttack>();
    registry.Register<RocketsActionableAttack>();
    registry.Register<BoulderBullet>();
    registry.Register<LaserBullet>();
    registry.Register<RocketsBullet>();
    // A separate component declared in RocketsBullet.h, so it needs its own entry beside
    // RocketsBullet: it sits on the wave's trigger and passes contacts on to the rocket.
    registry.Register<RocketsBulletShockWave>();
    registry.Register<AttackButtonPlate>();
    registry.Register<BoulderAttackScreen>();
    registry.Register<LaserAttackScreen>();
    registry.Register<RocketsAttackScreen>();
}

}  // namespace Game
