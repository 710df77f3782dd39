/*
 * Checks the caption's fades and the hand's tap and drag loops against the clock and against
 * screen positions. The tests run in 1/60 s frames and look shortly before or after an expected
 * change, so a frame of delay doesn't matter. Hand positions are compared with the centre of a UI
 * element, or with the middle of the screen for the bridge, which needs the camera from AddCamera.
 * Both fading durations come from the fixture's scene and are 0.2 s.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "TutorialFixture.h"

using namespace Game;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TutorialHandTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // No controller is added, so no stage changes the caption or the hand while a test drives
        // them.
        Build(false, kFrame);
    }
    // Where the hand's image is, in screen pixels.
    Engine::Vector2 HandPixel() const {
        // The canvas is updated first so that the position read next reflects the latest layout.
        // CentrePixel does the same, which keeps the two comparable.
        Engine::UI::Canvas::RootCanvasOf(Object("Hand"))->UpdateCanvas();
        const Vector3 p = Object("Image")->GetTransform().Position();
        return {p.x, p.y};
    }
    Engine::Vector2 CentrePixel(const std::string& name) const {
        Engine::UI::Canvas::RootCanvasOf(Object(name))->UpdateCanvas();
        const auto corners = Object(name)->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and
        // (90, 60) give (50, 40).
        return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
    }
    // A main camera 10 units behind the bridge, which stands at the origin.
    void AddCamera() {
        Engine::SceneObject* camera = Engine::SceneObject::Create("Camera");
        // The tag marks it as the main camera. Tests that point the hand at the bridge need it,
        // while those with UI targets run without it.
        camera->SetTag("MainCamera");
        camera->GetTransform().SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        camera->AddComponent<Engine::Camera>();
    }
};

// ---- caption ----

TEST_F(TutorialHandTest, ACaptionFadesInAndTheSameTextFadesOutAndInAgain) {
    Caption()->SetText("Hello");
    EXPECT_EQ(Caption()->Text(), "") << "the text changes in a later frame";
    // Half of the 0.2 s fade. The bounds are wide because the fade starts a frame or so after
    // SetText.
    RunSeconds(0.1);
    EXPECT_EQ(Caption()->Text(), "Hello") << "a hidden caption takes its text at once";
    EXPECT_GT(Caption()->Alpha(), 0.2f);
    EXPECT_LT(Caption()->Alpha(), 1.0f);
    // 0.3 s in total, enough for the fade and the late start.
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Caption()->Alpha(), 1.0f);

    Caption()->SetText("Hello");
    // The lowest alpha is tracked because the end state looks just like the start. 30 frames are
    // 0.5 s, which covers 0.2 s out and 0.2 s in.
    float lowest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        World().RunFrame();
        lowest = std::min(lowest, Caption()->Alpha());
    }
    EXPECT_LT(lowest, 0.1f) << "faded out first";
    EXPECT_FLOAT_EQ(Caption()->Alpha(), 1.0f);
    EXPECT_EQ(Caption()->Text(), "Hello");
}

TEST_F(TutorialHandTest, ASwapHalfWayFadesOutInProportionAndTheEmptyTextStaysHidden) {
    Caption()->SetText("One");
    RunSeconds(0.2);
    World().RunFrames(2);
    ASSERT_FLOAT_EQ(Caption()->Alpha(), 1.0f);
    Caption()->SetText("");
    RunSeconds(0.1);
    // Kept because the time of the next fade-out depends on it. The old text is still there, since
    // a text is replaced only once the caption has faded out.
    const float half = Caption()->Alpha();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.9f);
    EXPECT_EQ(Caption()->Text(), "One");

    Caption()->SetText("Two");  // from part-way: out over alpha x duration, then in
    // With half at 0.5 the fade-out takes 0.5 x 0.2 = 0.1 s. The two extra frames cover the late
    // start and the swap.
    RunSeconds(half * 0.2 + 2 * kFrame);
    EXPECT_EQ(Caption()->Text(), "Two");
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Caption()->Alpha(), 1.0f);

    Caption()->SetText("");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Caption()->Alpha(), 0.0f);
    // Repeated on a caption that is already hidden. Alpha is checked in every frame, as a short
    // flash would be missed by a check at the end.
    Caption()->SetText("");
    for (int i = 0; i < 30; ++i) {
        World().RunFrame();
        EXPECT_FLOAT_EQ(Caption()->Alpha(), 0.0f) << "no fade-in for the empty text";
    }
}

// ---- hand ----

TEST_F(TutorialHandTest, VisibilityLogsAndAHalfFadedHandTakesHalfTheTime) {
    Engine::LogCapture log;
    // Set directly, so the hand counts as not visible, as the first log line shows, while its
    // alpha is half-way.
    Object("Hand")->GetComponent<Engine::UI::CanvasGroup>()->alpha = 0.5f;
    Finger()->SetVisible(false);
    EXPECT_EQ(log.Count("Tutorial finger set visible False -> False"), 1);
    // Called before a frame has run, so alpha is still 0.5 and the fade-in has 0.5 x 0.2 = 0.1 s
    // to go.
    Finger()->SetVisible(true);
    EXPECT_EQ(log.Count("Tutorial finger set visible False -> True"), 1);
    EXPECT_TRUE(Finger()->IsVisible());
    // 4 frames, about 0.067 s, so the fade is still running. The next 4 bring it to about 0.133 s,
    // past the 0.1 s it needs.
    RunSeconds(0.05 + kFrame);
    EXPECT_LT(Finger()->Alpha(), 1.0f);
    RunSeconds(0.05 + kFrame);
    EXPECT_FLOAT_EQ(Finger()->Alpha(), 1.0f) << "0.1 s: half of the fading duration";
}

TEST_F(TutorialHandTest, TheTapLoopPressesOnTheTargetAndComesBackEverySixSeconds) {
    // Moves the image away from the button, so the later match proves that the loop placed it
    // there.
    Object("Image")->GetTransform().SetLocalPosition(Vector3(-300.0f, -300.0f, 0.0f));
    Finger()->ShowClick(Object("BuyButton"));
    EXPECT_EQ(Finger()->Target(), Object("BuyButton"));
    EXPECT_EQ(Finger()->Destination(), nullptr);
    // The checks sit about 0.1 s either side of the main changes: shown at 2 s, pressed at 3 s,
    // gone by 4.1 s and shown again at 8 s, which is the 6 s period.
    RunSeconds(1.9);
    EXPECT_FALSE(Finger()->IsVisible());
    RunSeconds(0.2);  // 2.1 s
    EXPECT_TRUE(Finger()->IsVisible());
    EXPECT_FALSE(Finger()->IsPressed());
    const Engine::Vector2 at = HandPixel(), button = CentrePixel("BuyButton");
    EXPECT_NEAR(at.x, button.x, 0.01f);
    EXPECT_NEAR(at.y, button.y, 0.01f);
    RunSeconds(1.0);  // 3.1 s
    EXPECT_TRUE(Finger()->IsPressed());
    RunSeconds(0.5);  // 3.6 s
    EXPECT_FALSE(Finger()->IsPressed());
    EXPECT_TRUE(Finger()->IsVisible());
    RunSeconds(0.5);  // 4.1 s
    EXPECT_FALSE(Finger()->IsVisible());
    RunSeconds(3.8);  // 7.9 s
    EXPECT_FALSE(Finger()->IsVisible());
    RunSeconds(0.2);  // 8.1 s
    EXPECT_TRUE(Finger()->IsVisible()) << "4 s after it disappeared";

    Finger()->Hide();
    EXPECT_FALSE(Finger()->IsVisible());
    EXPECT_EQ(Finger()->Target(), nullptr);
    // Longer than one 6 s round, so a loop that was still alive would have shown the hand again.
    RunSeconds(8.0);
    EXPECT_FALSE(Finger()->IsVisible()) << "hidden stays hidden";
}

TEST_F(TutorialHandTest, AWorldTargetIsProjectedThroughTheCamera) {
    AddCamera();
    Finger()->ShowClick(Object("Bridge"));
    // Just after the hand appears at 2 s. The bridge lies straight ahead of the camera, so it
    // projects to the middle of the screen.
    RunSeconds(2.1);
    const Engine::Vector2 at = HandPixel();
    EXPECT_NEAR(at.x, Engine::Screen::Width() * 0.5f, 0.5f);
    EXPECT_NEAR(at.y, Engine::Screen::Height() * 0.5f, 0.5f);
}

TEST_F(TutorialHandTest, TheDragMovesAtItsSpeedFromTheTargetToTheDestination) {
    AddCamera();
    // Both ends are worked out before the drag starts, independently of the hand's own path.
    const Engine::Vector2 from = CentrePixel("BuyButton");
    const Engine::Vector2 to(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    Finger()->ShowDrag(Object("BuyButton"), Object("Bridge"));
    RunSeconds(2.1);
    EXPECT_TRUE(Finger()->IsVisible());
    EXPECT_NEAR(glm::length(HandPixel() - from), 0.0f, 0.01f);
    RunSeconds(0.9);  // 3.0 s: pressed, the move starts
    EXPECT_TRUE(Finger()->IsPressed());
    const float length = glm::length(to - from);
    // In the next 0.2 s the hand covers about 60 units. A shorter path would be finished by then,
    // and the speed check would measure the path instead of the speed.
    ASSERT_GT(length, 60.0f);
    RunSeconds(0.2);
    const float moved = glm::length(HandPixel() - from);
    // The tolerance is 2.5 frames of movement, 300 x 2.5 / 60 = 12.5 units, to allow for the frame
    // in which the move starts.
    EXPECT_NEAR(moved, 300.0f * 0.2f, 300.0f * 2.5f * kFrame) << "300 units a second";
    // This is the time for the whole path, on top of the 0.2 s already moved. The hand has
    // therefore been at the end for about 0.2 s, inside the 0.3 s hold, and the further 0.35 s
    // passes it.
    RunSeconds(length / 300.0f);
    EXPECT_NEAR(glm::length(HandPixel() - to), 0.0f, 0.5f);
    EXPECT_TRUE(Finger()->IsPressed()) << "held 0.3 s at the end";
    RunSeconds(0.35);
    EXPECT_FALSE(Finger()->IsPressed());
}

TEST_F(TutorialHandTest, ADragBetweenTwoEndsAtOnePointEndsInOneStep) {
    // Start and end are the same point, so the path has length zero. Dividing by that length would
    // give NaN, which the isfinite check catches before the positions are compared.
    Finger()->ShowDrag(Object("BuyButton"), Object("BuyButton"));
    RunSeconds(3.0 + 2 * kFrame);
    const Engine::Vector2 at = HandPixel(), button = CentrePixel("BuyButton");
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_NEAR(at.x, button.x, 0.01f);
    EXPECT_NEAR(at.y, button.y, 0.01f);
    RunSeconds(0.3);
    EXPECT_FALSE(Finger()->IsPressed()) << "the move took one frame, then the 0.3 s hold";
}

TEST_F(TutorialHandTest, ADestroyedTargetEndsTheLoopWithTheHandHidden) {
    Finger()->ShowClick(Object("BuyButton"));
    RunSeconds(2.5);
    ASSERT_TRUE(Finger()->IsVisible());
    // Destroyed while the hand is on show and before the press at 3 s, so the loop loses its
    // target in mid-round.
    Engine::Destroy(Object("BuyButton"));
    RunSeconds(2.0);
    EXPECT_FALSE(Finger()->IsVisible());
    // Longer than one 6 s round, to show that the loop has ended and isn't just between two
    // appearances.
    RunSeconds(10.0);
    EXPECT_FALSE(Finger()->IsVisible());
    EXPECT_FLOAT_EQ(Finger()->Alpha(), 0.0f);

    // The same for a drag, this time losing the destination while the target stays. It also shows
    // that a new loop can start after one ended early, and that an inactive object can serve as
    // destination.
    Finger()->ShowDrag(Object("Caption"), Object("WavesCounter"));
    RunSeconds(2.5);
    ASSERT_TRUE(Finger()->IsVisible());
    Engine::Destroy(Object("WavesCounter"));
    RunSeconds(4.0);
    EXPECT_FALSE(Finger()->IsVisible());
    RunSeconds(10.0);
    EXPECT_FALSE(Finger()->IsVisible());
}

}  // namespace
