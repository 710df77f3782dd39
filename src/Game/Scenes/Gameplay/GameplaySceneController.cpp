#include "Game/Scenes/Gameplay/GameplaySceneController.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void GameplaySceneController::OnAwake() { ObjectTrackerExtensions::Track<GameplaySceneController>(this); }

}  // namespace Game
