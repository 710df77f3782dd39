/*
 * Checks how safe-area insets are measured in pixels, turned into canvas units and applied to a
 * rectangle, and which changes make them be computed again. The plain tests cover the offset
 * arithmetic and the naming helper; the others share a fixture with a world, a 1080 x 2400 screen
 * and one canvas. Such a test usually sets a simulated safe area, activates a container and runs
 * frames in which the canvas is laid out before the world steps. The screen settings are
 * process-wide, so the fixture's destructor puts the resolution back and drops the simulated area.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "ui.safearea/Runtime/CanvasChangeDetector.h"
#include "ui.safearea/Runtime/SafeAreaContainer.h"
#include "ui.safearea/Runtime/Utils.h"

using namespace Engine;
using namespace Engine::UI;
using Parvenox::SafeArea::CanvasChangeDetector;
using Parvenox::SafeArea::SafeAreaContainer;
using Parvenox::SafeArea::SafeAreaOffsets;
using Parvenox::SafeArea::Utils;

namespace {

void ExpectOffsets(const SafeAreaOffsets& actual, const SafeAreaOffsets& expected) {
    EXPECT_TRUE(SafeAreaOffsets::Equals(actual, expected)) << actual.ToString() << " != " << expected.ToString();
}

TEST(SafeAreaOffsets, PrintsWithoutClosingBracketAndIsValidUnlessNaN) {
    // The arguments run left, right, bottom, top, and the braced expectations in the tests below
    // use the same order.
    const SafeAreaOffsets o(1, 2, 3, 4);
    EXPECT_EQ(o.ToString(), "(left: 1 right: 2 bottom: 3 top: 4");
    EXPECT_TRUE(o.IsValid());
    EXPECT_TRUE(SafeAreaOffsets(std::numeric_limits<float>::infinity(), 0, 0, 0).IsValid());
    EXPECT_FALSE(SafeAreaOffsets(0, 0, std::nanf(""), 0).IsValid());
}

TEST(SafeAreaOffsets, ArithmeticIsPerSideAndEqualityIsRelative) {
    const SafeAreaOffsets o(1, 2, 3, 4);
    // The vector's x applies to left and right and its y to bottom and top: 1 and 2 times 2, then
    // 3 and 4 times 10.
    ExpectOffsets(o * Vector2(2, 10), {2, 4, 30, 40});
    ExpectOffsets(o / Vector2(2, 10), {0.5f, 1, 0.3f, 0.4f});
    ExpectOffsets(o + o, {2, 4, 6, 8});
    ExpectOffsets(o - o, {0, 0, 0, 0});
    // A gap of 0.5 passes at a million while a gap of 0.001 fails at 1, so the tolerance has to
    // grow with the values; no fixed one would satisfy both lines.
    EXPECT_TRUE(SafeAreaOffsets::Equals({1000000, 0, 0, 0}, {1000000.5f, 0, 0, 0}));
    EXPECT_FALSE(SafeAreaOffsets::Equals({1, 0, 0, 0}, {1.001f, 0, 0, 0}));
    EXPECT_EQ(Utils::GenerateName("Safe", false, false, false, false), "Safe");
    EXPECT_EQ(Utils::GenerateName("Safe", true, false, true, true), "Safe (left, bottom, top)");
}

// A screen of a given size with a simulated safe area, an overlay canvas scaled by a constant
// factor, and helpers to place safe-area containers on it.
class SafeAreaTest : public ::testing::Test {
protected:
    // The resolution is saved in the initializer list because the body replaces it through
    // SetScreen.
    SafeAreaTest() : m_previous(Screen::CurrentResolution()) {
        world.SetFixedFrameTime(1.0 / 60);
        SetScreen(1080, 2400, std::nullopt);
        auto* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
    }
    ~SafeAreaTest() override {
        Screen::SetCurrentResolution(m_previous);
        Screen::SetSimulatedSafeArea(std::nullopt);
    }

    static void SetScreen(int width, int height, std::optional<Rect> safe) {
        // Starting from the current DisplayInfo keeps its other fields and changes only the size.
        DisplayInfo d = Screen::CurrentResolution();
        d.width = width;
        d.height = height;
        Screen::SetCurrentResolution(d);
        Screen::SetSimulatedSafeArea(safe);
    }

    // Frames with the canvas laid out as the renderer does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Layout comes first so that the world's step sees the canvas's current size and
            // scale.
            canvas->UpdateCanvas();
            world.RunFrame();
        }
    }

    // Returns the container on an inactive object. The caller sets any margins and then activates
    // the owner, so the component first becomes active with its full configuration.
    SafeAreaContainer* MakeContainer(const char* name, bool left, bool right, bool bottom, bool top) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&canvas->GetTransform(), false);
        o->AddComponent<RectTransform>();
        o->SetActive(false);
        auto* c = o->AddComponent<SafeAreaContainer>();
        c->m_hasLeftSafeArea = left;
        c->m_hasRightSafeArea = right;
        c->m_hasBottomSafeArea = bottom;
        c->m_hasTopSafeArea = top;
        return c;
    }
    static RectTransform* Rt(Component* c) { return c->GetComponent<RectTransform>(); }

    World world;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;

private:
    DisplayInfo m_previous;
};

TEST_F(SafeAreaTest, ScreenDistancesTakeLeftAndBottomAsTheyAreAndClampRightAndTop) {
    ExpectOffsets(Utils::GetSafeAreaOffsets(), {0, 0, 0, 0});
    Screen::SetSimulatedSafeArea(Rect(0, 100, 1080, 2200));
    ExpectOffsets(Utils::GetSafeAreaOffsets(), {0, 0, 100, 100});
    // This area ends at x = 1180, past the 1080 pixel edge, so right would be -100 and is clamped
    // to 0. Top is 2400 - 2300 = 100, and left stays at -20.
    Screen::SetSimulatedSafeArea(Rect(-20, 0, 1200, 2300));
    ExpectOffsets(Utils::GetSafeAreaOffsets(), {-20, 0, 0, 100});
}

TEST_F(SafeAreaTest, FullScreenInsetsEnabledSidesByTheirMarginsOnly) {
    SafeAreaContainer* c = MakeContainer("Area", true, true, false, true);
    c->m_minLeftMargin = 5;
    c->m_addLeftMargin = 2;
    c->m_minRightMargin = 3;
    c->m_minBottomMargin = 50;  // side off: ignored
    c->m_addBottomMargin = 50;
    c->m_addTopMargin = 4;
    c->Owner()->SetActive(true);
    Frames(2);
    // The screen itself adds nothing here, so each enabled side is its minimum plus its extra
    // margin: left 5 + 2, right 3 + 0, top 0 + 4.
    ExpectOffsets(c->Offsets(), {7, 3, 0, 4});
    EXPECT_EQ(Rt(c)->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(Rt(c)->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(Rt(c)->OffsetMin(), Vector2(7, 0));
    // The upper offset is measured from the top right anchor, so right and top insets appear
    // negated.
    EXPECT_EQ(Rt(c)->OffsetMax(), Vector2(-3, -4));
    EXPECT_EQ(Rt(c)->Driver(), c);

    // A negative safe-area x gives a negative distance, which the minimum margin replaces.
    Screen::SetSimulatedSafeArea(Rect(-30, 0, 1080, 2400));
    // Only the safe area has changed, not the canvas or the screen size, so the container is told
    // to compute again.
    c->SetDirty();
    Frames(1);
    // The -30 is raised to the minimum of 5 before the extra 2 is added.
    EXPECT_FLOAT_EQ(c->Offsets().left, 7);
}

TEST_F(SafeAreaTest, InsetsAreDividedByTheCanvasScaleFactor) {
    scaler->scaleFactor = 2;
    Screen::SetSimulatedSafeArea(Rect(40, 100, 1000, 2200));
    SafeAreaContainer* c = MakeContainer("Area", true, true, true, true);
    c->Owner()->SetActive(true);
    Frames(3);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    // In pixels the sides are 40, 1080 - 1040 = 40, 100 and 2400 - 2300 = 100, each then halved.
    ExpectOffsets(c->Offsets(), {20, 20, 50, 50});
    // The element spans the canvas (540 x 1200 units) less its insets.
    EXPECT_EQ(Rt(c)->Size(), Vector2(500, 1100));
}

TEST_F(SafeAreaTest, RotationFiresTheDetectorOnceAndTheInsetsFollow) {
    Screen::SetSimulatedSafeArea(Rect(0, 100, 1080, 2200));
    SafeAreaContainer* c = MakeContainer("Area", true, true, true, true);
    c->Owner()->SetActive(true);
    int changes = 0;
    auto subscription = c->Detector()->OnChanged.Subscribe([&changes] { ++changes; });
    Frames(3);
    ExpectOffsets(c->Offsets(), {0, 0, 100, 100});

    // Forgets the reports from the first frames, so that only those caused by the rotation are
    // counted.
    changes = 0;
    SetScreen(2400, 1080, Rect(100, 0, 2200, 1080));
    world.RunFrame();  // the orientation alone is a change, before the canvas is laid out again
    EXPECT_EQ(changes, 1);
    Frames(1);
    // The wide screen is 2400 pixels across and its safe area runs from 100 to 2300, which leaves
    // 100 on the left and on the right.
    ExpectOffsets(c->Offsets(), {100, 100, 0, 0});
    Frames(3);
    EXPECT_EQ(changes, 2) << "the new canvas size is one more change, then quiet";
}

TEST_F(SafeAreaTest, SmallDriftsAddUpAgainstTheStoredValues) {
    auto* detector = CanvasChangeDetector::GetDetector(*canvas);
    // Asking again returns the detector the canvas already has, so all users of one canvas listen
    // to the same object.
    EXPECT_EQ(CanvasChangeDetector::GetDetector(*canvas), detector);
    int changes = 0;
    auto subscription = detector->OnChanged.Subscribe([&changes] { ++changes; });
    Frames(2);
    EXPECT_EQ(changes, 1) << "the first frame always reports";
    canvas->GetTransform().SetLocalScale(Vector3(1.5f, 1.5f, 1));
    world.RunFrame();
    EXPECT_EQ(changes, 1) << "a scale change below 1.0 goes unnoticed";
    // The moved distance is 0.4, then 0.8, then 1.2, and only the last passes the limit. Comparing
    // with the previous frame instead would see 0.4 each time and never report.
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = canvas->GetTransform().LocalPosition();
        canvas->GetTransform().SetLocalPosition(p + Vector3(0.4f, 0, 0));
        world.RunFrame();
    }
    EXPECT_EQ(changes, 2) << "0.4 three times reaches 1.0 against the stored position";
}

TEST_F(SafeAreaTest, TwoContainersShareOneDetectorAndDisablingOneKeepsTheOther) {
    Screen::SetSimulatedSafeArea(Rect(0, 100, 1080, 2200));
    SafeAreaContainer* a = MakeContainer("A", false, false, true, false);
    SafeAreaContainer* b = MakeContainer("B", false, false, false, true);
    a->Owner()->SetActive(true);
    b->Owner()->SetActive(true);
    Frames(2);
    ASSERT_EQ(a->Detector(), b->Detector());
    EXPECT_EQ(a->Detector()->OnChanged.ListenerCount(), 2u);
    // Disabling has to remove this container's own subscription and leave the shared detector
    // working for the other one.
    a->SetEnabled(false);
    EXPECT_EQ(b->Detector()->OnChanged.ListenerCount(), 1u);
    EXPECT_EQ(Rt(a)->Driver(), nullptr) << "a disabled container gives up its rectangle";

    SetScreen(1080, 2400, Rect(0, 200, 1080, 2000));
    // The screen keeps its size, so this move of 5 units, well over the detector's limit of 1.0,
    // is what makes it report.
    canvas->GetTransform().SetLocalPosition(canvas->GetTransform().LocalPosition() + Vector3(5, 0, 0));
    Frames(2);
    // The new area ends at 2200, so top is 2400 - 2200 = 200. The bottom inset would also be 200
    // now, but its container is disabled and still holds 100.
    EXPECT_FLOAT_EQ(b->Offsets().top, 200);
    EXPECT_FLOAT_EQ(a->Offsets().bottom, 100) << "disabled: not recomputed";
}

TEST_F(SafeAreaTest, NonFiniteInsetsKeepTheLastValidOnes) {
    Screen::SetSimulatedSafeArea(Rect(0, 100, 1080, 2200));
    SafeAreaContainer* c = MakeContainer("Area", true, true, true, true);
    c->Owner()->SetActive(true);
    Frames(2);
    ExpectOffsets(c->Offsets(), {0, 0, 100, 100});
    // A zero scale on the element's parent chain: 0 / 0 and x / 0 insets are not applied.
    canvas->GetTransform().SetLocalScale(Vector3(0, 0, 1));
    c->SetDirty();
    world.RunFrame();
    // The set is kept or replaced as a whole: no side takes a new value when the result isn't
    // valid.
    ExpectOffsets(c->Offsets(), {0, 0, 100, 100});
}

TEST_F(SafeAreaTest, AContainerWithoutCanvasWaitsUntilItHasOne) {
    auto* o = SceneObject::Create("Loose");
    o->AddComponent<RectTransform>();
    auto* c = o->AddComponent<SafeAreaContainer>();
    c->m_hasTopSafeArea = true;
    Screen::SetSimulatedSafeArea(Rect(0, 0, 1080, 2300));
    Frames(1);
    EXPECT_EQ(c->RootCanvas(), nullptr);
    // Nothing marks the container dirty or activates it again after this, so it has to find its
    // new canvas by itself in the following frames.
    o->GetTransform().SetParent(&canvas->GetTransform(), false);
    Frames(3);
    EXPECT_EQ(c->RootCanvas(), canvas);
    EXPECT_FLOAT_EQ(c->Offsets().top, 100);
}

}  // namespace
