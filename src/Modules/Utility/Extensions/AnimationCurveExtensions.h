#pragma once
#include "Engine/Animation/AnimationCurve.h"

namespace Game {

class AnimationCurveExtensions {
public:
    AnimationCurveExtensions() = delete;

    // `maxTime` maps onto the curve's whole length: the curve at currentTime / maxTime * (time of
    // the last key); the last key's value when maxTime <= 0.000001 (0 without keys).
    static float EvaluateCustom(const Engine::AnimationCurve& curve, float currentTime, float maxTime);
    // EvaluateCustom at (maxTime - reversedCurrentTime).
    static float EvaluateCustomReverse(const Engine::AnimationCurve& curve, float reversedCurrentTime, float maxTime);
};

}  // namespace Game
