#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

enum class FeedbackKind { Sound = 0, ScalePunch = 1, SetActive = 2 };

// One effect of a feedback player. `target` defaults to the player's own object.
struct Feedback {
    FeedbackKind kind = FeedbackKind::Sound;
    std::shared_ptr<AudioClip> clip;  // Sound
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Handle<SceneObject> target;       // ScalePunch, SetActive
    Vector3 punch{0.2f, 0.2f, 0.2f};  // ScalePunch
    float duration = 0.3f;
    int vibrato = 10;
    bool active = true;               // SetActive

    template <class V> void VisitFields(V& v) {
        v.Field("kind", kind);
        v.Field("clip", clip);
        v.Field("volume", volume);
        v.Field("pitch", pitch);
        v.Field("loop", loop);
        v.Field("target", target);
        v.Field("punch", punch);
        v.Field("duration", duration);
        v.Field("vibrato", vibrato);
        v.Field("active", active);
    }
};

// A list of feedbacks played together.
class FeedbackPlayer : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.FeedbackPlayer";

    std::vector<Feedback> feedbacks;

    template <class V> void VisitFields(V& v) { v.Field("feedbacks", feedbacks); }

    void Play();
    // Stops the sounds this player started.
    void Stop();

protected:
    void OnDisable() override { Stop(); }

private:
    std::vector<uint64_t> m_sounds;
    std::vector<TweenHandle> m_punches;
};

}  // namespace Engine
