/*
 * Checks how anchors, pivots and offsets turn into screen positions, how screen points map back
 * into rectangles, and how a scaler changes both. The fixture supplies a world, a 400 x 800 screen
 * and a canvas; tests hang children under it, set layout values, and usually call UpdateCanvas
 * before reading corners or converting points. The screen resolution is shared outside the
 * fixture, so it is saved on construction and restored on destruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/World.h"

using namespace Engine;
using UI::Canvas;
using UI::CanvasScaler;
using UI::RectTransform;

namespace {

// A failure is reported at these lines, not the caller's, so looping tests need SCOPED_TRACE to
// tell which case broke.
void ExpectNear2(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    // The resolution is captured in the initialiser list because the body overwrites it through
    // SetScreen.
    RectTransformTest() : m_previous(Screen::CurrentResolution()) {
        world.SetFixedFrameTime(1.0 / 60);
        SetScreen(400, 800);
        auto* root = SceneObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvasRect = root->GetComponent<RectTransform>();
        // Reuses a RectTransform that came with the Canvas, so the root doesn't get a second one.
        if (!canvasRect) canvasRect = root->AddComponent<RectTransform>();
    }
    ~RectTransformTest() override { Screen::SetCurrentResolution(m_previous); }

    static void SetScreen(int w, int h) {
        // Starts from the current settings so that only width and height change.
        DisplayInfo d = Screen::CurrentResolution();
        d.width = w;
        d.height = h;
        Screen::SetCurrentResolution(d);
    }

    // A null parent means the canvas root.
    RectTransform* Child(const char* name = "Child", RectTransform* parent = nullptr) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetParent(&(parent ? parent : canvasRect)->GetTransform(), false);
        return o->AddComponent<RectTransform>();
    }

    // Index 0 is the bottom-left corner and index 2 the top-right; depth is dropped.
    static Vector2 Corner(const RectTransform& rt, int i) { return Vector2(rt.WorldCorners()[static_cast<size_t>(i)]); }

    World world;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;

private:
    DisplayInfo m_previous;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 bottomLeft, topRight;  // screen pixels on a 400 x 800 overlay
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Size is the anchor span plus sizeDelta, and the pivot sits at anchoredPosition from the
    // matching point of that span. In the last case the width is 400 - 100 = 300 and the pivot x
    // is 200 + 30 = 230, so the box runs from 80 to 380.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 375}, {250, 425}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {390, 780}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {345, 745}, {395, 795}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 700}, {400, 800}},
        {"pivot shifts the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {200, 350}, {300, 400}},
        {"stretch with offset position", {0, 0}, {1, 0}, {0.5f, 0}, {30, 10}, {-100, 40}, {80, 10}, {380, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = Child(c.name);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        canvas->UpdateCanvas();
        ExpectNear2(Corner(*rt, 0), c.bottomLeft);
        ExpectNear2(Corner(*rt, 2), c.topRight);
        // Size is in canvas units, which equal pixels here because no scaler is attached.
        ExpectNear2(rt->Size(), c.topRight - c.bottomLeft);
    }
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesFromTheAnchors) {
    auto* rt = Child();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 10});
    // The max offset is measured from the upper anchor, so negative values pull the edge inwards:
    // 400 - 30 = 370 and 800 - 50 = 750.
    rt->SetOffsetMax({-30, -50});
    canvas->UpdateCanvas();
    ExpectNear2(Corner(*rt, 0), {10, 10});
    ExpectNear2(Corner(*rt, 2), {370, 750});
    ExpectNear2(rt->OffsetMin(), {10, 10});
    ExpectNear2(rt->OffsetMax(), {-30, -50});

    // Size is read without another UpdateCanvas, so the setter's result has to be visible at once.
    rt->SetSizeWithCurrentAnchors(UI::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->Size().x, 100, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsSize) {
    auto* panel = Child("Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    auto* inner = Child("Inner", panel);
    // Covers the right half and bottom half of the panel, which itself fills the canvas.
    inner->SetAnchors({0.5f, 0}, {1, 0.5f});
    inner->SetSizeDelta({0, 0});
    canvas->UpdateCanvas();
    ExpectNear2(Corner(*inner, 0), {200, 0});
    ExpectNear2(Corner(*inner, 2), {400, 400});

    // No rectangle is touched here, so UpdateCanvas has to notice the new resolution and carry it
    // through two levels of parents.
    SetScreen(200, 100);
    canvas->UpdateCanvas();
    ExpectNear2(Corner(*inner, 0), {100, 0});
    ExpectNear2(Corner(*inner, 2), {200, 50});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto* rt = Child();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({10, 10});
    canvas->UpdateCanvas();
    Vector3 local = rt->GetTransform().LocalPosition();
    // A direct move must be folded back into the anchored position, (10 + 5, 10 - 3), rather than
    // undone by the next update. Depth has no anchored counterpart and must survive unchanged.
    rt->GetTransform().SetLocalPosition(local + Vector3(5, -3, 2));
    canvas->UpdateCanvas();
    ExpectNear2(rt->AnchoredPosition(), {15, 7});
    EXPECT_FLOAT_EQ(rt->GetTransform().LocalPosition().z, local.z + 2);
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
    auto* rt = Child();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({10, 20});
    rt->SetSizeDelta({100, 50});
    canvas->UpdateCanvas();

    Vector2 local;
    // With a null camera the point is taken as overlay pixels. Local points are relative to the
    // pivot: (60 - 10, 45 - 20) gives (50, 25).
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({60, 45}, nullptr, local));
    ExpectNear2(local, {50, 25});
    EXPECT_TRUE(rt->ContainsScreenPoint({60, 45}, nullptr));
    EXPECT_FALSE(rt->ContainsScreenPoint({5, 5}, nullptr));
    EXPECT_FALSE(rt->ContainsScreenPoint({110, 45}, nullptr));  // the max edge is outside
    ExpectNear2(rt->LocalPointToScreenPoint({50, 25}), {60, 45});

    // Centre pivot: the box is centred on the anchored position, local points are relative to it.
    rt->SetPivot({0.5f, 0.5f});
    canvas->UpdateCanvas();
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({10, 20}, nullptr, local));
    ExpectNear2(local, {0, 0});
    // The box now spans -40 to 60 by -5 to 45, so this point is just inside, while (60, 45) has
    // become the excluded max corner.
    EXPECT_TRUE(rt->ContainsScreenPoint({-39, -4}, nullptr));
    EXPECT_FALSE(rt->ContainsScreenPoint({60, 45}, nullptr));
}

TEST_F(RectTransformTest, WorldSpaceRectanglesAreHitThroughTheCamera) {
    canvas->SetRenderMode(UI::RenderMode::WorldSpace);
    canvasRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    canvasRect->SetSizeDelta({200, 100});
    canvasRect->SetAnchoredPosition({0, 0});
    canvas->GetTransform().SetLocalPosition({0, 0, 5});
    // The scale turns the 200 x 100 rectangle into 2 x 1 world units, matching the camera's
    // division by 100, so a pixel offset from the centre equals a local unit.
    canvas->GetTransform().SetLocalScale(Vector3(0.01f));
    // A camera looking along +Z whose pixel (x, y) maps to world (x / 100, y / 100).
    UI::ScreenRayFn camera = [](const Vector2& s, Vector3& origin, Vector3& direction) {
        origin = {s.x / 100.0f, s.y / 100.0f, -10.0f};
        direction = {0, 0, 1};
        return true;
    };
    canvas->UpdateCanvas();
    Vector2 local;
    float distance = 0;
    ASSERT_TRUE(canvasRect->ScreenPointToLocalPoint({50, -25}, &camera, local, &distance));
    ExpectNear2(local, {50, -25});
    // The ray starts at z = -10 and meets the canvas plane at z = 5.
    EXPECT_NEAR(distance, 15.0f, 1e-3f);
    EXPECT_TRUE(canvasRect->ContainsScreenPoint({99, 49}, &camera));
    EXPECT_FALSE(canvasRect->ContainsScreenPoint({101, 0}, &camera));

    // This ray starts at z = 10, already past the plane, so the only intersection lies at a
    // negative distance.
    UI::ScreenRayFn away = [](const Vector2& s, Vector3& origin, Vector3& direction) {
        origin = {s.x, s.y, 10.0f};
        direction = {0, 0, 1};
        return true;
    };
    EXPECT_FALSE(canvasRect->ScreenPointToLocalPoint({0, 0}, &away, local));  // behind the ray
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
};

TEST_F(RectTransformTest, CanvasScalesWithScreenSize) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->scaleMode = UI::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // A match of 0 follows the width ratio and 1 the height ratio. Between them the blend is
    // geometric: ratios 1 and 0.5 at match 0.5 give sqrt(0.5), about 0.707, not 0.75.
    const ScaleCase cases[] = {
        {{540, 960}, 0.0f, 0.5f},
        {{540, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.0f, 1.0f},
        {{1080, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.5f, std::sqrt(0.5f)},
        {{2160, 3840}, 0.3f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScale(c.screen), c.scale, 1e-5f);
    }

    SetScreen(540, 960);
    scaler->matchWidthOrHeight = 0.0f;
    auto* rt = Child();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({100, 100});
    rt->SetSizeDelta({200, 200});
    canvas->UpdateCanvas();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The canvas is measured in reference units, 540 / 0.5 by 960 / 0.5, while corners stay in
    // pixels: 100 * 0.5 = 50.
    ExpectNear2(canvasRect->Size(), {1080, 1920});
    ExpectNear2(Corner(*rt, 0), {50, 50});
    ExpectNear2(Corner(*rt, 2), {150, 150});
    Vector2 local;
    // Pixel 100 is 200 reference units; subtracting the rectangle's origin at 100 leaves 100.
    ASSERT_TRUE(rt->ScreenPointToLocalPoint({100, 100}, nullptr, local));
    ExpectNear2(local, {100, 100});  // reference units

    scaler->scaleMode = UI::ScaleMode::ConstantPixelSize;
    // The reference resolution no longer matters: position 100 times 2 lands on pixel 200.
    scaler->scaleFactor = 2.0f;
    canvas->UpdateCanvas();
    ExpectNear2(Corner(*rt, 0), {200, 200});
}

}  // namespace
