/*
 * Tracks the wave tag from creation; Enemy::OnKilled untracks it.
 */
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void BelongsToWave::OnCreate() { ObjectTrackerExtensions::Track<BelongsToWave>(this); }

}  // namespace Game
