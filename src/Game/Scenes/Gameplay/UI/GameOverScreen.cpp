/*
 * Opens the popup when a tracked base is killed, works out which wave was lost and stops the
 * spawners. RestartLostWave then uses the wave number that Show left in m_waveNumberToRestore, so
 * Show must run first; until then the number is 0. The bases are looked up once in OnStart, and an
 * infinite level subscribes to none of them.
 */
#include "Game/Scenes/Gameplay/UI/GameOverScreen.h"

#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"

#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

namespace {

// A level without a setup or a config counts as finite.
bool IsInfiniteLevel() {
    LevelSetup* setup = nullptr;
    return ObjectTracker::TryGetAny<LevelSetup>(setup) && setup->gameConfig() && setup->gameConfig()->infiniteLevel;
}

}  // namespace

void GameOverScreen::OnCreate() { ObjectTrackerExtensions::Track<GameOverScreen>(this); }

void GameOverScreen::OnStart() {
    if (IsInfiniteLevel()) return;
    for (Goal* goal : ObjectTracker::Get<Goal>())
        if (Health* health = goal->GetHealth())
            m_goalDeaths.push_back(health->onKilled.Subscribe([this](bool fallDamage) { Show(fallDamage); }));
}

void GameOverScreen::OnDestroy() { m_goalDeaths.clear(); }

bool GameOverScreen::IsShown() const { return m_animation && m_animation->Owner()->IsActiveSelf(); }

void GameOverScreen::Show(bool) {
    ScreenPanel::Show(m_animation, m_animationClip);

    EnemySpawner* last = nullptr;
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>()) last = spawner;
    // Starts from the wave of the last tracked spawner and lowers it to the oldest wave that still
    // has a tagged object: with the spawner on wave 5 and tags of waves 3 and 5 left, the result
    // is 3. Without a spawner it starts from 0.
    m_waveNumberToRestore = last ? last->currentWaveNumber : 0;
    for (BelongsToWave* tag : ObjectTracker::Get<BelongsToWave>())
        if (tag->waveNumber < m_waveNumberToRestore) m_waveNumberToRestore = tag->waveNumber;

    ScreenHelpers::StopSpawners();
}

void GameOverScreen::Hide() { ScreenPanel::Hide(m_animation); }

void GameOverScreen::RestartLostWave() {
    for (Goal* goal : ObjectTracker::Get<Goal>())
        if (Health* health = goal->GetHealth()) health->RestoreHealth(health->Max(), true);
    for (Enemy* enemy : ObjectTracker::Get<Enemy>()) Engine::Destroy(enemy->Owner());
    ScreenHelpers::RestartSpawners(m_waveNumberToRestore);
    Hide();
}

}  // namespace Game
