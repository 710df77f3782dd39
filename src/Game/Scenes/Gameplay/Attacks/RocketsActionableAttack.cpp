/*
 * Drops one rocket above each marker placed so far, with a pause after each. Attack checks the
 * config and starts Salvo, which runs over many frames on its own copy of the marker list while
 * SetTarget may go on adding to the shared one.
 */
#include "Game/Scenes/Gameplay/Attacks/RocketsActionableAttack.h"

#include <algorithm>

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsBullet.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Towers/TowerRotation.h"

namespace Game {

void RocketsActionableAttack::OnStart() {
    ActionableAttack::OnStart();
    _config = FindConfig<RocketsAttackButtonConfig>(AttackButtonType::Rockets);
    // Read once, so rockets start from the height this object had at its start, whatever the
    // height of the marker.
    _startYPos = GetTransform().Position().y;
}

void RocketsActionableAttack::OnDestroy() {
    ActionableAttack::OnDestroy();
    _currentRocketsTargets.clear();
}

void RocketsActionableAttack::Attack() {
    if (!HasConfig(_config.get(), "RocketsActionableAttack")) return;
    StartRoutine(Salvo());
}

Engine::Routine RocketsActionableAttack::Salvo() {
    // Only this salvo's markers: targets placed for a later salvo stay with it.
    const std::vector<Engine::Handle<Engine::SceneObject>> salvo = _currentRocketsTargets;
    const RocketsAttackButtonConfig& config = *_config;
    const int level = Level(AttackButtonType::Rockets);
    const Engine::Vector3 down(0.0f, -1.0f, 0.0f);
    for (const auto& marker : salvo) {
        // A marker that has gone since the copy was made gets no rocket, but its pause still runs.
        if (marker) {
            const Engine::Vector3 at = marker->GetTransform().Position();
            // With a start height of 20, a marker at (3, 0, 7) gives a rocket at (3, 20, 7),
            // facing down.
            Engine::SceneObject* rocket =
                BulletContainer::Spawn(_rocketsBullet, {at.x, _startYPos, at.z}, TowerRotation::LookRotation(down));
            if (auto* bullet = rocket ? rocket->GetComponent<RocketsBullet>() : nullptr)
                bullet->Init(down, config.DamageAt(level), config.PushBackAt(level), config.bulletSpeed,
                             config.explosionDuration, config.expansionDuration, config.expansionSpeed,
                             config.SizeAt(level));
            else
                Engine::Log::Error("[RocketsActionableAttack] The rocket template has no RocketsBullet!");
            Engine::Destroy(marker.Get(), kMarkerSeconds);
        }
        co_await Engine::Wait::Seconds(config.delayBetweenRockets);
    }
    // Takes out only the copied entries instead of clearing the list: with A and B in this salvo
    // and C added during it, C remains.
    std::erase_if(_currentRocketsTargets, [&](const Engine::Handle<Engine::SceneObject>& target) {
        return std::find(salvo.begin(), salvo.end(), target) != salvo.end();
    });
}

}  // namespace Game
