/*
 * Injects touch and mouse events through the static TouchInput calls, runs a World frame by frame
 * and checks the touch states each frame reports. Injected events stay queued until the next
 * RunFrame, so the tests inject first, step a frame and only then read. A finger shows a single
 * phase per frame, and a finger that has ended or been canceled stays listed for one last frame
 * before it goes. The fixture owns the World, and GoogleTest builds a new fixture for every test,
 * so events do not carry over through it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Input/TouchInput.h"
#include "Engine/World.h"

using Engine::TouchInput;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// Holds copies of the touch fields, so a result from one frame can still be checked after later
// frames have changed the touch list.
struct Seen {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

class TouchInputTest : public ::testing::Test {
protected:
    TouchInputTest() { world.SetFixedFrameTime(1.0 / 60); }

    // Steps a frame and returns finger `id`'s state (nullopt-like: count 0 when absent).
    std::vector<Seen> Step(int id = 0) {
        // The frame has to run before the list is read, because that is when queued events reach
        // it.
        world.RunFrame();
        std::vector<Seen> out;
        for (const auto& t : TouchInput::Touches())
            if (t.fingerId == id) out.push_back({t.phase, t.position, t.deltaPosition});
        return out;
    }

    Engine::World world;
};

TEST_F(TouchInputTest, TapIsBeganThenEndedThenGone) {
    TouchInput::InjectTap(10, 20);
    EXPECT_EQ(TouchInput::TouchCount(), 0);  // applied at the next frame

    auto f1 = Step();
    ASSERT_EQ(f1.size(), 1u);
    EXPECT_EQ(f1[0].phase, TouchPhase::Began);
    EXPECT_EQ(f1[0].position, Vector2(10, 20));

    // InjectTap queues both ends of the tap at once, yet they come out in separate frames, so code
    // that polls once per frame sees the press before the release.
    auto f2 = Step();
    ASSERT_EQ(f2.size(), 1u);
    EXPECT_EQ(f2[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f2[0].position, Vector2(10, 20));

    EXPECT_TRUE(Step().empty());
}

TEST_F(TouchInputTest, DragMovesOverFramesWithDeltas) {
    // Three moves split the path evenly: (30, 60) / 3 gives (10, 20) per frame. The finger begins
    // at (0, 0), moves to (10, 20), (20, 40) and (30, 60), then ends there: five frames with a
    // touch, and the sixth has none.
    TouchInput::InjectDrag({0, 0}, {30, 60}, 3);
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions, deltas;
    for (int i = 0; i < 6; ++i) {
        auto s = Step();
        // A frame without the finger adds a phase but no position or delta, which is why phases
        // ends with 6 entries and positions with 5.
        if (s.empty()) { phases.push_back(TouchPhase::Stationary); continue; }  // marker for "gone"
        phases.push_back(s[0].phase);
        positions.push_back(s[0].position);
        deltas.push_back(s[0].delta);
    }
    std::vector<TouchPhase> expected{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                     TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Stationary};
    EXPECT_EQ(phases, expected);
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_EQ(positions[1], Vector2(10, 20));
    EXPECT_EQ(positions[3], Vector2(30, 60));
    EXPECT_EQ(deltas[0], Vector2(0, 0));
    EXPECT_EQ(deltas[2], Vector2(10, 20));
    EXPECT_EQ(deltas[4], Vector2(0, 0));  // ended where the last move was
}

TEST_F(TouchInputTest, HeldTouchWithoutEventsIsStationary) {
    TouchInput::InjectTouch(3, TouchPhase::Began, {5, 5});
    EXPECT_EQ(Step(3)[0].phase, TouchPhase::Began);
    // No event arrived for this frame, so the held finger stays listed and its phase falls back to
    // Stationary.
    EXPECT_EQ(Step(3)[0].phase, TouchPhase::Stationary);
    TouchInput::InjectTouch(3, TouchPhase::Canceled, {6, 5});
    auto s = Step(3);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].phase, TouchPhase::Canceled);
    // Canceled behaves like Ended here: one frame in the list, then gone.
    EXPECT_TRUE(Step(3).empty());
}

TEST_F(TouchInputTest, SecondPhaseChangeInOneFrameLandsNextFrame) {
    // Began and Ended queued together (a very fast tap from the platform).
    TouchInput::InjectTouch(1, TouchPhase::Began, {1, 1});
    TouchInput::InjectTouch(1, TouchPhase::Moved, {2, 1});
    TouchInput::InjectTouch(1, TouchPhase::Ended, {3, 1});
    EXPECT_EQ(Step(1)[0].phase, TouchPhase::Began);
    // Began used up the first frame, so the two remaining events merge into the second. Ended wins
    // over Moved, and the delta covers both steps: (3, 1) - (1, 1) = (2, 0).
    auto s = Step(1);
    EXPECT_EQ(s[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s[0].position, Vector2(3, 1));
    EXPECT_EQ(s[0].delta, Vector2(2, 0));
}

TEST_F(TouchInputTest, TwoFingersAreIndependent) {
    TouchInput::InjectTap(1, 1, 0);
    TouchInput::InjectTouch(7, TouchPhase::Began, {9, 9});
    world.RunFrame();
    ASSERT_EQ(TouchInput::TouchCount(), 2);
    // GetTouch takes an index into the current list, not a finger id; finger 7 sits at index 1
    // while finger 0 is down.
    EXPECT_EQ(TouchInput::GetTouch(1).fingerId, 7);
    world.RunFrame();
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchInput::GetTouch(1).phase, TouchPhase::Stationary);
    world.RunFrame();
    // Finger 0 has left, so one touch remains and index 1 is now past the end. Indices must not be
    // kept from one frame to the next.
    EXPECT_EQ(TouchInput::TouchCount(), 1);
    EXPECT_THROW(TouchInput::GetTouch(1), std::out_of_range);
}

TEST_F(TouchInputTest, MouseLeftButtonIsFingerZero) {
    // The position is queued before the button, so the touch begins at (40, 50).
    TouchInput::InjectMousePosition({40, 50});
    TouchInput::InjectMouseButton(0, true);
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButtonDown(0));
    EXPECT_TRUE(TouchInput::GetMouseButton(0));
    ASSERT_EQ(TouchInput::TouchCount(), 1);
    EXPECT_EQ(TouchInput::GetTouch(0).fingerId, 0);
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(TouchInput::GetTouch(0).position, Vector2(40, 50));

    // Moving the mouse with the button held moves the finger: 45 - 40 gives a delta of 5 in x.
    TouchInput::InjectMousePosition({45, 50});
    world.RunFrame();
    EXPECT_FALSE(TouchInput::GetMouseButtonDown(0));
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(TouchInput::GetTouch(0).deltaPosition, Vector2(5, 0));

    TouchInput::InjectMouseButton(0, false);
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButtonUp(0));
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);
    world.RunFrame();
    EXPECT_EQ(TouchInput::TouchCount(), 0);
}

TEST_F(TouchInputTest, MouseClickInOneFrameIsSeenDownThenUp) {
    TouchInput::InjectMouseButton(0, true);
    // Press and release in the same frame are split like a fast tap; otherwise a click shorter
    // than a frame would be missed by polling.
    TouchInput::InjectMouseButton(0, false);
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButtonDown(0));
    EXPECT_FALSE(TouchInput::GetMouseButtonUp(0));
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButtonUp(0));
    EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(TouchInputTest, OtherButtonsAndWheelDontTouch) {
    world.Pointers().SetMouseAsTouch(true);
    TouchInput::InjectMouseButton(1, true);
    // Wheel events within a frame add up, 1 + 2 = 3, and the sum starts again at zero in the next
    // frame, while a held button keeps its state.
    TouchInput::InjectWheel({0, 1});
    TouchInput::InjectWheel({0, 2});
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButton(1));
    EXPECT_EQ(TouchInput::TouchCount(), 0);
    EXPECT_EQ(TouchInput::MouseScrollDelta(), Vector2(0, 3));
    world.RunFrame();
    EXPECT_EQ(TouchInput::MouseScrollDelta(), Vector2(0, 0));
    EXPECT_TRUE(TouchInput::GetMouseButton(1));
}

TEST_F(TouchInputTest, MouseAsTouchCanBeTurnedOff) {
    // The button state still works with the mapping off; only the touch made from it disappears.
    world.Pointers().SetMouseAsTouch(false);
    TouchInput::InjectMouseButton(0, true);
    world.RunFrame();
    EXPECT_TRUE(TouchInput::GetMouseButton(0));
    EXPECT_EQ(TouchInput::TouchCount(), 0);
}

TEST_F(TouchInputTest, BadArgumentsThrow) {
    EXPECT_THROW(TouchInput::InjectDrag({0, 0}, {1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(TouchInput::InjectMouseButton(9, true), std::invalid_argument);
    // Asking about a button that does not exist answers false, whereas injecting one throws.
    EXPECT_FALSE(TouchInput::GetMouseButton(-1));
}

}  // namespace
