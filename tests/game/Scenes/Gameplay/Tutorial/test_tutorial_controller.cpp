/*
 * Checks the order, length and side effects of the tutorial stages by counting frames of a quarter
 * second. One group of tests lets the controller run its own list and watches the remaining count,
 * captions, hand and spawner pause. The other starts, steps and finishes single stages by hand
 * with links from the fixture. Bridge turns are simulated by posting the platform event on the
 * bus, so no real bridge has to rotate.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Game/Scenes/Gameplay/Environment/OnMovingPlatformActivated.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial1_Info.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial2_Bridge.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial3_Towers.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial4_Buy.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialMessage.h"
#include "TutorialFixture.h"

using namespace Game;

namespace {

constexpr double kFrame = 0.25;  // exact in binary, so stage times end on known frames

class TutorialControllerTest : public TutorialFixture {
protected:
    // Needs Build(true), since the "Tutorial" object exists only then.
    TutorialController* Controller() const { return Object("Tutorial")->GetComponent<TutorialController>(); }
    size_t Remaining() const { return Controller()->RemainingStages(); }
    static void TurnBridge() { Services::Get<IEventBus>()->Post(OnMovingPlatformActivated{}); }

    // One frame; notes each caption that shows.
    void Frame() {
        // The caption is read after the frame and stored when it is non-empty and differs from the
        // last one stored. A text that stays up for 18 frames therefore gives one entry, and the
        // gaps between captions give none.
        World().RunFrame();
        const std::string& text = Caption()->Text();
        if (!text.empty() && (m_captions.empty() || m_captions.back() != text)) m_captions.push_back(text);
    }
    // Frames until `remaining` stages are left; answers how many frames that took.
    int FramesUntilRemaining(size_t remaining, int limit = 400) {
        int frames = 0;
        while (Remaining() > remaining && frames < limit) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(Remaining(), remaining);
        return frames;
    }

    std::vector<std::string> m_captions;
};

TEST_F(TutorialControllerTest, TenStagesRunInOrderEachEndingInTheFrameItsConditionHolds) {
    Engine::LogCapture log;
    Build(true, kFrame);
    ASSERT_EQ(Remaining(), 0u) << "idle until it starts";
    // Posted while no stage is listening. If the event were remembered, the first bridge stage
    // would later end without a turn.
    TurnBridge();  // before any bridge stage: ends nothing

    Frame();  // start: the first message, stepped once
    EXPECT_EQ(Remaining(), 10u);
    // The starting frame already took one of the 18 steps, which leaves 17. Later stages start in
    // the frame that ends the one before and take their first step in the next, so the second
    // message needs the full 18.
    EXPECT_EQ(FramesUntilRemaining(9), 17) << "4.5 s at 0.25 s a frame: 18 steps";
    EXPECT_EQ(FramesUntilRemaining(8), 18);

    // The first bridge stage: paused, the hand on the bridge, until the next turn.
    EXPECT_TRUE(Spawner()->IsPaused());
    EXPECT_EQ(Finger()->Target(), Object("Bridge"));
    // 40 frames are 10 s, longer than either message before it, so a hidden time limit of that
    // size would show.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Remaining(), 8u) << "waits for the player however long it takes";
    // Both posts come before the next step. The second must neither end the following wait nor be
    // kept for the later bridge stage, so the count drops by exactly one, from 8 to 7.
    TurnBridge();
    TurnBridge();  // two activations in one frame
    Frame();
    EXPECT_EQ(Remaining(), 7u) << "ended once, the wait started in the same frame";
    EXPECT_FALSE(Spawner()->IsPaused());
    EXPECT_EQ(Finger()->Target(), nullptr);
    EXPECT_FALSE(Finger()->IsVisible());

    // Frames are seconds divided by 0.25: 3 s gives 12, 7 s gives 28 and 4 s gives 16.
    EXPECT_EQ(FramesUntilRemaining(6), 12) << "3 s wait";
    EXPECT_EQ(FramesUntilRemaining(5), 28) << "7 s message";
    EXPECT_EQ(FramesUntilRemaining(4), 16) << "4 s wait";

    // The second bridge stage. It is left waiting for 2 s before the turn, to show that it too
    // ends by the event and not by time.
    EXPECT_TRUE(Spawner()->IsPaused());
    for (int i = 0; i < 8; ++i) Frame();
    TurnBridge();
    Frame();
    EXPECT_EQ(Remaining(), 3u);
    EXPECT_FALSE(Spawner()->IsPaused());

    // A 3 s wait, then the 4.5 s gold message.
    EXPECT_EQ(FramesUntilRemaining(2), 12);
    EXPECT_EQ(FramesUntilRemaining(1), 18);

    // The buy stage: paused, pointing at the buy button, for 20 s whatever happens.
    EXPECT_TRUE(Spawner()->IsPaused());
    EXPECT_EQ(Finger()->Target(), Object("BuyButton"));
    EXPECT_FALSE(Object("WavesCounter")->IsActiveSelf());
    // A turn must not end this stage. It still takes 80 frames, which is 20 s at 0.25 s.
    TurnBridge();
    EXPECT_EQ(FramesUntilRemaining(0), 80);

    // The end: counter shown, caption empty, hand hidden, level running.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_TRUE(Object("WavesCounter")->IsActiveSelf());
    EXPECT_EQ(Caption()->Text(), "");
    EXPECT_FLOAT_EQ(Caption()->Alpha(), 0.0f);
    EXPECT_FALSE(Finger()->IsVisible());
    EXPECT_FLOAT_EQ(Finger()->Alpha(), 0.0f);
    EXPECT_FALSE(Spawner()->IsPaused());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Remaining(), 0u) << "idle for the rest of the level";

    // Ten stages give seven captions, because the three waits show none. Comparing the whole list
    // also checks the order.
    const std::vector<std::string> expected = {
        "Enemies appear from the portal",
        "Don't let them reach your base!",
        "Rotate the bridge, to make enemies path longer",
        "Towers only shoot when they are on the path from portal to the base",
        "Rotate the bridge again to enable left tower",
        "You've earned some gold",
        "Let's buy a new tower",
    };
    EXPECT_EQ(m_captions, expected);
    EXPECT_EQ(log.Count("[Tutorial]", Engine::LogLevel::Error), 0);
}

TEST_F(TutorialControllerTest, TimeScaleZeroHoldsTheTimedStagesButNotAPauseOfTheLevel) {
    Build(true, kFrame);
    // Starts the first stage and takes its first step before time is stopped.
    Frame();
    Engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(Remaining(), 10u) << "no scaled time passed";
    Engine::Time::SetTimeScale(1.0f);

    // A level paused by hand doesn't stop the stage's clock.
    Links().SetPaused(true);
    // Still 17: one step was taken before the stop, and the 100 frames at time scale zero added
    // nothing to the stage's clock.
    EXPECT_EQ(FramesUntilRemaining(9), 17);
    Links().SetPaused(false);
}

TEST_F(TutorialControllerTest, MissingLinksAreNamedAndTheStagesCarryOn) {
    Engine::LogCapture log;
    Build(false, kFrame);
    // Added in code, so its links are empty. The pointer is kept because Controller() looks for a
    // "Tutorial" object, which this scene lacks.
    auto* controller = Object("Level")->AddComponent<TutorialController>();
    World().RunFrame();
    // The six names are expected in a single error, in this order, not in one error per link.
    EXPECT_EQ(log.Count("finger, buyButton, bridge, text, wavesCounter, controller", Engine::LogLevel::Error), 1);
    // With the frame above this makes 41. The two messages take 36 (9 s), so the first bridge
    // stage is already listening when the turn is posted, and ending it leaves 7 of 10.
    for (int i = 0; i < 40; ++i) World().RunFrame();
    TurnBridge();
    World().RunFrame();
    EXPECT_EQ(controller->RemainingStages(), 7u);
}

// Stage kinds the controller's list doesn't use, run by hand.
class TutorialStagesTest : public TutorialFixture {
protected:
    void SetUp() override {
        // The base must run first, as Build relies on the types and services it sets up.
        TutorialFixture::SetUp();
        Build(false, kFrame);
    }
    // Steps like the controller: one frame, then the stage's step; answers the steps until it ended.
    int StepsUntilDone(ITutorialStage& stage, int limit = 200) {
        for (int steps = 1; steps <= limit; ++steps) {
            World().RunFrame();
            if (!stage.Step()) return steps;
        }
        return -1;
    }
};

TEST_F(TutorialStagesTest, InfoShowsTwoCaptionsOfFiveSeconds) {
    Tutorial1_Info info;
    info.OnStart(Links());
    // These frames let the caption fade in but don't advance the stage, whose time moves in
    // Step().
    World().RunFrames(3);
    EXPECT_EQ(Caption()->Text(), "Enemies appear from the portal");
    EXPECT_TRUE(info.Step());
    // With the single step above this makes 40 steps, or 10 s: two captions of 5 s.
    EXPECT_EQ(StepsUntilDone(info), 39) << "19 steps to the second caption, then 20";
    EXPECT_EQ(Caption()->Text(), "Don't let them reach your base!");
    info.OnFinish();
    World().RunFrames(3);
    EXPECT_EQ(Caption()->Text(), "");
}

TEST_F(TutorialStagesTest, TowersMergeAndInstallDragFromTheBuyButtonToTheBridge) {
    Tutorial3_Towers towers;
    Tutorial5_Merge merge;
    Tutorial6_Install install;
    // The three stages are expected to behave alike, down to the same start message in the log. A
    // new log capture per pass keeps the count at 1 for each stage.
    for (ITutorialStage* stage : std::vector<ITutorialStage*>{&towers, &merge, &install}) {
        Engine::LogCapture log;
        // OnFinish of the previous pass switched the counter on. Without this reset the last check
        // would pass even if the next stage did nothing.
        Object("WavesCounter")->SetActive(false);
        stage->OnStart(Links());
        EXPECT_EQ(log.Count("Tutorial3_Towers on start"), 1);
        EXPECT_EQ(Finger()->Target(), Object("BuyButton"));
        EXPECT_EQ(Finger()->Destination(), Object("Bridge"));
        EXPECT_EQ(StepsUntilDone(*stage), 28) << "7 s";
        EXPECT_EQ(Caption()->Text(), "Towers only shoot when they are on the path from portal to the base");
        stage->OnFinish();
        EXPECT_EQ(Finger()->Target(), nullptr);
        EXPECT_TRUE(Object("WavesCounter")->IsActiveSelf());
    }
}

TEST_F(TutorialStagesTest, ABridgeStageDroppedMidwayLeavesNoListener) {
    auto bridge = std::make_unique<Tutorial2_Bridge2>();
    bridge->OnStart(Links());
    World().RunFrames(3);
    EXPECT_EQ(Caption()->Text(), "Rotate the bridge again to enable left tower");
    EXPECT_TRUE(bridge->Step());
    // Destroyed without OnFinish, so the subscription has to end with the object itself. The post
    // that follows would otherwise call into freed memory.
    bridge.reset();
    Services::Get<IEventBus>()->Post(OnMovingPlatformActivated{});  // reaches no freed stage
}

}  // namespace
