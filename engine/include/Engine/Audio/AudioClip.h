#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Asset.h"

namespace Engine {

// Mono float samples. As a configuration asset ("$type": "Engine.AudioClip") it names a
// WAV file under the assets folder, read on first use.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.AudioClip";
    static constexpr int kSampleRate = 44100;

    std::string file;  // e.g. "sounds/click.wav", relative to the assets folder

    template <class V> void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("file", file);
    }

    // Null (with an error naming the file) when it can't be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int sampleRate, std::string name = {});
    // A sine tone with short fades at both ends.
    static std::shared_ptr<AudioClip> Tone(float frequency, float seconds, float volume = 0.5f);

    // Loads `file` on first use; empty when it can't.
    const std::shared_ptr<const std::vector<float>>& Samples();
    int SampleRate() const { return m_sampleRate; }
    float Length();

private:
    std::shared_ptr<const std::vector<float>> m_samples;
    int m_sampleRate = kSampleRate;
    bool m_loadTried = false;
};

}  // namespace Engine
