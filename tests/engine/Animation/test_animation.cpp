/*
 * Plays small animation clips on scene objects in fixed 0.1 s frames and compares positions,
 * rotations and fired events with values worked out by hand. MoveClip takes x from 0 to 10 in one
 * second, so x / 10 is the clip time and shows speed, wrapping and direction. AddPlayer connects a
 * clip, a player and the list of fired event times; time then moves through the world's frames or
 * directly through Advance. Later tests cover clips read from JSON, animator transitions, event
 * methods called by name, and rotation curves that share a bone with a fixed pose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationBindings.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Animation/RegisterAnimation.h"
#include "Engine/Audio/RegisterAudio.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Json.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// The event time is also passed as the float parameter. The curve's empty path and component
// address the player's own object and its transform.
std::shared_ptr<AnimationClip> MoveClip(std::string name, WrapMode mode = WrapMode::Once,
                                        std::vector<float> eventTimes = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->wrapMode = mode;
    clip->curves.push_back({"", "", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10)});
    for (float t : eventTimes) clip->events.push_back({t, "OnMark", "", t, 0});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.SetFixedFrameTime(0.1);
        object = SceneObject::Create("Animated");
    }
    float X() { return object->GetTransform().LocalPosition().x; }
    AnimationPlayer* AddPlayer(std::shared_ptr<AnimationClip> clip, bool autoPlay = true) {
        // The object is inactive during setup because enabling it is what starts the default clip.
        // Subscribing before that keeps an event at time 0 from being missed.
        object->SetActive(false);
        auto* player = object->AddComponent<AnimationPlayer>();
        player->playAutomatically = autoPlay;
        player->SetDefaultClip(std::move(clip));
        subscription = player->EventRaised().Subscribe([this](const ClipEvent& e) { fired.push_back(e.time); });
        object->SetActive(true);
        return player;
    }

    World world;
    SceneObject* object = nullptr;
    std::vector<float> fired;
    // Declared last and so destroyed first, ahead of the list its handler writes to.
    EventSubscription subscription;
};

}  // namespace

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyAndSamplesItsCurves) {
    auto* player = AddPlayer(MoveClip("Move"));
    EXPECT_TRUE(player->IsPlaying("Move"));
    world.RunFrames(5);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    // Eleven frames make 1.1 s, past the clip's end: x keeps the final value although playback has
    // stopped.
    world.RunFrames(6);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, WrapModes) {
    struct Case { WrapMode mode; int frames; float x; bool playing; };
    // After 1.3 s Loop is at 0.3, so x is 3, and PingPong is on its way back at 0.7, so x is 7; at
    // 2.0 s it has returned to 0. Once and ClampForever both hold 10 and differ in whether they
    // still count as playing.
    const Case cases[] = {
        {WrapMode::Once, 15, 10.0f, false},
        {WrapMode::ClampForever, 15, 10.0f, true},
        {WrapMode::Loop, 13, 3.0f, true},
        {WrapMode::PingPong, 13, 7.0f, true},
        {WrapMode::PingPong, 20, 0.0f, true},
    };
    for (const Case& c : cases) {
        auto* p = object->AddComponent<AnimationPlayer>();
        p->playAutomatically = false;
        p->AddClip(MoveClip("Clip", c.mode));
        ASSERT_TRUE(p->Play("Clip"));
        for (int i = 0; i < c.frames; ++i) p->Advance(0.1f);
        EXPECT_NEAR(X(), c.x, 1e-3f) << static_cast<int>(c.mode) << " " << c.frames;
        EXPECT_EQ(p->IsPlaying(), c.playing) << static_cast<int>(c.mode);
        Destroy(p);
        world.RunFrame();
    }
}

TEST_F(AnimationTest, EventsFireInTheDirectionOfPlay) {
    // The times are given out of order to show that events fire by clip time, not by their place
    // in the list.
    auto* player = AddPlayer(MoveClip("Move", WrapMode::Once, {1.0f, 0.0f, 0.5f}));
    world.RunFrames(12);
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.5f, 1.0f}));

    fired.clear();
    player->Stop();
    // With a negative speed Play begins at the clip's end, so one frame leads from 1.0 to 0.9 and
    // the event at 1.0 fires first.
    player->GetState("Move")->speed = -1.0f;
    ASSERT_TRUE(player->Play("Move"));
    world.RunFrame();
    EXPECT_NEAR(X(), 9.0f, 1e-4f);  // from the end backwards
    world.RunFrames(11);
    EXPECT_EQ(fired, (std::vector<float>{1.0f, 0.5f, 0.0f}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, LoopFiresEventsEveryCycleAndPingPongTurnsOnce) {
    auto* player = AddPlayer(MoveClip("Loop", WrapMode::Loop, {0.0f, 0.95f}));
    // No world frame runs here, so Advance alone moves the time. The third cycle is only half
    // played and does not reach 0.95.
    for (int i = 0; i < 25; ++i) player->Advance(0.1f);  // 2.5 s by hand
    EXPECT_EQ(fired, (std::vector<float>{0.0f, 0.95f, 0.0f, 0.95f, 0.0f}));

    fired.clear();
    auto pingPong = MoveClip("PingPong", WrapMode::PingPong, {0.25f, 1.0f});
    player->AddClip(pingPong);
    ASSERT_TRUE(player->Play("PingPong"));
    // 1.8 s lead up to 1.0 and back to 0.2: 0.25 is passed twice, the turning point once. No 0.95
    // appears, so the looping clip no longer runs.
    for (int i = 0; i < 18; ++i) player->Advance(0.1f);  // there and most of the way back
    EXPECT_EQ(fired, (std::vector<float>{0.25f, 1.0f, 0.25f}));
}

TEST_F(AnimationTest, StopDefaultAutoPlayAndStateSpeed) {
    auto* player = AddPlayer(MoveClip("Idle"), false);
    EXPECT_FALSE(player->IsPlaying());
    auto show = MoveClip("Show");
    player->Stop();
    player->SetDefaultClip(show);
    player->playAutomatically = true;
    ASSERT_TRUE(player->Play(show->Name()));
    // Four frames at half speed are 0.2 s of clip time, hence x = 2.
    player->GetState("Show")->speed = 0.5f;
    world.RunFrames(4);
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    EXPECT_EQ(player->GetState("Show")->speed, 0.5f);

    LogCapture log;
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip named 'Missing'"));
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_EQ(player->GetState("Missing"), nullptr);

    // re-enabling plays the default clip from the start
    player->Stop();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Show"));
}

TEST_F(AnimationTest, EventHandlerMayStopPlayback) {
    auto* player = AddPlayer(MoveClip("Move", WrapMode::Once, {0.2f, 0.4f}), false);
    auto stop = player->EventRaised().Subscribe([player](const ClipEvent&) { player->Stop(); });
    ASSERT_TRUE(player->Play("Move"));
    // This one step crosses both events. The handler stops the player during the first, and
    // playback must notice that before it goes on to the event at 0.4.
    player->Advance(0.5f);
    EXPECT_EQ(fired, (std::vector<float>{0.2f}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, ClipFromJsonDrivesChildrenRotationActiveAndRegisteredFloats) {
    struct Gauge : Component { float fill = 0; };
    // Registration ties the component name and property used in a curve to a setter, through which
    // the clip below reaches the Gauge.
    AnimationBindings::Register<Gauge>("Test.Gauge", "fill", [](Gauge& g, float v) { g.fill = v; });
    SceneObject* arm = SceneObject::Create("Arm");
    arm->GetTransform().SetParent(&object->GetTransform(), false);
    auto* gauge = arm->AddComponent<Gauge>();

    auto clip = std::make_shared<AnimationClip>();
    // Tangents are slopes per second: 180 degrees over 2 s is 90, and 1 over 2 s is 0.5. Both
    // curves are therefore straight lines and stand halfway after 1 s.
    Json::Read(R"({"length": 2, "curves": [
        {"path": "Arm", "property": "localRotation.y", "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 90, "outTangent": 90}, {"time": 2, "value": 180, "inTangent": 90, "outTangent": 90}]}},
        {"path": "Arm", "component": "Test.Gauge", "property": "fill", "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 0.5}, {"time": 2, "value": 1, "inTangent": 0.5}]}},
        {"path": "Arm", "property": "active", "curve": {"keys": [{"time": 0, "value": 1}, {"time": 1.4, "value": 1}, {"time": 1.5, "value": 0}]}}
    ], "events": [{"time": 1, "function": "Hit", "stringParameter": "a"}]})"
                   , *clip);
    clip->SetName("Swing");
    auto* player = AddPlayer(clip);
    world.RunFrames(10);
    EXPECT_NEAR(gauge->fill, 0.5f, 1e-4f);
    Vector3 e = arm->GetTransform().LocalEuler();
    EXPECT_NEAR(std::abs(e.y), 90.0f, 0.05f);
    // The active curve falls to 0 at 1.5 s and switches Arm off; the player sits on the parent and
    // is not switched off with it.
    world.RunFrames(10);
    EXPECT_FALSE(arm->IsActiveSelf());
    EXPECT_EQ(fired, (std::vector<float>{1.0f}));
    (void)player;
}

TEST_F(AnimationTest, AnimatorFollowsParameterTransitions) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"RunningSpeed", AnimatorParameterType::Float, 0},
                              {"IsDead", AnimatorParameterType::Bool, 0},
                              {"Hit", AnimatorParameterType::Trigger, 0}};
    controller->states = {{"Idle", MoveClip("Idle"), 1, "", true},
                          {"Run", MoveClip("Run"), 1, "RunningSpeed", true},
                          {"Flinch", nullptr, 1, "", false},
                          {"Dead", nullptr, 1, "", false}};
    // An empty source name stands for any state, so IsDead leads to Dead from wherever the
    // animator is. Flinch has no conditions and leaves by its exit time alone.
    controller->transitions = {
        {"", "Dead", {{"IsDead", AnimatorConditionMode::If, 0}}, false, 1},
        {"Idle", "Run", {{"RunningSpeed", AnimatorConditionMode::Greater, 0.5f}}, false, 1},
        {"Run", "Idle", {{"RunningSpeed", AnimatorConditionMode::Less, 0.5f}}, false, 1},
        {"Idle", "Flinch", {{"Hit", AnimatorConditionMode::If, 0}}, false, 1},
        {"Flinch", "Idle", {}, true, 1},
    };
    auto* animator = object->AddComponent<Animator>();
    animator->controller = controller;
    const int runningSpeed = Animator::StringToHash("RunningSpeed");

    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetFloat(runningSpeed, 1.0f);
    // The transition is taken before the clip advances in the same frame, so three frames give 0.3
    // s of Run and x = 3.
    world.RunFrames(3);
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_NEAR(X(), 3.0f, 1e-3f);  // run clip at speed x RunningSpeed
    animator->SetFloat(runningSpeed, 0.0f);
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("Hit");
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Flinch");
    world.RunFrame();  // empty state: exit time reached at once
    EXPECT_EQ(animator->CurrentState(), "Idle");
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Idle");  // the trigger was used up
    animator->SetBool("IsDead", true);
    world.RunFrame();
    EXPECT_EQ(animator->CurrentState(), "Dead");
    EXPECT_TRUE(animator->GetBool("IsDead"));

    LogCapture log;
    animator->SetInteger("IsDead", 3);
    EXPECT_EQ(log.Count("another type", LogLevel::Warning), 1);
    EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
}

namespace {
struct Receiver : Component {
    template <class V> void VisitFields(V&) {}
    void Hit(float strength) { hits.push_back(strength); }
    std::vector<float> hits;
};
}  // namespace

TEST_F(AnimationTest, RegisteredTypesAndClipEventsCallMethodsByName) {
    ComponentRegistry registry;
    RegisterAnimationTypes(registry);
    RegisterAudioTypes(registry);
    for (const char* name : {"Engine.AnimationPlayer", "Engine.Animator", "Engine.AudioSource", "Engine.SoundManager",
                             "Engine.FeedbackPlayer"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
    EXPECT_TRUE(registry.HasAssetType("Engine.AnimationClip"));

    // Clip events find their method through the global registry, not the local one filled above.
    // Hit takes a float and so receives the event's floatParameter, 2.5, rather than its time,
    // 0.3.
    ComponentRegistry::Global().Method<Receiver>("Hit", &Receiver::Hit);
    auto* receiver = object->AddComponent<Receiver>();
    auto clip = MoveClip("Strike", WrapMode::Once, {0.3f});
    clip->events[0].function = "Hit";
    clip->events[0].floatParameter = 2.5f;
    clip->events.push_back({0.6f, "Missing", "", 0, 0});
    LogCapture log;
    AddPlayer(clip);
    world.RunFrames(12);
    // The handler is not tied to this fixture, so it is removed to keep it from acting in later
    // tests.
    SetClipEventHandler(nullptr);
    EXPECT_EQ(receiver->hits, (std::vector<float>{2.5f}));
    EXPECT_TRUE(log.Contains("Clip event 'Missing' on 'Animated' has no receiver"));
}

TEST_F(AnimationTest, LargeRigKeepsUncurvedAnglesFollowsOtherWritersAndOutlivesDestroyedBones) {
    // More bones than the sampler holds inline; one arm swings past 90 degrees about x while its
    // pose keeps 15 about z.
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Rig");
    // ClampForever goes on writing the last values after 1 s, which the checks after the tenth
    // frame rely on.
    clip->wrapMode = WrapMode::ClampForever;
    std::vector<SceneObject*> bones;
    for (int i = 0; i < 8; ++i) {
        SceneObject* bone = SceneObject::Create("Bone" + std::to_string(i));
        bone->GetTransform().SetParent(&object->GetTransform(), false);
        bones.push_back(bone);
        clip->curves.push_back({bone->Name(), "", "localPosition.x", AnimationCurve::Linear(0, 0, 1, float(i + 1))});
    }
    SceneObject* arm = SceneObject::Create("Arm");
    arm->GetTransform().SetParent(&object->GetTransform(), false);
    arm->GetTransform().SetLocalEuler({0, 0, 15});
    clip->curves.push_back({"Arm", "", "localRotation.x", AnimationCurve::Linear(0, 0, 1, 120)});
    AddPlayer(clip);

    auto armAt = [&](Vector3 euler) {
        // The quaternions q and -q are the same rotation, so the absolute dot product is 1 on a
        // match. Euler angles past 90 degrees could read back as a different triple for the same
        // rotation.
        return std::abs(glm::dot(arm->GetTransform().LocalRotation(), EulerToQuaternion(euler)));
    };
    world.RunFrames(9);
    EXPECT_NEAR(armAt({108, 0, 15}), 1.0f, 1e-5f);
    world.RunFrame();
    EXPECT_NEAR(armAt({120, 0, 15}), 1.0f, 1e-5f);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(bones[i]->GetTransform().LocalPosition().x, float(i + 1), 1e-4f) << i;

    // Another writer turns the arm: the axes without a curve take its pose from then on.
    arm->GetTransform().SetLocalEuler({0, 30, 40});
    // The curve puts x back to 120 while y and z take the new 30 and 40, so a pose remembered from
    // the start of playback would fail here.
    world.RunFrame();
    EXPECT_NEAR(armAt({120, 30, 40}), 1.0f, 1e-5f);

    // Bones destroyed while playing are left alone; the others go on.
    Destroy(bones[2]);
    Destroy(bones[7]);
    world.RunFrame();
    // Moving bone 3 away shows that its curve still writes: the next frame returns it to 3 + 1 =
    // 4.
    bones[3]->GetTransform().SetLocalPosition({-5, 0, 0});
    world.RunFrame();
    EXPECT_NEAR(bones[3]->GetTransform().LocalPosition().x, 4.0f, 1e-4f);
}

TEST_F(AnimationTest, RotationCurvesOnAnyAxesKeepThePoseOnTheOthers) {
    const Vector3 pose(10, 20, 30), curveValue(-40, 50, 60);
    // The masks run through the seven non-empty choices of axes, bit 0 being x. Mask 5 has curves
    // on x and z, so the expected angles are (-40, 20, 60).
    for (int mask = 1; mask < 8; ++mask) {
        SceneObject* bone = SceneObject::Create("Bone" + std::to_string(mask));
        bone->GetTransform().SetParent(&object->GetTransform(), false);
        bone->GetTransform().SetLocalEuler(pose);
        auto clip = std::make_shared<AnimationClip>();
        clip->SetName("Turn" + std::to_string(mask));
        Vector3 expected = pose;
        const char* axes[3] = {"localRotation.x", "localRotation.y", "localRotation.z"};
        for (int a = 0; a < 3; ++a)
            if (mask & (1 << a)) {
                clip->curves.push_back({"", "", axes[a], AnimationCurve::Constant(0, 1, curveValue[a])});
                expected[a] = curveValue[a];
            }
        auto* player = bone->AddComponent<AnimationPlayer>();
        player->AddClip(clip);
        ASSERT_TRUE(player->Play(clip->Name()));
        player->Advance(0.5f);
        // The second step samples over the rotation that the first one wrote, so the axes without
        // a curve must not drift.
        player->Advance(0.1f);
        EXPECT_NEAR(std::abs(glm::dot(bone->GetTransform().LocalRotation(), EulerToQuaternion(expected))), 1.0f, 1e-6f)
            << "axes mask " << mask;
    }
}
