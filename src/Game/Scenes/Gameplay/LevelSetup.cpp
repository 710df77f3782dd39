/*
 * Registers the level setup with the object tracker on creation.
 */
#include "Game/Scenes/Gameplay/LevelSetup.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void LevelSetup::OnCreate() { ObjectTrackerExtensions::Track<LevelSetup>(this); }

}  // namespace Game
