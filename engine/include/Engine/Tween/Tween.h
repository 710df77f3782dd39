#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Handle.h"
#include "Engine/Object.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class Sequence;

// A timed change of a value. Held by the tween manager while it plays and through
// `TweenHandle`s by callers; a step reads its start value when it begins (after its delay).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // A designer curve over the tween's normalised time (the curve's key times span it).
    Tween& SetCurve(AnimationCurve curve);
    // `count` -1 loops for ever; 0 and 1 play once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Unscaled time instead of scaled.
    Tween& SetUnscaled(bool unscaled);
    // The key used by `Tweens::Kill(target)`.
    Tween& SetTarget(const void* target);
    // Killed silently once this object is dead.
    Tween& SetLink(Object* object);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to its end (raising the completion).
    void Kill(bool complete = false);
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }

    bool IsActive() const { return !m_killed; }
    bool IsComplete() const { return m_complete; }
    bool IsPaused() const { return m_paused; }
    bool IsUnscaled() const { return m_unscaled; }
    bool InSequence() const { return m_inSequence; }
    const void* Target() const { return m_target; }
    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }
    int Loops() const { return m_loops; }
    // Delay plus all loops; infinity when looping for ever.
    float TotalDuration() const;
    float Elapsed() const { return m_elapsed; }

    // Moves the tween to `elapsed` seconds from its creation (delay included). Used by the manager and sequences.
    void Goto(float elapsed);
    // Advances by `dt` seconds; kills the tween when it completed.
    void Advance(float dt);

protected:
    explicit Tween(float duration);
    // Puts a finished tween back in the state a new one of `duration` starts from (no delay,
    // loops, callbacks, target or link; default ease and time scale), for reuse by the manager.
    void Rearm(float duration);
    // Reads the start value (first time the tween's window is reached).
    virtual void Begin() {}
    // Writes the value at eased progress `t` (may leave [0, 1] for overshooting eases).
    virtual void Apply(float t) = 0;
    // Sequences: drive the timeline from the previous to the new position.
    virtual void ApplyTimeline(float position, bool loopChanged, bool backward);
    bool LinkDead() const;
    void Finish();

    float EasedValue(float u) const;

    float m_duration;
    float m_delay = 0;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::Linear;
    std::optional<AnimationCurve> m_curve;
    bool m_unscaled = false;
    const void* m_target = nullptr;
    std::weak_ptr<Object> m_link;
    bool m_hasLink = false;
    std::function<void()> m_onComplete;
    std::function<void()> m_onKill;

    float m_elapsed = 0;
    int m_lastLoop = -1;
    bool m_begun = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_paused = false;
    bool m_inSequence = false;
    int64_t m_createdFrame = -1;  // a tween made during a frame first advances in the next one

    friend class Sequence;
    friend class Tweens;
};

using TweenHandle = std::shared_ptr<Tween>;

// A tween of a value through a getter and a setter.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mixer = T (*)(const T& from, const T& to, float t);

    ValueTween(Getter get, Setter set, T to, float duration, Mixer mix)
        : Tween(duration), m_get(std::move(get)), m_set(std::move(set)), m_to(to), m_mix(mix) {}

    const T& StartValue() const { return m_from; }
    const T& EndValue() const { return m_to; }

protected:
    void Begin() override { m_from = m_get(); }
    void Apply(float t) override { m_set(m_mix(m_from, m_to, t)); }

    Getter m_get;
    Setter m_set;
    T m_from{};
    T m_to;
    Mixer m_mix;
};

// Steps on a timeline: tweens, callbacks and intervals. Children are owned by the sequence.
class Sequence : public Tween {
public:
    Sequence();

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float time, Tween& tween) { return Insert(time, tween.shared_from_this()); }
    // At the start of the last appended / joined / inserted step.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);

protected:
    void Apply(float) override {}
    void ApplyTimeline(float position, bool loopChanged, bool backward) override;

private:
    struct Step {
        float start;
        TweenHandle tween;                 // null for callbacks
        std::function<void()> callback;
        float Length() const { return tween ? tween->TotalDuration() : 0.0f; }
    };
    void Add(float start, const TweenHandle& tween);
    void Move(float from, float to);

    std::vector<Step> m_steps;
    float m_lastStart = 0;
    float m_position = -1;  // timeline position; < 0 before the first update
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace Engine
