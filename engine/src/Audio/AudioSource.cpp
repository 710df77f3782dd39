#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "Engine/Audio/AudioMixer.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    if (clip) m_voice = AudioOutput::Play(*clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (m_voice) AudioOutput::Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::IsPlaying() const { return m_voice && AudioOutput::IsPlaying(m_voice); }

void AudioSource::PlayOneShot(AudioClip& other, float volumeScale) {
    AudioOutput::Play(other, volume * volumeScale, pitch, false);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnUpdate() {
    AudioOutput::Update();
    if (m_voice) AudioOutput::SetVolume(m_voice, volume);
}

// ---- SoundManager

namespace {
std::vector<SoundManager*>& Managers() {
    static std::vector<SoundManager*> managers;
    return managers;
}
}  // namespace

SoundManager* SoundManager::Instance() {
    auto& managers = Managers();
    return managers.empty() ? nullptr : managers.back();
}

uint64_t SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    return AudioOutput::Play(*clip, volume * masterVolume, pitch, loop);
}

void SoundManager::StopSound(uint64_t sound) { AudioOutput::Stop(sound); }

void SoundManager::OnEnable() { Managers().push_back(this); }

void SoundManager::OnDisable() { std::erase(Managers(), this); }

void SoundManager::OnUpdate() { AudioOutput::Update(); }

}  // namespace Engine
