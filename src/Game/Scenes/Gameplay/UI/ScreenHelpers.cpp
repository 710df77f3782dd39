#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Utility/Extensions/AnimationExtensions.h"

namespace Game::ScreenHelpers {

void Open(const Engine::Handle<Engine::AnimationPlayer>& popup, const std::shared_ptr<Engine::AnimationClip>& clip) {
    if (!popup) return;
    popup->Owner()->SetActive(true);
    AnimationExtensions::SetAndAutoPlay(popup.Get(), clip, 1.0f);
}

void Close(const Engine::Handle<Engine::AnimationPlayer>& popup) {
    if (popup) popup->Owner()->SetActive(false);
}

void StopSpawners() {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->StopSpawner();
}

void RestartSpawners(int waveNumber) {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->TryRestartSpawner(waveNumber);
}

}  // namespace Game::ScreenHelpers
