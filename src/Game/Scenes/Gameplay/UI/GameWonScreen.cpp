/*
 * Shows the popup when a tracked spawner reports its waves completed, and takes the player onward
 * from there. LaunchNextLevel writes the progress first and only then asks for scene 0, so the
 * record is committed before the load is requested. A missing controller or storage is logged and
 * leaves the record alone, but the scene is loaded all the same.
 */
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"

#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/Interfaces/IStorage.h"

namespace Game {

namespace {

// The stored progress moves on to the level after the one being played, as a fresh record of that level.
void StoreNextLevel() {
    GameplaySceneController* controller = nullptr;
    if (!ObjectTracker::TryGetAny<GameplaySceneController>(controller)) {
        Engine::Log::Error("[GameWon] No gameplay controller: the next level is not stored");
        return;
    }
    auto* storage = Services::Get<IStorage>();
    if (!storage) {
        Engine::Log::Error("[GameWon] No IStorage registered: the next level is not stored");
        return;
    }
    // Counted from the level in play, not from the stored record: playing level 4 stores 5,
    // whatever the record held.
    const int nextLevel = controller->LevelNumber() + 1;
    std::shared_ptr<GameProgressData> progress = storage->GetRef<GameProgressData>();
    progress->Reset();
    // Goes in after Reset, so that the reset cannot undo it, and before Commit, which writes the
    // record.
    progress->levelNumber = nextLevel;
    storage->Commit(*progress);
    Engine::Log::Messagef("[GameWon] Next level {0} stored", nextLevel);
}

}  // namespace

void GameWonScreen::OnCreate() { ObjectTrackerExtensions::Track<GameWonScreen>(this); }

void GameWonScreen::OnStart() {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>())
        m_wavesCompleted.push_back(spawner->onAllWavesCompleted.Subscribe([this] { Show(); }));
}

// The callbacks capture this, so they must not outlast the screen.
void GameWonScreen::OnDestroy() { m_wavesCompleted.clear(); }

bool GameWonScreen::IsShown() const { return m_animation && m_animation->Owner()->IsActiveSelf(); }

void GameWonScreen::Show() {
    ScreenPanel::Show(m_animation, m_animationClip);
    ScreenHelpers::StopSpawners();
}

void GameWonScreen::Hide() { ScreenPanel::Hide(m_animation); }

void GameWonScreen::LaunchNextLevel() {
    StoreNextLevel();
    Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);
}

}  // namespace Game
