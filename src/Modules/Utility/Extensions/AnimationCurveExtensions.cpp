/*
 * Samples a curve by progress through a caller-chosen duration, forwards or backwards.
 */
#include "Modules/Utility/Extensions/AnimationCurveExtensions.h"

namespace Game {

float AnimationCurveExtensions::EvaluateCustom(const Engine::AnimationCurve& curve, float currentTime, float maxTime) {
    if (curve.Empty()) return 0.0f;
    const Engine::Keyframe& last = curve.Keys().back();
    if (maxTime <= 0.000001f) return last.value;
    // With maxTime 4, the last key at 2 and currentTime 1, the curve is read at 1 / 4 * 2 = 0.5.
    return curve.Evaluate(currentTime / maxTime * last.time);
}

float AnimationCurveExtensions::EvaluateCustomReverse(const Engine::AnimationCurve& curve, float reversedCurrentTime,
                                                      float maxTime) {
    return EvaluateCustom(curve, maxTime - reversedCurrentTime, maxTime);
}

}  // namespace Game
