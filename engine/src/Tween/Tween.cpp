/*
 * Runs the clock of a tween and the timeline of a sequence. Advance adds frame time and calls
 * Goto, which turns elapsed time into a loop number and a position from 0 to 1 for ApplyTimeline.
 * A plain tween eases that position and applies it; a sequence turns it into a time and moves its
 * steps there, driving child tweens through their own Goto. Finish ends a tween and fires its kill
 * callback, whether it completed, was killed or lost its linked object.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Tween/Tweens.h"
#include "Engine/World.h"

namespace Engine {

Tween::Tween(float duration) : m_duration(duration) { Rearm(duration); }

// Puts the options and the progress back to their defaults, so a reused tween carries nothing over
// from its last run. Ease and time mode come from the settings in force now.
void Tween::Rearm(float duration) {
    // The negated comparison also turns away NaN.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) throw std::invalid_argument("duration");
    m_duration = duration;
    m_delay = 0;
    m_loops = 1;
    m_loopType = LoopType::Restart;
    m_ease = Tweens::Settings().defaultEase;
    m_curve.reset();
    m_unscaled = Tweens::Settings().defaultUnscaled;
    m_target = nullptr;
    m_link.reset();
    m_hasLink = false;
    m_onComplete = nullptr;
    m_onKill = nullptr;
    m_elapsed = 0;
    // -1 means no loop has been applied yet, so the first step isn't taken for a loop change.
    m_lastLoop = -1;
    m_begun = false;
    m_complete = false;
    m_killed = false;
    m_paused = false;
    m_inSequence = false;
    // Tweens::UpdateFrame compares this with its frame to pass over a tween made in that same
    // frame.
    m_createdFrame = -1;
    if (World* world = World::TryCurrent()) m_createdFrame = world->FrameCount();
}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    // A curve takes precedence over the ease, so it has to go for the new ease to count.
    m_curve.reset();
    return *this;
}

Tween& Tween::SetCurve(AnimationCurve curve) {
    if (curve.Empty()) throw std::invalid_argument("curve");
    m_curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count < -1) throw std::invalid_argument("count");
    if (m_inSequence && count < 0) throw std::logic_error("a tween inside a sequence can't loop for ever");
    // 0 is taken as one loop; -1 repeats without end.
    m_loops = count == 0 ? 1 : count;
    m_loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) throw std::invalid_argument("seconds");
    m_delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    m_target = target;
    return *this;
}

Tween& Tween::SetLink(Object* object) {
    // Kept apart from the weak pointer to tell a tween that was never linked from one whose object
    // is gone.
    m_hasLink = object != nullptr;
    m_link = object ? std::weak_ptr<Object>(object->shared_from_this()) : std::weak_ptr<Object>();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    m_onKill = std::move(callback);
    return *this;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
float Tween::TotalDuration() const {
    if (m_loops < 0) return std::numeric_limits<float>::infinity();
    return m_delay + m_duration * static_cast<float>(m_loops);
}

bool Tween::LinkDead() const {
    if (!m_hasLink) return false;
    auto object = m_link.lock();
    return !Object::IsAlive(object.get());
}

float Tween::EasedValue(float u) const {
    // Stretches 0 to 1 over the curve's own time range, up to its last key.
    if (m_curve) return m_curve->Evaluate(u * m_curve->LastTime());
    return EaseValue(m_ease, u);
}

void Tween::ApplyTimeline(float position, bool, bool) { Apply(EasedValue(position)); }

// With delay 1, duration 2 and 3 Yoyo loops, elapsed 3.5 gives p 2.5, loop 1 and u 0.25. Loop 1
// runs backward, so position 0.75 is applied. From p 6 on the tween is done.
void Tween::Goto(float elapsed) {
    if (m_killed) return;
    if (LinkDead()) {
        Finish();
        return;
    }
    m_elapsed = elapsed;
    const float p = elapsed - m_delay;
    if (p < 0.0f) {
        if (m_begun) {  // rewound before its start (a sequence going back)
            m_complete = false;
            ApplyTimeline(0.0f, m_lastLoop != 0, false);
            m_lastLoop = 0;
        }
        return;
    }
    if (!m_begun) {
        m_begun = true;
        Begin();
    }
    const bool forever = m_loops < 0;
    const bool done = !forever && p >= m_duration * static_cast<float>(m_loops);
    int loop = 0;
    float u = 1.0f;
    // Leaves u at 1 and names the last loop, so the tween lands exactly on its end however far the
    // step overshot. With two Yoyo loops that end is position 0.
    if (done) {
        loop = m_loops - 1;
    } else if (m_duration > 0.0f) {
        loop = static_cast<int>(std::floor(p / m_duration));
        u = (p - static_cast<float>(loop) * m_duration) / m_duration;
    }
    const bool backward = m_loopType == LoopType::Yoyo && (loop % 2) == 1;
    const bool loopChanged = m_lastLoop >= 0 && loop != m_lastLoop;
    m_lastLoop = loop;
    ApplyTimeline(backward ? 1.0f - u : u, loopChanged, backward);
    // Applying a value runs outside code that may have killed this tween.
    if (m_killed) return;
    // Completion fires once per pass; going back below the end clears m_complete, so a rewound
    // tween can complete again.
    if (done && !m_complete) {
        m_complete = true;
        if (m_onComplete) {
            auto callback = m_onComplete;  // the callback may replace itself
            callback();
        }
    } else if (!done) {
        m_complete = false;
    }
}

void Tween::Advance(float dt) {
    if (m_killed || m_paused) return;
    Goto(m_elapsed + dt);
    // Finishing happens here and not in Goto, so a sequence's children, moved by Goto, stay alive
    // after completing and can be rewound.
    if (m_complete && !m_killed) Finish();
}

void Tween::Finish() {
    if (m_killed) return;
    // Set before the callback runs, so a Kill from inside it returns at once.
    m_killed = true;
    if (m_onKill) {
        auto callback = std::move(m_onKill);
        m_onKill = nullptr;
        callback();
    }
}

// Without complete, the value stays where the last step left it. With it, a finite tween jumps to
// its total duration, while an endless one, having no end, is put at position 1 and its completion
// callback is called.
void Tween::Kill(bool complete) {
    if (m_killed) return;
    if (complete && !m_complete) {
        if (m_loops < 0) {
            if (!m_begun) {
                m_begun = true;
                Begin();
            }
            ApplyTimeline(1.0f, false, false);
            m_complete = true;
            if (m_onComplete && !m_killed) {
                auto callback = m_onComplete;
                callback();
            }
        } else {
            Goto(TotalDuration());
        }
    }
    Finish();
}

// ---- Sequence

Sequence::Sequence() : Tween(0.0f) { m_ease = Ease::Linear; }

void Sequence::Add(float start, const TweenHandle& tween) {
    if (!tween) throw std::invalid_argument("tween");
    if (tween.get() == this) throw std::invalid_argument("tween");
    if (m_begun) throw std::logic_error("a sequence can't change once it has started");
    if (tween->m_inSequence) throw std::logic_error("the tween is already in a sequence");
    if (tween->m_begun || tween->m_killed) throw std::logic_error("the tween has already started");
    if (tween->m_loops < 0) throw std::invalid_argument("tween");  // endless loops have no end on a timeline
    tween->m_inSequence = true;
    Step step{start, tween, nullptr};
    // Keeps the steps sorted by start. Equal starts go after those already there, so they run in
    // the order they were added.
    auto it = std::upper_bound(m_steps.begin(), m_steps.end(), start,
                               [](float t, const Step& s) { return t < s.start; });
    m_steps.insert(it, std::move(step));
    // Join starts at this time. Callbacks leave it alone, so a Join after a callback still lines
    // up with the last tween added.
    m_lastStart = start;
    // After a tween of length 2, appending one of 3 starts it at 2 and makes the duration 5.
    // Joining one of 4 then also starts at 2 and makes it 6.
    m_duration = std::max(m_duration, start + tween->TotalDuration());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    Add(m_duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Add(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    if (!(time >= 0.0f)) throw std::invalid_argument("time");
    Add(time, tween);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (!(time >= 0.0f)) throw std::invalid_argument("time");
    if (!callback) throw std::invalid_argument("callback");
    if (m_begun) throw std::logic_error("a sequence can't change once it has started");
    auto it = std::upper_bound(m_steps.begin(), m_steps.end(), time,
                               [](float t, const Step& s) { return t < s.start; });
    m_steps.insert(it, Step{time, nullptr, std::move(callback)});
    m_duration = std::max(m_duration, time);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(m_duration, std::move(callback)); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (!(seconds >= 0.0f)) throw std::invalid_argument("seconds");
    if (m_begun) throw std::logic_error("a sequence can't change once it has started");
    // Only the end moves, so the next Append starts later.
    m_duration += seconds;
    return *this;
}

void Sequence::Move(float from, float to) {
    if (to > from) {
        for (size_t i = 0; i < m_steps.size() && !m_killed; ++i) {
            Step& s = m_steps[i];
            // The steps are sorted by start, so the rest lie ahead too.
            if (to < s.start) break;
            if (!s.tween) {
                // Forward moves fire callbacks with from < start <= to, so two moves that meet at
                // a callback's time fire it once.
                if (from < s.start) s.callback();
                continue;
            }
            const float length = s.Length();
            // A completed step behind the old position is left alone, so it can't overwrite a
            // value that a later step now drives.
            if (from >= s.start + length && s.tween->m_complete) continue;
            s.tween->Goto(std::min(to - s.start, length));
        }
    } else if (to < from) {
        // Goes through the steps last to first, so where several drive one value, the earliest has
        // the last word.
        for (size_t i = m_steps.size(); i-- > 0 && !m_killed;) {
            Step& s = m_steps[i];
            if (from < s.start) continue;
            if (!s.tween) {
                if (to <= s.start && s.start < from) s.callback();
                continue;
            }
            if (!s.tween->m_begun) continue;
            // The small step below zero sends Goto into its rewind branch, which restores the
            // start value and clears completion.
            s.tween->Goto(std::max(to - s.start, 0.0f) - (to < s.start ? 1e-6f : 0.0f));
        }
    }
    m_position = to;
}

void Sequence::ApplyTimeline(float position, bool loopChanged, bool backward) {
    // The clamp keeps an ease that overshoots from leaving the timeline.
    const float target = std::clamp(EasedValue(position), 0.0f, 1.0f) * m_duration;
    // In a Restart loop the rest of the pass is played out, then begun tweens are rewound without
    // firing callbacks. Position -1 lets callbacks at time 0 fire again.
    if (loopChanged) {
        if (m_loopType == LoopType::Restart) {
            Move(m_position, m_duration);
            if (m_killed) return;
            for (size_t i = m_steps.size(); i-- > 0;)
                if (m_steps[i].tween && m_steps[i].tween->m_begun) m_steps[i].tween->Goto(-1e-6f);
            m_position = -1.0f;
        } else {
            // Goes to the turning point first. In a linear Yoyo of length 4, a step from 3.5 to
            // 4.5 lands on 3.5 again; without this detour a callback at 4 would be missed.
            Move(m_position, backward ? m_duration : 0.0f);
        }
        if (m_killed) return;
    }
    Move(m_position, target);
}

}  // namespace Engine
