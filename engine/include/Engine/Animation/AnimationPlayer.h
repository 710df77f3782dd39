#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/ClipSampler.h"
#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Engine {

// Playback of one clip in a player.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    // Seconds played; beyond the length for looping modes.
    float time = 0;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;

    float Length() const { return clip ? clip->Length() : 0.0f; }
};

// Plays clips by name on its object: a clip list, a default clip played when enabled
// (with `playAutomatically`), per-clip state speed and wrap modes. Clip events fire in
// the direction of play. A negative speed started at time 0 plays from the end.
class AnimationPlayer : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.AnimationPlayer";

    std::shared_ptr<AnimationClip> defaultClip;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // used by clips whose mode is Default

    template <class V> void VisitFields(V& v) {
        v.Field("defaultClip", defaultClip);
        v.Field("clips", clips);
        v.Field("playAutomatically", playAutomatically);
        v.Field("wrapMode", wrapMode);
    }

    // Adds (or replaces) a clip under its name, or `name` when given.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name = {});
    AnimationClip* GetClip(std::string_view name);
    // Makes `clip` the default, adding it when missing.
    void SetDefaultClip(std::shared_ptr<AnimationClip> clip);

    // Plays the default clip; false without one.
    bool Play();
    // Stops the others and plays the named clip from where its state is; false when unknown.
    bool Play(std::string_view name);
    // Stops every state and rewinds it.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Null when the clip is unknown.
    AnimationState* GetState(std::string_view name);

    // Writes the current pose of every playing state.
    void Sample();

    Event<const ClipEvent&>& EventRaised() { return m_eventRaised; }

    // Advances the playing states; called every frame.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Entry {
        AnimationState state;
        ClipSampler sampler;
        bool fresh = true;  // events at the starting time still to fire
    };
    Entry* FindEntry(std::string_view name);
    const Entry* FindEntry(std::string_view name) const;
    void SyncClips();
    void SampleEntry(Entry& entry, float clipTime);
    void AdvanceEntry(Entry& entry, float dt);
    // Fires events between two clip times in the direction from `from` to `to`.
    bool FireEvents(Entry& entry, float from, float to, bool includeFrom);
    WrapMode ModeOf(const AnimationState& state) const;

    std::vector<std::unique_ptr<Entry>> m_entries;
    Event<const ClipEvent&> m_eventRaised;
    uint64_t m_generation = 0;  // bumped by Play/Stop so event handlers can change playback
};

}  // namespace Engine
