/*
 * Enters the bullet-side component types in the registry it is given, with one Register call per
 * type and the type itself as the only argument. It keeps no state of its own. A further component
 * type needs both its header and its own call here, since registering a base class is separate
 * from registering the classes derived from it.
 */
#include "Game/Scenes/Gameplay/Bullets/RegisterBullets.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Bullets/ApplyBulletEffect.h"
#include "Game/Scenes/Gameplay/Bullets/AutoDestroy.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBallistic.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletDirect.h"
#include "Game/Scenes/Gameplay/Bullets/BulletEchoSound.h"
#include "Game/Scenes/Gameplay/Bullets/BulletPhysical.h"
#include "Game/Scenes/Gameplay/Bullets/BulletRocket.h"
#include "Game/Scenes/Gameplay/Bullets/BulletSniper.h"
#include "Game/Scenes/Gameplay/Bullets/ConstantRotator.h"
#include "Game/Scenes/Gameplay/Bullets/Poisoned.h"
#include "Game/Scenes/Gameplay/Bullets/SpeedModifier.h"
#include "Game/Scenes/Gameplay/Bullets/TowerLaserExplosion.h"

namespace Game {

// The header only forward-declares ComponentRegistry; calling its Register template needs the full
// definition included above.
void RegisterBulletTypes(Engine::ComponentRegistry& registry) {
    // BulletBase has no include of its own here: BulletSniper.h brings it in.
    registry.Register<BulletBase>();
    registry.Register<BulletBallistic>();
    registry.Register<BulletDirect>();
    registry.Register<BulletEchoSound>();
    registry.Register<BulletPhysical>();
    registry.Register<BulletRocket>();
    registry.Register<BulletRocketShockWave>();
    registry.Register<BulletSniper>();
    registry.Register<TowerLaserExplosion>();
    registry.Register<BulletContainer>();
    registry.Register<AutoDestroy>();
    registry.Register<ConstantRotator>();
    registry.Register<ApplyPoisonEffect>();
    registry.Register<ApplySlowEffect>();
    registry.Register<Poisoned>();
    registry.Register<SpeedModifier>();
}

}  // namespace Game
