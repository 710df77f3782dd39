#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class AudioClip;

// One playing sound.
struct AudioVoice {
    std::shared_ptr<const std::vector<float>> samples;
    int sampleRate = 44100;
    double position = 0;  // in source samples
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool active = false;
    uint64_t id = 0;
};

// Adds the active voices into the interleaved buffer `out` (`frames` x `channels` at
// `outputRate`), advancing them and ending those that ran out, then clamps to [-1, 1].
void MixVoices(float* out, int frames, int channels, int outputRate, std::span<AudioVoice> voices);

// The sound output: an SDL audio device, or silence when headless or when no device opens
// (voices then advance with the frame time). Never fails.
class AudioOutput {
public:
    static constexpr int kMaxVoices = 32;

    // Opens the device unless `headless`; false when silent.
    static bool Open(bool headless = false);
    static void Close();
    static bool IsOpen();

    // 0 when nothing plays (no samples, or every voice busy).
    static uint64_t Play(AudioClip& clip, float volume = 1, float pitch = 1, bool loop = false);
    static void Stop(uint64_t voice);
    static void StopAll();
    static bool IsPlaying(uint64_t voice);
    static void SetVolume(uint64_t voice, float volume);
    static int ActiveVoices();

    // Silent output: advances the voices by the frame time, once per frame.
    static void Update();
    static void Advance(double seconds);
};

}  // namespace Engine
