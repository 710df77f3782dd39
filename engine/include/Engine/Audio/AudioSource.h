#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Component.h"

namespace Engine {

// Plays a clip on its object.
class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.AudioSource";

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    template <class V> void VisitFields(V& v) {
        v.Field("clip", clip);
        v.Field("volume", volume);
        v.Field("pitch", pitch);
        v.Field("loop", loop);
        v.Field("playOnEnable", playOnEnable);
    }

    // Restarts the clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays `other` over whatever plays, not tracked by Stop.
    void PlayOneShot(AudioClip& other, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    uint64_t m_voice = 0;
};

// Plays sounds for the game's feedbacks. The latest enabled one of the current world is the instance.
class SoundManager : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.SoundManager";

    float masterVolume = 1;

    template <class V> void VisitFields(V& v) { v.Field("masterVolume", masterVolume); }

    static SoundManager* Instance();

    // 0 when nothing plays.
    uint64_t PlaySound(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = false);
    void StopSound(uint64_t sound);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace Engine
