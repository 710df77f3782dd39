/*
 * Steps an engine world in fixed 0.1 s frames and checks what eases, curves, tweens and sequences
 * give at known times. A fixture test asks a Tweens factory for a tween, chains settings on the
 * returned handle, runs frames, then reads the result from the object's transform or a captured
 * variable. Five frames are 0.5 s, so expected numbers follow by plain arithmetic. Tweens is
 * reached through static calls, not through the world, so the fixture calls Init before and after
 * each test. Eases and curves depend on their input alone and are tested without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with its own world and a Mover
// object at the default pose.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        // A fixed step keeps results independent of machine speed: N frames are N * 0.1 s at time
        // scale 1.
        world.SetFixedFrameTime(0.1);
        Tweens::Init();
        object = SceneObject::Create("Mover");
    }
    // The destructor body runs before the members are destroyed, so Init is called while the world
    // still exists. The test's locals are already gone by then, so lambdas that captured them by
    // reference must not run again.
    ~TweenTest() override { Tweens::Init(); }
    // Goes through the raw object pointer, so a test must not call it after Destroy(object).
    Transform& T() { return object->GetTransform(); }

    World world;
    SceneObject* object = nullptr;
};

}  // namespace

TEST(Ease, ValuesTable) {
    struct Case { Ease ease; float t; float expected; };
    // The rows follow the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic
    // at 0.75 is 1 - 0.5^3 / 2 = 0.9375. The Back and Elastic rows leave 0..1, so callers can't
    // assume a result in that range.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f}, {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    // Goes through the enum by number up to InOutBounce; an ease numbered higher would not be
    // covered. The ends must be 0 and 1, or a tween would start or finish off its values.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndHoldsOutside) {
    // The slope is 4 / 2 = 2, so time 1 gives 2; times before the first or after the last key hold
    // that key's value.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
    // Flat tangents at both keys give 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    // Infinite tangents between two keys make a step: the value stays 1 until the second key
    // instead of blending towards 5.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST_F(TweenTest, MoveAdvancesWithFrameTimeAndCompletesAtTheEnd) {
    bool done = false;
    Tweens::MoveLocal(T(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.RunFrames(5);
    EXPECT_NEAR(T().LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_FALSE(done);
    world.RunFrames(5);
    EXPECT_NEAR(T().LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionNeverInsideTheStartCall) {
    int calls = 0;
    auto zero = Tweens::ScaleLocal(T(), {2, 2, 2}, 0.0f);
    // The callback is attached after the factory returns, so a zero-length tween that completed
    // inside the factory would never report it. Both calls therefore wait for the first frame.
    zero->OnComplete([&] { ++calls; });
    Tweens::DelayedCall(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(T().LocalScale(), Vector3(1.0f));
    world.RunFrame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(T().LocalScale(), Vector3(2.0f));
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenBegins) {
    // The delay uses up five frames and the next five cover half the move, from 4 to 10, which is
    // 7. A start read at creation would be 0 and give 5.
    Tweens::MoveLocal(T(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    T().SetLocalPosition({4, 0, 0});  // moved after creation, before the delay ends
    world.RunFrames(10);               // 0.5 s into the move
    EXPECT_NEAR(T().LocalPosition().x, 7.0f, 1e-4f);
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
    // From 350 to 10 is +20 degrees the short way, so half-way is 360, the same as 0. The long way
    // would pass 180.
    T().SetLocalEuler({0, 350, 0});
    Tweens::RotateLocal(T(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    world.RunFrames(5);
    Vector3 e = T().LocalEuler();
    // Folds the angle into one turn; a tiny rounding error can land just above 0 or just below
    // 360, so both are accepted.
    float y = std::fmod(e.y + 360.0f, 360.0f);
    EXPECT_TRUE(std::abs(y) < 0.05f || std::abs(y - 360.0f) < 0.05f) << y;
}

TEST_F(TweenTest, SequenceRunsStepsInOrderAndEachReadsItsStartWhenItBegins) {
    std::vector<std::string> log;
    // Timeline: first move and scale 0 to 0.5, interval to 0.7, callback at 0.7, second move 0.7
    // to 1.1.
    auto seq = Tweens::CreateSequence();
    seq->AppendCallback([&] { log.push_back("start"); });
    seq->Append(Tweens::MoveLocal(T(), {1, 0, 0}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("a"); }));
    // joins the first move: starts from the pose at time 0
    seq->Join(Tweens::ScaleLocal(T(), {3, 3, 3}, 0.5f)->SetEase(Ease::Linear));
    seq->AppendInterval(0.2f);
    seq->AppendCallback([&] { log.push_back("mid x=" + std::to_string(static_cast<int>(T().LocalPosition().x))); });
    // starts where the first move ended
    seq->Append(Tweens::MoveLocal(T(), {3, 0, 0}, 0.4f)->SetEase(Ease::Linear));
    // Insert places a step at an absolute time, so it runs at 0.1 s although it is added last, and
    // it doesn't lengthen the sequence.
    seq->Insert(0.1f, Tweens::DelayedCall(0.0f, [&] { log.push_back("inserted"); }));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.1f);
    // Tweens handed to a sequence no longer count on their own; only the sequence is active.
    EXPECT_EQ(Tweens::ActiveCount(), 1);

    world.RunFrames(5);  // 0.5 s
    EXPECT_NEAR(T().LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(T().LocalScale().x, 3.0f, 1e-4f);
    world.RunFrames(4);  // 0.9 s: second move half-way from 1 to 3
    EXPECT_NEAR(T().LocalPosition().x, 2.0f, 1e-3f);
    world.RunFrames(3);
    EXPECT_NEAR(T().LocalPosition().x, 3.0f, 1e-4f);
    // The order follows the timeline, not the order of the calls: "inserted" comes before "a",
    // which fires at 0.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inserted", "a", "mid x=1", "done"}));
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case { LoopType type; int frames; float expected; };
    const Case cases[] = {
        {LoopType::Restart, 13, 3.0f},  // second loop, 0.3 s in
        {LoopType::Yoyo, 13, 7.0f},     // coming back
        {LoopType::Yoyo, 20, 0.0f},     // two loops: back at the start
        {LoopType::Restart, 20, 10.0f},
    };
    for (const Case& c : cases) {
        // Each case starts from 0, since the case before leaves the object at its own end value.
        T().SetLocalPosition({0, 0, 0});
        auto tween = Tweens::MoveLocal(T(), {10, 0, 0}, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(2, c.type);
        world.RunFrames(c.frames);
        EXPECT_NEAR(T().LocalPosition().x, c.expected, 1e-3f) << c.frames;
        // After 13 frames the tween still has 0.7 s to run and would keep writing the position
        // during the next case.
        tween->Kill();
    }
}

TEST_F(TweenTest, InfiniteLoopsKeepRunning) {
    auto tween = Tweens::Float([] { return 0.0f; }, [](const float&) {}, 1.0f, 0.3f);
    tween->SetLoops(-1);
    // 5 s is more than sixteen loops of 0.3 s; a loop count of -1 means no end.
    world.RunFrames(50);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenTest, YoyoSequenceLoops) {
    float value = 0;
    auto seq = Tweens::CreateSequence();
    seq->Append(Tweens::Float([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 1.0f)
                    ->SetEase(Ease::Linear));
    seq->SetLoops(2, LoopType::Yoyo);
    // At 1.5 s the second loop is half-way back, so the value is 5; past 2 s it rests at the
    // start.
    world.RunFrames(15);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    world.RunFrames(6);
    EXPECT_NEAR(value, 0.0f, 1e-3f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, KillByTargetWithAndWithoutComplete) {
    int completed = 0;
    Tweens::MoveLocal(T(), {10, 0, 0}, 1.0f)->OnComplete([&] { ++completed; });
    world.RunFrames(2);
    EXPECT_TRUE(Tweens::IsTweening(&T()));
    EXPECT_EQ(Tweens::Kill(&T()), 1);
    const float stopped = T().LocalPosition().x;
    world.RunFrames(3);
    // Compared exactly, because a killed tween must not write the position again, not even with a
    // nearly equal value.
    EXPECT_EQ(T().LocalPosition().x, stopped);
    EXPECT_EQ(completed, 0);

    Tweens::MoveLocal(T(), {10, 0, 0}, 1.0f)->OnComplete([&] { ++completed; });
    // Passing true finishes the tween inside this call: no frame has run since it was made, yet
    // the position jumps to 10 and the callback fires.
    EXPECT_EQ(Tweens::Kill(&T(), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(T().LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(&T()));
}

TEST_F(TweenTest, KillByHandleAndDeadLinkStopSilently) {
    int completed = 0;
    auto tween = Tweens::ScaleLocal(T(), {2, 2, 2}, 1.0f);
    tween->OnComplete([&] { ++completed; });
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    Tweens::ScaleLocal(T(), {2, 2, 2}, 1.0f)->OnComplete([&] { ++completed; });
    world.RunFrame();
    // The tween has run 0.1 s of its 1 s when its object goes; the 20 frames that follow would be
    // ample to complete it.
    Destroy(object);
    world.RunFrames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTimeIgnoresTimeScale) {
    float scaled = 0, unscaled = 0;
    Tweens::Float([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Float([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear).SetUnscaled(true);
    // At scale 0 the scaled tween gets no time, while the unscaled one still advances 0.1 s a
    // frame.
    world.SetTimeScale(0.0f);
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, PunchReturnsToTheStart) {
    T().SetLocalScale({2, 2, 2});
    Tweens::PunchScale(T(), {0.5f, 0.5f, 0.5f}, 1.0f, 4);
    world.RunFrames(1);
    EXPECT_GT(T().LocalScale().x, 2.0f);
    world.RunFrames(10);
    // Exact equality: the end must put back the start scale itself, not a sum that only comes
    // close to it.
    EXPECT_EQ(T().LocalScale(), Vector3(2.0f));
}

// A finished punch nothing holds is reused for the next one and plays exactly as a new one;
// a punch the caller still holds is never reused.
TEST_F(TweenTest, FinishedPunchIsReusedAsNew) {
    int completions = 0;
    TweenHandle first = Tweens::PunchScale(T(), {1, 1, 1}, 0.3f, 2);
    // Unusual settings on purpose, so that leftovers would show in the reused tween. The run takes
    // 0.2 + 3 * 0.3 = 1.1 s, and completion is reported once, not per loop.
    first->SetDelay(0.2f).SetLoops(3).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    // Only compared as an address, to tell whether the same tween object comes back.
    const Tween* firstAddress = first.get();
    world.RunFrames(20);
    ASSERT_FALSE(first->IsActive());
    ASSERT_EQ(completions, 1);

    SceneObject* held = SceneObject::Create("Held");
    TweenHandle notReused = Tweens::PunchScale(held->GetTransform(), {1, 1, 1}, 0.3f, 2);
    EXPECT_NE(notReused.get(), firstAddress);  // `first` is still held
    // Drops the test's handle, which makes the finished punch free for reuse.
    first.reset();

    SceneObject* reusedObject = SceneObject::Create("Reused");
    SceneObject* freshObject = SceneObject::Create("Fresh");
    reusedObject->GetTransform().SetLocalScale({3, 3, 3});
    freshObject->GetTransform().SetLocalScale({3, 3, 3});
    TweenHandle reused = Tweens::PunchScale(reusedObject->GetTransform(), {0.5f, 0.25f, 0}, 1.0f, 4, 0.5f);
    // The one free punch was just taken, so this has to be a new object. With equal arguments it
    // serves as the reference for the reused one.
    TweenHandle fresh = Tweens::PunchScale(freshObject->GetTransform(), {0.5f, 0.25f, 0}, 1.0f, 4, 0.5f);
    ASSERT_EQ(reused.get(), firstAddress);
    ASSERT_NE(fresh.get(), firstAddress);
    EXPECT_EQ(reused->Target(), &reusedObject->GetTransform());
    EXPECT_EQ(reused->Delay(), 0.0f);
    EXPECT_EQ(reused->Loops(), 1);
    EXPECT_EQ(reused->Elapsed(), 0.0f);
    EXPECT_TRUE(reused->IsActive());
    // Twelve frames outlast the 1 s punch, so the end is compared too. A leftover ease would show
    // here as a differing scale.
    for (int frame = 0; frame < 12; ++frame) {
        world.RunFrame();
        EXPECT_EQ(reusedObject->GetTransform().LocalScale(), freshObject->GetTransform().LocalScale()) << frame;
    }
    EXPECT_EQ(reusedObject->GetTransform().LocalScale(), Vector3(3.0f));
    // Still 1: the callback set on the first punch did not survive into its second use.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(reused->IsActive());

    // Linked to its new object: destroying it ends the punch.
    reused = Tweens::PunchScale(reusedObject->GetTransform(), {1, 1, 1}, 1.0f);
    Destroy(reusedObject);
    // Only 0.2 s of the 1 s punch, so it can't have ended by running out.
    world.RunFrames(2);
    EXPECT_FALSE(reused->IsActive());
}

TEST_F(TweenTest, AlphaAndCurveTweens) {
    Color c(1, 0.5f, 0.25f, 1);
    Tweens::Alpha([&] { return c; }, [&](const Color& v) { c = v; }, 0.0f, 1.0f)->SetEase(Ease::Linear);
    float f = 0;
    // Half-way through the tween the curve is read at key time 1 of 2, giving 0.5 and so 5.
    // Reading it at 0.5 would give 2.5.
    Tweens::Float([&] { return f; }, [&](const float& v) { f = v; }, 10.0f, 1.0f)
        ->SetCurve(AnimationCurve::Linear(0, 0, 2, 1));  // key times span the duration
    world.RunFrames(5);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.b, 0.25f);
    EXPECT_NEAR(f, 5.0f, 1e-4f);
}

TEST_F(TweenTest, SequenceRejectsStartedAndEndlessTweens) {
    auto seq = Tweens::CreateSequence();
    auto endless = Tweens::DelayedCall(1.0f, [] {});
    endless->SetLoops(-1);
    // An endless step would leave no time at which the next one could begin.
    EXPECT_THROW(seq->Append(endless), std::invalid_argument);
    auto started = Tweens::DelayedCall(1.0f, [] {});
    world.RunFrame();
    // One frame has already advanced this tween. std::invalid_argument derives from
    // std::logic_error, so this check would accept either.
    EXPECT_THROW(seq->Append(started), std::logic_error);
    EXPECT_THROW(Tweens::Float(nullptr, [](const float&) {}, 1, 1), std::invalid_argument);
}

namespace {
// Starts a tween from its update, so the tween is made in the middle of a frame.
struct Starter : Component {
    float value = 0;
    bool started = false;
    void OnUpdate() override {
        // Makes one tween at most; the test sets the flag first to hold the component back and
        // clears it to choose the frame.
        if (started) return;
        started = true;
        Tweens::Float([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    }
};
}  // namespace

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstAdvancesInTheNext) {
    auto* starter = object->AddComponent<Starter>();  // updates before the manager made below
    starter->started = true;
    world.RunFrame();
    // Lasts far longer than the test, so tweens are already being updated when the starter makes
    // its own.
    Tweens::DelayedCall(5.0f, [] {});
    world.RunFrame();
    starter->started = false;
    // The tween is made in this frame, before the manager's turn. Advancing it at once would
    // already give 0.1, a frame early.
    world.RunFrame();
    EXPECT_EQ(starter->value, 0.0f);
    world.RunFrame();
    EXPECT_NEAR(starter->value, 0.1f, 1e-5f);
}

TEST_F(TweenTest, RestartingSequenceRewindsAndRepeatsItsCallbacks) {
    int marks = 0;
    auto seq = Tweens::CreateSequence();
    seq->Append(Tweens::MoveLocal(T(), {2, 0, 0}, 0.5f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { ++marks; });
    seq->SetLoops(3, LoopType::Restart);
    world.RunFrames(7);  // second loop, 0.2 s in
    EXPECT_EQ(marks, 1);
    // 0.2 s of 0.5 s towards 2 is 0.8. The loop starts again from 0; reading a new start at 2
    // would leave x at 2.
    EXPECT_NEAR(T().LocalPosition().x, 0.8f, 1e-3f);
    // Completing plays out the remaining loops at once, so the callback runs for the second and
    // third loops as well.
    seq->Kill(true);
    EXPECT_EQ(marks, 3);
    EXPECT_NEAR(T().LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, NestedSequenceAndKillInsideACallback) {
    float value = 0;
    auto inner = Tweens::CreateSequence();
    inner->Append(Tweens::Float([&] { return value; }, [&](const float& v) { value = v; }, 4.0f, 0.4f)
                      ->SetEase(Ease::Linear));
    auto outer = Tweens::CreateSequence();
    outer->AppendInterval(0.2f).Append(inner);
    bool after = false;
    // Both callbacks are due at 0.6 s, when the inner sequence ends. Killing from the first must
    // stop the second, although the sequence is in the middle of its update.
    outer->AppendCallback([&] { outer->Kill(); });
    outer->AppendCallback([&] { after = true; });
    // At 0.4 s the inner sequence has run 0.2 s of its 0.4 s, hence 2 of 4.
    world.RunFrames(4);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    world.RunFrames(4);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    EXPECT_FALSE(after);
    EXPECT_FALSE(outer->IsActive());
}
