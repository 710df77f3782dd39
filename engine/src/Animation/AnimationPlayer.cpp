/*
 * Plays named clips on the owner: each update moves the time of the playing entries, raises the
 * clip events passed on the way, then writes the pose through the entry's sampler. SyncClips first
 * turns the clip list and the default clip into entries. Event handlers may stop, restart or
 * destroy the player, so Play and Stop raise m_generation, and FireEvents returns false to make
 * its caller leave the entry alone.
 */
#include "Engine/Animation/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Engine {

// A name already in use keeps its entry, time and playing state and takes the new clip and its
// wrap mode; SampleEntry rebinds the sampler later.
void AnimationPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
    if (!clip) throw std::invalid_argument("clip");
    std::string key(name.empty() ? std::string_view(clip->Name()) : name);
    if (std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.push_back(clip);
    clip->SortEvents();
    if (Entry* existing = FindEntry(key)) {
        existing->state.clip = std::move(clip);
        existing->state.wrapMode = existing->state.clip->wrapMode;
        return;
    }
    // Held by pointer so that states given out by GetState, and the entry being advanced, stay put
    // when m_entries grows.
    auto entry = std::make_unique<Entry>();
    entry->state.name = std::move(key);
    entry->state.wrapMode = clip->wrapMode;
    entry->state.clip = std::move(clip);
    m_entries.push_back(std::move(entry));
}

void AnimationPlayer::SyncClips() {
    auto known = [this](const AnimationClip* c) {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [c](const std::unique_ptr<Entry>& e) { return e->state.clip.get() == c; });
    };
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i] && !known(clips[i].get())) AddClip(clips[i]);
    if (defaultClip && !known(defaultClip.get())) AddClip(defaultClip);
}

AnimationPlayer::Entry* AnimationPlayer::FindEntry(std::string_view name) {
    for (auto& e : m_entries)
        if (e->state.name == name) return e.get();
    return nullptr;
}

const AnimationPlayer::Entry* AnimationPlayer::FindEntry(std::string_view name) const {
    for (auto& e : m_entries)
        if (e->state.name == name) return e.get();
    return nullptr;
}

AnimationClip* AnimationPlayer::GetClip(std::string_view name) {
    SyncClips();
    Entry* e = FindEntry(name);
    return e ? e->state.clip.get() : nullptr;
}

void AnimationPlayer::SetDefaultClip(std::shared_ptr<AnimationClip> clip) {
    defaultClip = std::move(clip);
    SyncClips();
}

AnimationState* AnimationPlayer::GetState(std::string_view name) {
    SyncClips();
    Entry* e = FindEntry(name);
    return e ? &e->state : nullptr;
}

bool AnimationPlayer::Play() {
    if (!defaultClip) return false;
    SyncClips();
    for (auto& e : m_entries)
        if (e->state.clip == defaultClip) return Play(e->state.name);
    return false;
}

// Stops and rewinds the other entries, but the target goes on from its own time. The pose is
// written at once without raising events; on a fresh entry, those at the start fire in the next
// Advance.
bool AnimationPlayer::Play(std::string_view name) {
    SyncClips();
    Entry* target = FindEntry(name);
    if (!target) {
        Log::Warningf("AnimationPlayer on '{}': no clip named '{}'", Owner() ? Owner()->Name() : "", name);
        return false;
    }
    for (auto& e : m_entries) {
        if (e.get() == target || !e->state.playing) continue;
        e->state.playing = false;
        e->state.time = 0;
        e->fresh = true;
    }
    ++m_generation;
    target->state.playing = true;
    SampleEntry(*target, std::clamp(target->state.time, 0.0f, target->state.Length()));
    return true;
}

void AnimationPlayer::Stop() {
    ++m_generation;
    for (auto& e : m_entries) {
        e->state.playing = false;
        e->state.time = 0;
        e->fresh = true;
    }
}

void AnimationPlayer::Stop(std::string_view name) {
    if (Entry* e = FindEntry(name)) {
        ++m_generation;
        e->state.playing = false;
        e->state.time = 0;
        e->fresh = true;
    }
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const std::unique_ptr<Entry>& e) { return e->state.playing; });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e && e->state.playing;
}

WrapMode AnimationPlayer::ModeOf(const AnimationState& state) const {
    WrapMode mode = state.wrapMode == WrapMode::Default ? wrapMode : state.wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void AnimationPlayer::SampleEntry(Entry& entry, float clipTime) {
    if (!Owner() || !entry.state.clip) return;
    if (!entry.sampler.IsBoundTo(Owner(), entry.state.clip.get())) entry.sampler.Bind(*Owner(), entry.state.clip);
    entry.sampler.Sample(clipTime);
}

namespace {

// With length 1, Loop maps 2.5 to 0.5 and -0.25 to 0.75, while PingPong maps 1.25 to 0.75 on its
// way back. The clamps absorb rounding.
float ClipTime(float t, WrapMode mode, float length) {
    if (length <= 0) return 0.0f;
    switch (mode) {
    case WrapMode::Loop: return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
    case WrapMode::PingPong: {
        float m = t - std::floor(t / (2 * length)) * 2 * length;
        return std::clamp(m <= length ? m : 2 * length - m, 0.0f, length);
    }
    default: return std::clamp(t, 0.0f, length);
    }
}

}  // namespace

void AnimationPlayer::Sample() {
    for (auto& e : m_entries)
        if (e->state.playing) SampleEntry(*e, ClipTime(e->state.time, ModeOf(e->state), e->state.Length()));
}

// Fires events in (from, to], or in [to, from) when playing backwards; includeFrom adds the
// starting point. Leaving it out keeps an event at 0.5 from firing twice when one step ends there
// and the next begins there. False means a handler changed playback.
bool AnimationPlayer::FireEvents(Entry& entry, float from, float to, bool includeFrom) {
    const auto& events = entry.state.clip->events;
    if (events.empty()) return true;
    const uint64_t generation = m_generation;
    auto fire = [&](const ClipEvent& source) {
        ClipEvent e = source;  // handlers may change the clip
        m_eventRaised.Raise(e);
        if (IsAlive() && Owner() && Owner()->IsAlive())
            if (const auto& handler = GetClipEventHandler()) handler(*Owner(), e);
        // The generation also catches a handler that calls Play on this same entry, where playing
        // is still true.
        return generation == m_generation && IsAlive() && entry.state.playing;
    };
    if (to >= from) {
        for (size_t i = 0; i < events.size(); ++i) {
            const float t = events[i].time;
            if ((includeFrom ? t >= from : t > from) && t <= to)
                if (!fire(events[i])) return false;
        }
    } else {
        for (size_t i = events.size(); i-- > 0;) {
            const float t = events[i].time;
            if ((includeFrom ? t <= from : t < from) && t >= to)
                if (!fire(events[i])) return false;
        }
    }
    return true;
}

void AnimationPlayer::AdvanceEntry(Entry& entry, float dt) {
    AnimationState& s = entry.state;
    if (!s.clip) return;
    const float length = s.Length();
    // Reverse play from a fresh start begins at the end; from 0 it would finish at once.
    if (entry.fresh && s.speed < 0 && s.time == 0) s.time = length;
    const float prev = s.time;
    const float next = prev + dt * s.speed;
    const WrapMode mode = ModeOf(s);
    const bool fresh = entry.fresh;
    entry.fresh = false;

    if (mode == WrapMode::Once || mode == WrapMode::ClampForever || length <= 0) {
        const float a = std::clamp(prev, 0.0f, length), b = std::clamp(next, 0.0f, length);
        // Set before the events fire, so handlers see the new time.
        s.time = b;
        if (!FireEvents(entry, a, b, fresh)) return;
        SampleEntry(entry, b);
        const bool ended = s.speed >= 0 ? next >= length : next <= 0;
        // ClampForever stays playing and keeps writing the end pose.
        if (ended && mode != WrapMode::ClampForever) {
            s.playing = false;
            s.time = 0;
            entry.fresh = true;
        }
        return;
    }

    // Looping modes: walk the raw time cycle by cycle so events fire in the direction of play.
    s.time = next;
    float cursor = prev;
    bool first = true;
    // With length 1, a step from 0.8 to 2.3 is walked as 0.8 to 1, 1 to 2 and 2 to 2.3. After 64
    // pieces the remaining events are skipped, but the pose still comes from the full time.
    for (int guard = 0; cursor != next && guard < 64; ++guard) {
        const bool forward = next > cursor;
        // Going backwards, a cursor exactly on a boundary belongs to the cycle below: at 2 with
        // length 1, ceil(2) - 1 gives cycle 1.
        const float k = forward ? std::floor(cursor / length) : std::ceil(cursor / length) - 1.0f;
        const float lo = k * length, hi = lo + length;
        const float end = forward ? std::min(next, hi) : std::max(next, lo);
        const bool odd = std::fmod(std::fabs(k), 2.0f) == 1.0f;
        auto map = [&](float raw) {
            if (mode == WrapMode::PingPong && odd) return std::clamp(hi - raw, 0.0f, length);
            return std::clamp(raw - lo, 0.0f, length);
        };
        const bool boundary = !first && (forward ? cursor == lo : cursor == hi);
        // Crossing a boundary in Loop jumps to the other end of the clip, so events there must be
        // included. PingPong turns round at the same clip time, whose events the previous piece
        // has already fired.
        const bool include = (first && fresh) || (mode == WrapMode::Loop && boundary);
        if (!FireEvents(entry, map(cursor), map(end), include)) return;
        cursor = end;
        first = false;
    }
    const float now = ClipTime(next, mode, length);
    // A zero step never enters the loop, yet entry.fresh is already cleared, so events at the
    // starting point have to fire here.
    if (first && fresh && !FireEvents(entry, now, now, true)) return;
    SampleEntry(entry, now);
}

void AnimationPlayer::Advance(float deltaTime) {
    // Goes by index, since a handler may add entries and reallocate the vector.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->state.playing) AdvanceEntry(*m_entries[i], deltaTime);
}

void AnimationPlayer::OnEnable() {
    SyncClips();
    if (playAutomatically && defaultClip) Play();
}

void AnimationPlayer::OnUpdate() { Advance(Time::DeltaTime()); }

}  // namespace Engine
