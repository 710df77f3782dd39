#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Math.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class Transform;

struct TweenSettings {
    Ease defaultEase = Ease::OutQuad;
    bool defaultUnscaled = false;
};

// Creates and runs tweens. Tweens advance once per frame (after the components' updates
// that created them, never inside the call that starts them) through a manager component
// on an object kept across loads, made on first use in the current world.
class Tweens {
public:
    // Default settings; kills every running tween.
    static void Init(const TweenSettings& settings = {});
    static const TweenSettings& Settings();

    // Transform tweens: target = the transform, linked to its object.
    static TweenHandle Move(Transform& transform, const Vector3& to, float duration);
    static TweenHandle MoveLocal(Transform& transform, const Vector3& to, float duration);
    // Euler degrees, the shortest way.
    static TweenHandle RotateLocal(Transform& transform, const Vector3& toEuler, float duration);
    static TweenHandle Rotate(Transform& transform, const Vector3& toEuler, float duration);
    static TweenHandle ScaleLocal(Transform& transform, const Vector3& to, float duration);
    // Shakes away from the start by `punch` and settles back: `vibrato` swings, each
    // `elasticity` (0..1) times the last.
    static TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);

    // Getter / setter tweens (`Color` also suits graphics, `Size` rect sizes).
    static TweenHandle Float(std::function<float()> get, std::function<void(const float&)> set, float to,
                             float duration);
    static TweenHandle Colour(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                              float duration);
    // Only the alpha channel changes.
    static TweenHandle Alpha(std::function<Color()> get, std::function<void(const Color&)> set, float to,
                             float duration);
    static TweenHandle Size(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                            const Vector2& to, float duration);
    static TweenHandle Vector(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                              const Vector3& to, float duration);

    // Calls `callback` after `seconds`.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback);
    static SequenceHandle CreateSequence();

    // Kills the running tweens whose target is `target`; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();

    // Advances every running tween (by hand; the manager does this once per frame).
    static void Update(float deltaTime, float unscaledDeltaTime);
    // The manager's frame step: tweens made earlier in frame `frame` wait for the next one.
    static void UpdateFrame(float deltaTime, float unscaledDeltaTime, int64_t frame);

    // Adds a tween made elsewhere to the running set.
    static TweenHandle Play(TweenHandle tween);
};

}  // namespace Engine
