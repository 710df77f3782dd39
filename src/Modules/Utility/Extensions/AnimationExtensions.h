#pragma once
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"

namespace Game {

class AnimationExtensions {
public:
    AnimationExtensions() = delete;

    // Stops the player, makes `animationClip` its default, switches automatic play on and plays
    // the clip by name; the clip state's speed is set unless `speed` is approximately 1.
    // False (and nothing else) for a null or destroyed clip; otherwise Play's result.
    static bool SetAndAutoPlay(Engine::AnimationPlayer* animation,
                               const std::shared_ptr<Engine::AnimationClip>& animationClip, float speed);
};

}  // namespace Game
