/*
 * Brings a level to life: it starts progress saving, then the spawners, either at once or, while a
 * consent popup is shown, in the first update that finds it closed. Spawners and enemies are
 * reached through the object tracker, so the controller keeps no list of them.
 */
#include "Game/Scenes/Gameplay/GameplaySceneController.h"

#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Startup/UserConsentService.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void GameplaySceneController::OnAwake() { ObjectTrackerExtensions::Track<GameplaySceneController>(this); }

void GameplaySceneController::OnStart() {
    // The saver listens before the first wave starts.
    StartProgressSaver();
    // On a first launch the legal popup covers the level: no robot comes before it closed.
    m_wavesHeld = UserConsentService::AnyPopupShown();
    if (!m_wavesHeld) StartWaves();
}

void GameplaySceneController::OnUpdate() {
    if (!m_wavesHeld || UserConsentService::AnyPopupShown()) return;
    // Cleared first, so the waves start once and a later popup does not hold them again.
    m_wavesHeld = false;
    StartWaves();
}

void GameplaySceneController::StartWaves() {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->TryRestartSpawner(1);
}

void GameplaySceneController::SetPaused(bool paused) {
    // Reaches the enemies tracked at the time of the call; one without an agent is skipped.
    for (Enemy* enemy : ObjectTracker::Get<Enemy>())
        if (Engine::Component* agent = enemy->PathfindingAgentComponent()) agent->SetEnabled(!paused);
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) spawner->SetPaused(paused);
}

void GameplaySceneController::StartProgressSaver() {
    GameProgressSaver* saver = m_gameProgressSaver ? m_gameProgressSaver.Get() : nullptr;
    if (!saver) ObjectTracker::TryGetAny<GameProgressSaver>(saver);
    // With no live saver the level still runs.
    if (Engine::Object::IsAlive(saver)) saver->Init(LevelNumber());
}

}  // namespace Game
