/*
 * Reads the saved progress and switches to the gameplay scene with matching settings. Both
 * services must be registered before the scene starts, otherwise it logs which one is absent and
 * stays where it is.
 */
#include "Game/Scenes/StartUp/StartUpSceneController.h"

#include <memory>

#include "Engine/Log.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/Interfaces/IStorage.h"

namespace Game {

void StartUpSceneController::OnStart() {
    auto* levels = Services::Get<LevelsConfig>();
    auto* storage = Services::Get<IStorage>();
    if (!levels || !storage) {
        Engine::Log::Error(std::string("[StartUp] Cannot open the first level: no ") +
                           (!levels ? "LevelsConfig" : "IStorage") + " registered.");
        return;
    }
    std::shared_ptr<GameProgressData> progress = storage->GetRef<GameProgressData>();
    const int storedLevel = progress->levelNumber;

    auto settings = std::make_shared<GameplaySceneSettings>();
    // A stored 5 gives level 5 with the saved progress attached. A stored 0 gives level 1 without
    // it, while the scene name is still looked up with 0.
    settings->levelNumber = storedLevel >= 1 ? storedLevel : 1;
    if (storedLevel >= 1) settings->levelProgress = progress;

    // The stored number, not the raised one: a fresh save (0) opens the first tutorial scene.
    FullscreenTransition::SwitchTo<GameplaySceneController, GameplaySceneSettings>(
        m_transitionPrefab, std::move(settings), levels->GetLevelSceneName(storedLevel), false);
}

}  // namespace Game
