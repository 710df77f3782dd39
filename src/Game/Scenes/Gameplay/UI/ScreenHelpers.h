#pragma once
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Handle.h"

namespace Game::ScreenHelpers {

// Activates the popup's object and plays its show clip at speed 1.
void Open(const Engine::Handle<Engine::AnimationPlayer>& popup, const std::shared_ptr<Engine::AnimationClip>& clip);
// Deactivates the popup's object.
void Close(const Engine::Handle<Engine::AnimationPlayer>& popup);

// Stops the wave routines of every tracked spawner.
void StopSpawners();
// Starts again, at `waveNumber`, every tracked spawner whose kills reached its activation threshold.
void RestartSpawners(int waveNumber);

}  // namespace Game::ScreenHelpers
