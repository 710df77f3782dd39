/*
 * Registers the audio components and the clip asset, and exposes Play and Stop of AudioSource and
 * FeedbackPlayer by name, so that they can be found through the registry and called, for instance
 * by clip events.
 */
#include "Engine/Audio/RegisterAudio.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Scenes/ComponentRegistry.h"

namespace Engine {

void RegisterAudioTypes(ComponentRegistry& registry) {
    registry.Register<AudioSource>();
    registry.Register<SoundManager>();
    registry.Register<FeedbackPlayer>();
    registry.RegisterAsset<AudioClip>();

    registry.Method<AudioSource>("Play", &AudioSource::Play);
    registry.Method<AudioSource>("Stop", &AudioSource::Stop);
    registry.Method<FeedbackPlayer>("Play", &FeedbackPlayer::Play);
    registry.Method<FeedbackPlayer>("Stop", &FeedbackPlayer::Stop);
}

}  // namespace Engine
