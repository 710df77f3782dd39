/*
 * Checks the mixer on plain sample buffers, then sources, sound managers and feedbacks on top of
 * an output opened headless, where voices run out with frame time and nothing is heard. The output
 * is shared state, so the tests that open it also close it. The last test follows which sound
 * manager is the current instance as managers are disabled and worlds come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// At 100 samples per second and an equal mixing rate, one frame uses one sample at pitch 1, so
// voice lengths can be counted in frames.
AudioVoice Constant(float value, size_t count, bool loop = false, float pitch = 1) {
    AudioVoice v;
    v.samples = std::make_shared<const std::vector<float>>(count, value);
    v.sampleRate = 100;
    v.pitch = pitch;
    v.loop = loop;
    v.active = true;
    return v;
}

}  // namespace

TEST(AudioMixer, SumsVoicesIntoEveryChannelAndClamps) {
    struct Case { float a, b, expected; };
    // The sum is limited to the range -1 to 1: 0.8 + 0.7 = 1.5 comes out as 1. With 10 samples
    // neither voice ends within the 4 frames.
    const Case cases[] = {{0.25f, 0.5f, 0.75f}, {0.8f, 0.7f, 1.0f}, {-0.9f, -0.6f, -1.0f}, {0.5f, -0.5f, 0.0f}};
    for (const Case& c : cases) {
        std::vector<AudioVoice> voices{Constant(c.a, 10), Constant(c.b, 10)};
        std::vector<float> out(8, 0.0f);  // 4 stereo frames
        MixVoices(out.data(), 4, 2, 100, voices);
        for (float s : out) EXPECT_FLOAT_EQ(s, c.expected) << c.a << " + " << c.b;
    }
}

TEST(AudioMixer, VoicesEndLoopAndFollowPitch) {
    // The first voice lasts 3 frames, the second repeats, and the third reads its 4 samples at
    // double pitch in 2 frames.
    std::vector<AudioVoice> voices{Constant(0.5f, 3), Constant(0.25f, 3, true), Constant(0.1f, 4, false, 2.0f)};
    voices[0].volume = 0.5f;
    std::vector<float> out(5, 0.0f);  // mono
    MixVoices(out.data(), 5, 1, 100, voices);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f + 0.1f);
    EXPECT_FLOAT_EQ(out[2], 0.25f + 0.25f);  // the pitched voice ran out after two frames
    EXPECT_FLOAT_EQ(out[4], 0.25f);          // only the looping voice is left
    EXPECT_FALSE(voices[0].active);
    EXPECT_TRUE(voices[1].active);
    EXPECT_FALSE(voices[2].active);
}

TEST(AudioOutputTest, HeadlessPlaysSilentlyAndVoicesEndWithFrameTime) {
    LogCapture log;
    EXPECT_FALSE(AudioOutput::Open(true));
    EXPECT_FALSE(AudioOutput::IsOpen());
    World world;
    world.SetFixedFrameTime(0.1);
    SceneObject* object = SceneObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = AudioClip::Tone(440.0f, 0.25f);
    source->Play();
    auto* manager = object->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), manager);
    const uint64_t loop = manager->PlaySound(AudioClip::Tone(220.0f, 0.1f), 1, 1, true);
    EXPECT_NE(loop, 0u);
    world.RunFrame();
    EXPECT_TRUE(source->IsPlaying());
    // The 0.25 s tone is over after 0.4 s in total, while the looping 0.1 s tone lasts until it is
    // stopped.
    world.RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioOutput::IsPlaying(loop));
    manager->StopSound(loop);
    EXPECT_EQ(AudioOutput::ActiveVoices(), 0);
    EXPECT_EQ(log.Count("sounds are silent"), 1);
    // An id of 0 means that no voice was started.
    EXPECT_EQ(manager->PlaySound(nullptr), 0u);
    AudioOutput::Close();
}

TEST(AudioClipTest, ShippedSoundsLoad) {
    Assets::SetRoot(BW_ASSETS_DIR);
    for (const char* path : {"Sounds/Click", "Sounds/Whoosh"}) {
        auto clip = Assets::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Length(), 0.01f) << path;
        EXPECT_EQ(clip->SampleRate(), AudioClip::kSampleRate);
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/x.wav"), nullptr);
    EXPECT_TRUE(log.Contains("can't read '/nonexistent/x.wav'"));
    EXPECT_NEAR(AudioClip::Tone(440, 0.5f)->Length(), 0.5f, 1e-4f);
}

TEST(FeedbackPlayerTest, PlaysSoundPunchAndActivation) {
    AudioOutput::Open(true);
    World world;
    world.SetFixedFrameTime(0.05);
    Tweens::Init();
    SceneObject* object = SceneObject::Create("Feedback");
    SceneObject* flash = SceneObject::Create("Flash");
    flash->SetActive(false);
    auto* player = object->AddComponent<FeedbackPlayer>();
    Feedback sound;
    sound.clip = AudioClip::Tone(880, 1.0f);
    Feedback punch;
    punch.kind = FeedbackKind::ScalePunch;
    punch.duration = 0.5f;
    punch.vibrato = 3;
    Feedback show;
    show.kind = FeedbackKind::SetActive;
    show.target = flash;
    // The punch names no target and so acts on the player's own object, whose scale is checked
    // below.
    player->feedbacks = {sound, punch, show};

    player->Play();
    EXPECT_TRUE(flash->IsActiveSelf());
    EXPECT_EQ(AudioOutput::ActiveVoices(), 1);
    world.RunFrame();
    EXPECT_GT(object->GetTransform().LocalScale().x, 1.0f);
    player->Play();  // a second play settles the first punch and starts again
    // 12 frames are 0.6 s, enough for the 0.5 s punch. Had the second play started from the
    // enlarged scale, it would not end at exactly 1. The 1 s tone is still sounding at this point
    // and needs Stop.
    world.RunFrames(12);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1.0f));
    player->Stop();
    EXPECT_EQ(AudioOutput::ActiveVoices(), 0);
    AudioOutput::Close();
}

TEST(SoundManagerTest, TheInstanceIsTheLatestEnabledOneOfTheCurrentWorld) {
    // Held by pointer so that this world can be destroyed within the test and the instance seen to
    // become null.
    auto first = std::make_unique<World>();
    SceneObject* object = SceneObject::Create("Sounds");
    auto* older = object->AddComponent<SoundManager>();
    auto* newer = SceneObject::Create("More sounds")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), newer);
    newer->SetEnabled(false);
    EXPECT_EQ(SoundManager::Instance(), older);
    {
        World second;  // current while it lives: its own managers only
        EXPECT_EQ(SoundManager::Instance(), nullptr);
        auto* own = SceneObject::Create("Own sounds")->AddComponent<SoundManager>();
        EXPECT_EQ(SoundManager::Instance(), own);
    }
    // With the inner world gone the first is current again, and its newer manager is still
    // disabled.
    EXPECT_EQ(SoundManager::Instance(), older);
    first.reset();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}
