/*
 * Launches a boulder by spawning its template at the launch point and handing it the values that
 * the configuration gives for the current attack level.
 */
#include "Game/Scenes/Gameplay/Attacks/BoulderActionableAttack.h"

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderBullet.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Towers/TowerRotation.h"

namespace Game {

void BoulderActionableAttack::OnStart() {
    // The base finds the controller; without this call Level would return 0 for each shot.
    ActionableAttack::OnStart();
    _config = FindConfig<BoulderAttackButtonConfig>(AttackButtonType::Boulder);
}

void BoulderActionableAttack::Attack(float speed) {
    if (!HasConfig(_config.get(), "BoulderActionableAttack") || !_initialPosition) return;
    const Engine::Transform& launch = _initialPosition->GetTransform();
    Engine::Vector3 position = launch.Position();
    // Only X and Z come from the chosen spot: (3, 9, 4) with a launch height of 2 gives (3, 2, 4).
    if (_spawnPosition) position = Engine::Vector3(_spawnPosition->x, position.y, _spawnPosition->z);
    const Engine::Vector3 direction = launch.Forward();
    Engine::SceneObject* boulder = BulletContainer::Spawn(_boulderBullet, position, TowerRotation::LookRotation(direction));
    // Null covers both a failed spawn and a template without the component.
    auto* bullet = boulder ? boulder->GetComponent<BoulderBullet>() : nullptr;
    if (!bullet) {
        Engine::Log::Error("[BoulderActionableAttack] The boulder template has no BoulderBullet!");
        return;
    }
    const int level = Level(AttackButtonType::Boulder);
    bullet->Init(direction, _config->DamageAt(level), _config->PushBackAt(level), speed, _config->SizeAt(level),
                 _config->LifeTimeAt(level));
}

}  // namespace Game
