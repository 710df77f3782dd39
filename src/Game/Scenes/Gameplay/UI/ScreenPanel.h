#pragma once
#include <memory>
#include <string>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Handle.h"

namespace Game::ScreenPanel {

// Activates the panel carrying `animation` and plays `clip` on it at speed 1.
void Show(const Engine::Handle<Engine::AnimationPlayer>& animation, const std::shared_ptr<Engine::AnimationClip>& clip);
// Deactivates the panel carrying `animation`.
void Hide(const Engine::Handle<Engine::AnimationPlayer>& animation);
bool IsShown(const Engine::Handle<Engine::AnimationPlayer>& animation);

// "35$".
std::string MoneyText(int amount);
// Shortest decimal form: 2, 1.5, 0.25.
std::string DecimalText(float value);

}  // namespace Game::ScreenPanel
