/*
 * Shows and hides panels through the object that owns their animation player, and formats numbers
 * for their labels.
 */
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"

#include <fmt/format.h>

#include "Engine/SceneObject.h"
#include "Modules/Utility/Extensions/AnimationExtensions.h"

namespace Game::ScreenPanel {

void Show(const Engine::Handle<Engine::AnimationPlayer>& animation, const std::shared_ptr<Engine::AnimationClip>& clip) {
    // An empty handle makes this a no-op, so callers need no check of their own.
    if (!animation) return;
    // Activated before the clip is set, so playback begins on an active object.
    animation->Owner()->SetActive(true);
    AnimationExtensions::SetAndAutoPlay(animation.Get(), clip, 1.0f);
}

void Hide(const Engine::Handle<Engine::AnimationPlayer>& animation) {
    if (animation) animation->Owner()->SetActive(false);
}

bool IsShown(const Engine::Handle<Engine::AnimationPlayer>& animation) {
    return animation && animation->Owner()->IsActiveSelf();
}

std::string MoneyText(int amount) { return fmt::format("{}$", amount); }

std::string DecimalText(float value) { return fmt::format("{}", value); }

}  // namespace Game::ScreenPanel
