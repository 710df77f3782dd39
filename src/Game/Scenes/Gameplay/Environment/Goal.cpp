/*
 * Registers each base with the object tracker when it is created.
 */
#include "Game/Scenes/Gameplay/Environment/Goal.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void Goal::OnCreate() { ObjectTrackerExtensions::Track<Goal>(this); }

}  // namespace Game
