#pragma once
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Handle.h"

namespace Game::ScreenHelpers {

// Stops the wave routines of every tracked spawner.
void StopSpawners();
// Starts again, at `waveNumber`, every tracked spawner whose kills reached its activation threshold.
void RestartSpawners(int waveNumber);

}  // namespace Game::ScreenHelpers
