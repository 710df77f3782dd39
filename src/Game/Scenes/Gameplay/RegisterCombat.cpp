/*
 * Enters the gameplay types for health, damage, currency, enemies and waves in the component
 * registry it is given. It keeps no state of its own, and the path graph types are not among its
 * entries.
 */
#include "Game/Scenes/Gameplay/RegisterCombat.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/DamageTrigger.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Units/DestroyAfterDeath.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Units/EnemyAnimations.h"
#include "Game/Scenes/Gameplay/Units/EnemyCoinsGainedEffect.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Game/Scenes/Gameplay/Waves/SingleWaveConfig.h"

namespace Game {

void RegisterCombatTypes(Engine::ComponentRegistry& registry) {
    registry.Register<Health>();
    // The name is a string apart from the member pointer, so renaming the C++ method leaves the
    // registered name unchanged.
    registry.Method<Health>("DebugDealDamage5", &Health::DebugDealDamage5);
    registry.Method<Health>("DebugDealDamage100", &Health::DebugDealDamage100);
    registry.Register<Goal>();
    registry.Register<DamageTrigger>();
    registry.Register<Currency>();
    registry.Register<Enemy>();
    registry.Register<EnemyCoinsGainedEffect>();
    registry.Register<EnemyAnimations>();
    registry.Register<DestroyAfterDeath>();
    registry.Register<BelongsToWave>();
    registry.Register<EnemySpawner>();
    // The wave configuration is entered as an asset, not as a component like the types above, so
    // it needs the other call.
    registry.RegisterAsset<SingleWaveConfig>();
}

}  // namespace Game
