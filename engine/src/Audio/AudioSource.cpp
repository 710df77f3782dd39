/*
 * Components that start sounds on AudioOutput and keep the ids to control them. AudioSource owns
 * one main voice, replaced on each Play and stopped on disable, while SoundManager plays any clip
 * at its master volume and is found through a list kept per world. Both call AudioOutput::Update
 * each frame so that voices also run out when no device is open.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    // The id is 0 when the clip has no samples or no voice is free.
    if (clip) m_voice = AudioOutput::Play(*clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (m_voice) AudioOutput::Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::IsPlaying() const { return m_voice && AudioOutput::IsPlaying(m_voice); }

// The id isn't kept, so Stop, disabling and later volume changes don't reach a one-shot.
void AudioSource::PlayOneShot(AudioClip& other, float volumeScale) {
    AudioOutput::Play(other, volume * volumeScale, pitch, false);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnUpdate() {
    AudioOutput::Update();
    // Volume follows the field while playing; pitch and loop are fixed at Play.
    if (m_voice) AudioOutput::SetVolume(m_voice, volume);
}

// ---- SoundManager

namespace {
// The enabled sound managers of one world, latest last.
struct SoundManagers {
    std::vector<SoundManager*> enabled;
};
}  // namespace

SoundManager* SoundManager::Instance() {
    auto& managers = World::CurrentState<SoundManagers>().enabled;
    // The manager enabled last wins; when it is disabled, the one before it takes over again.
    return managers.empty() ? nullptr : managers.back();
}

uint64_t SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    // Master volume is applied once, at the start; changing it later doesn't alter running sounds.
    return AudioOutput::Play(*clip, volume * masterVolume, pitch, loop);
}

void SoundManager::StopSound(uint64_t sound) { AudioOutput::Stop(sound); }

void SoundManager::OnEnable() { World::StateOf<SoundManagers>(Owner()->OwningWorld()).enabled.push_back(this); }

void SoundManager::OnDisable() { std::erase(World::StateOf<SoundManagers>(Owner()->OwningWorld()).enabled, this); }

void SoundManager::OnUpdate() { AudioOutput::Update(); }

}  // namespace Engine
