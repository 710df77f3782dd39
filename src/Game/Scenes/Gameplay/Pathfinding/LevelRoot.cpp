/*
 * Registers each level root with the object tracker, where path nodes look it up.
 */
#include "Game/Scenes/Gameplay/Pathfinding/LevelRoot.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void LevelRoot::OnCreate() { ObjectTrackerExtensions::Track<LevelRoot>(this); }

}  // namespace Game
