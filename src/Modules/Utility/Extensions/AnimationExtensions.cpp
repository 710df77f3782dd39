/*
 * Swaps the clip of an animation player and starts it at a given speed.
 */
#include "Modules/Utility/Extensions/AnimationExtensions.h"

#include <stdexcept>

#include "Engine/Math.h"

namespace Game {

bool AnimationExtensions::SetAndAutoPlay(Engine::AnimationPlayer* animation,
                                         const std::shared_ptr<Engine::AnimationClip>& animationClip, float speed) {
    // Checked before the player, so a missing clip gives false even when the player is null,
    // instead of throwing.
    if (!Engine::Object::IsAlive(animationClip.get())) return false;
    if (!animation) throw std::invalid_argument("animation");
    animation->Stop();
    animation->SetDefaultClip(animationClip);
    animation->playAutomatically = true;
    const bool played = animation->Play(animationClip->Name());
    // The state is looked up by clip name after Play; without one the speed is dropped.
    if (!Engine::Approximately(1.0f, speed))
        if (Engine::AnimationState* state = animation->GetState(animationClip->Name())) state->speed = speed;
    return played;
}

}  // namespace Game
