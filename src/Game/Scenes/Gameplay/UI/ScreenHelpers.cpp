/*
 * Passes a stop or restart request to the enemy spawners currently held by the object tracker.
 */
#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Utility/Extensions/AnimationExtensions.h"

namespace Game::ScreenHelpers {

void StopSpawners() {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->StopSpawner();
}

// Each spawner decides for itself whether to restart; with none tracked, the loop does nothing.
void RestartSpawners(int waveNumber) {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->TryRestartSpawner(waveNumber);
}

}  // namespace Game::ScreenHelpers
