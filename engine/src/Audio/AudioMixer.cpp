/*
 * Mixes a fixed pool of voices into the sound output. With a device open, SDL's audio thread pulls
 * frames through Callback; without one, Update calls Advance, which mixes into a scratch buffer
 * that is thrown away, so that sounds still end on time. Both paths use the single OutputState.
 * Play, Stop and the voice queries take Lock because the audio thread changes the same voices.
 */
#include "Engine/Audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Log.h"
#include "Engine/World.h"

namespace Engine {

// Adds to what is in out, so the caller must zero it first. Position and active are written back,
// so the next call goes on where this one ended.
void MixVoices(float* out, int frames, int channels, int outputRate, std::span<AudioVoice> voices) {
    if (frames <= 0 || channels <= 0) return;
    for (AudioVoice& v : voices) {
        if (!v.active) continue;
        if (!v.samples || v.samples->empty() || v.sampleRate <= 0) {
            v.active = false;
            continue;
        }
        const std::vector<float>& s = *v.samples;
        const double n = static_cast<double>(s.size());
        // Source samples per output frame: a 22050 clip at pitch 1 on a 44100 output moves 0.5.
        // Negative pitch counts as 0, which holds the voice in place and active.
        const double step = static_cast<double>(std::max(0.0f, v.pitch)) * v.sampleRate / outputRate;
        for (int f = 0; f < frames; ++f) {
            // Tested before reading, so i0 is always inside the clip.
            if (v.position >= n) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                // Keeps the overshoot so loops stay in time: position 10.5 in a clip of 10 samples
                // goes to 0.5.
                v.position = std::fmod(v.position, n);
            }
            const size_t i0 = static_cast<size_t>(v.position);
            // The last sample blends into the first when looping, otherwise into itself.
            const size_t i1 = i0 + 1 < s.size() ? i0 + 1 : (v.loop ? 0 : i0);
            const float frac = static_cast<float>(v.position - static_cast<double>(i0));
            const float value = (s[i0] + (s[i1] - s[i0]) * frac) * v.volume;
            float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
            for (int c = 0; c < channels; ++c) frame[c] += value;
            v.position += step;
        }
    }
    const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Clamped once after all voices are summed: two at 0.8 give 1.0, not 1.6.
    for (size_t i = 0; i < total; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

namespace {

struct OutputState {
    std::array<AudioVoice, AudioOutput::kMaxVoices> voices;
    SDL_AudioDeviceID device = 0;
    int rate = AudioClip::kSampleRate;
    int channels = 2;
    bool silentLogged = false;
    bool audioInit = false;
    // Starts at 1 because id 0 means no voice.
    uint64_t nextId = 1;
    int64_t lastFrame = -1;
    std::vector<float> scratch;
};

OutputState& State() {
    static OutputState state;
    return state;
}

// Called on SDL's audio thread with the device already locked by SDL, so it doesn't take Lock
// itself.
void Callback(void*, Uint8* stream, int length) {
    OutputState& s = State();
    float* out = reinterpret_cast<float*>(stream);
    // Length is in bytes: 4096 bytes of stereo floats are 512 frames.
    const int frames = length / static_cast<int>(sizeof(float)) / s.channels;
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(s.channels), 0.0f);
    MixVoices(out, frames, s.channels, s.rate, s.voices);
}

// Does nothing without a device, as no callback runs then. Both ends read the device, so it must
// not change while a Lock is held.
struct Lock {
    Lock() { if (State().device) SDL_LockAudioDevice(State().device); }
    ~Lock() { if (State().device) SDL_UnlockAudioDevice(State().device); }
};

void LogSilentOnce(std::string_view why) {
    OutputState& s = State();
    if (s.silentLogged) return;
    s.silentLogged = true;
    Log::Messagef("Audio: {}; sounds are silent", why);
}

// A stopped voice keeps its id until its slot is reused; after that the old id finds nothing, so a
// stale handle can't touch a newer sound.
AudioVoice* FindVoice(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& v : State().voices)
        if (v.id == id) return &v;
    return nullptr;
}

}  // namespace

bool AudioOutput::Open(bool headless) {
    OutputState& s = State();
    if (s.device) return true;
    if (headless) {
        LogSilentOnce("headless");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogSilentOnce(std::string("no audio device (") + SDL_GetError() + ")");
        return false;
    }
    s.audioInit = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &Callback;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts the rest, so the mixer can
    // count on floats.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!s.device) {
        LogSilentOnce(std::string("no audio device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioInit = false;
        return false;
    }
    s.rate = have.freq;
    s.channels = have.channels;
    // The device opens paused, so rate and channels are stored before the first callback reads
    // them.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void AudioOutput::Close() {
    OutputState& s = State();
    if (s.device) {
        // Closing ends the callback first, which is why the voices below can be reset without a
        // lock.
        SDL_CloseAudioDevice(s.device);
        s.device = 0;
    }
    if (s.audioInit) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioInit = false;
    }
    for (auto& v : s.voices) v = AudioVoice{};
    s.rate = AudioClip::kSampleRate;
    s.channels = 2;
}

bool AudioOutput::IsOpen() { return State().device != 0; }

uint64_t AudioOutput::Play(AudioClip& clip, float volume, float pitch, bool loop) {
    // Fetched before locking: this may read a file, and a held lock would stall the audio thread.
    auto samples = clip.Samples();
    if (!samples || samples->empty()) return 0;
    OutputState& s = State();
    if (!s.device) LogSilentOnce("no output opened");
    Lock lock;
    for (auto& v : s.voices) {
        if (v.active) continue;
        // Overwriting the slot also lets go of the samples its last sound held.
        v = AudioVoice{std::move(samples), clip.SampleRate(), 0.0, volume, pitch, loop, true, s.nextId++};
        return v.id;
    }
    // All voices are busy; the new sound is dropped and no running one is cut off.
    return 0;
}

void AudioOutput::Stop(uint64_t voice) {
    Lock lock;
    if (AudioVoice* v = FindVoice(voice)) v->active = false;
}

void AudioOutput::StopAll() {
    Lock lock;
    for (auto& v : State().voices) v.active = false;
}

bool AudioOutput::IsPlaying(uint64_t voice) {
    Lock lock;
    AudioVoice* v = FindVoice(voice);
    return v && v->active;
}

void AudioOutput::SetVolume(uint64_t voice, float volume) {
    Lock lock;
    if (AudioVoice* v = FindVoice(voice)) v->volume = volume;
}

int AudioOutput::ActiveVoices() {
    Lock lock;
    return static_cast<int>(std::count_if(State().voices.begin(), State().voices.end(),
                                          [](const AudioVoice& v) { return v.active; }));
}

void AudioOutput::Update() {
    OutputState& s = State();
    if (s.device) return;
    World* world = World::TryCurrent();
    // Many components call this in a frame; the frame count lets only the first one move time on.
    if (!world || world->FrameCount() == s.lastFrame) return;
    s.lastFrame = world->FrameCount();
    Advance(world->UnscaledDeltaTime());
}

void AudioOutput::Advance(double seconds) {
    OutputState& s = State();
    if (s.device || !(seconds > 0)) return;
    constexpr int kChunk = 1024;
    s.scratch.resize(static_cast<size_t>(kChunk) * static_cast<size_t>(s.channels));
    long frames = std::lround(std::min(seconds, 1.0) * s.rate);  // a long hitch skips ahead
    // Mixed in pieces to keep the scratch buffer small: 0.05 s at 44100 is 2205 frames, done as
    // 1024, 1024 and 157.
    while (frames > 0) {
        const int n = static_cast<int>(std::min<long>(frames, kChunk));
        std::fill(s.scratch.begin(), s.scratch.end(), 0.0f);
        MixVoices(s.scratch.data(), n, s.channels, s.rate, s.voices);
        frames -= n;
    }
}

}  // namespace Engine
