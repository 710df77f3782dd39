/*
 * Holds mono float audio that comes from a WAV file, from given samples or from a generated tone.
 * LoadWav, FromSamples and Tone fill the samples up front, while a clip with only a file path
 * reads it on the first Samples call. Samples are shared by pointer, so a playing voice can keep
 * them.
 */
#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Serialization/Assets.h"

namespace Engine {
namespace {

// Mono float samples at the clip rate, or null.
std::shared_ptr<std::vector<float>> ReadWav(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) {
        Log::Errorf("Audio: can't read '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, AudioClip::kSampleRate) < 0) {
        Log::Errorf("Audio: can't convert '{}': {}", path, SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with a len_mult of 4 need 4000.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Errorf("Audio: can't convert '{}': {}", path, SDL_GetError());
        return nullptr;
    }
    // SDL_ConvertAudio is what fills len_cvt; when no conversion is needed, the loaded length
    // counts.
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    auto samples = std::make_shared<std::vector<float>>(static_cast<size_t>(bytes) / sizeof(float));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    auto samples = ReadWav(path);
    if (!samples) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    auto slash = path.find_last_of('/');
    std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    // "sounds/hit.wav" is named "hit"; a leaf without a dot is kept whole.
    clip->SetName(leaf.substr(0, leaf.rfind('.')));
    clip->file = path;
    clip->m_samples = std::move(samples);
    // Keeps Samples from reading the file a second time.
    clip->m_loadTried = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int sampleRate, std::string name) {
    // Length divides by the rate, so zero must not get in.
    if (sampleRate <= 0) throw std::invalid_argument("sampleRate");
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    clip->m_samples = std::make_shared<const std::vector<float>>(std::move(samples));
    clip->m_sampleRate = sampleRate;
    clip->m_loadTried = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(float frequency, float seconds, float volume) {
    // Written as a negation so that NaN is refused too.
    if (!(frequency > 0)) throw std::invalid_argument("frequency");
    if (!(seconds >= 0)) throw std::invalid_argument("seconds");
    const size_t count = static_cast<size_t>(std::lround(seconds * kSampleRate));
    // At most half the tone, so the fades of a very short one don't overlap.
    const size_t fade = std::min<size_t>(count / 2, kSampleRate / 200);  // 5 ms
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        float gain = volume;
        if (fade > 0 && i < fade) gain *= static_cast<float>(i) / static_cast<float>(fade);
        // Ends on exactly zero to avoid a click. With 100 samples and a fade of 4, sample 96 has
        // gain 3/4 and sample 99 has 0.
        if (fade > 0 && count - i <= fade) gain *= static_cast<float>(count - i - 1) / static_cast<float>(fade);
        samples[i] = gain * std::sin(2.0f * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / kSampleRate);
    }
    return FromSamples(std::move(samples), kSampleRate, "Tone");
}

const std::shared_ptr<const std::vector<float>>& AudioClip::Samples() {
    if (!m_loadTried) {
        // Marked before reading, so a missing or broken file is tried and logged once, not on
        // every call.
        m_loadTried = true;
        if (!file.empty()) {
            // A leading slash means an absolute path; others are relative to the asset root.
            std::string path = file.front() == '/' ? file : Assets::Root() + "/" + file;
            if (auto samples = ReadWav(path)) m_samples = std::move(samples);
        }
    }
    return m_samples;
}

// May load the file. Samples are mono, so count over rate is the time: 22050 samples at 44100 last
// 0.5 s. A clip without samples gives 0.
float AudioClip::Length() {
    const auto& samples = Samples();
    return samples ? static_cast<float>(samples->size()) / static_cast<float>(m_sampleRate) : 0.0f;
}

}  // namespace Engine
