/*
 * Checks that shapes issued through DebugDraw reach the renderer as unlit items in front of the
 * scene and last for a single frame. The fixture places a wall between the camera and the origin,
 * so a shape drawn with its ordinary depth would be hidden. The test draws from the world's render
 * hook during frame 1, inspects the submission that NullRenderer recorded, then runs a second
 * frame in which nothing is drawn.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DebugDraw.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

class DebugDrawTest : public ::testing::Test {
protected:
    DebugDrawTest() {
        // The screen resolution is static state that outlives the fixture, so it is saved here and
        // put back by the destructor; otherwise later tests would inherit 540 by 960.
        m_saved = Screen::CurrentResolution();
        Screen::SetCurrentResolution({540, 960, {60, 1}});
        world.SetFixedFrameTime(1.0 / 60);
        SceneObject* o = SceneObject::Create("Camera");
        o->GetTransform().SetPosition({0, 5, -10});
        o->GetTransform().SetEuler({20, 0, 0});
        o->AddComponent<Camera>();
        // A wall between the camera and the shapes.
        SceneObject* wall = SceneObject::Create("Cube");
        wall->GetTransform().SetPosition({0, 0, -3});
        wall->GetTransform().SetLocalScale({20, 20, 1});
        wall->AddComponent<MeshRenderer>()->mesh = "Cube";
    }
    ~DebugDrawTest() override { Screen::SetCurrentResolution(m_saved); }

    World world;
    NullRenderer renderer;

private:
    DisplayInfo m_saved;
};

TEST_F(DebugDrawTest, ShapesAreDrawnOnTopForOneFrameInTheDrawingMatrix) {
    // Shapes have to be issued before RenderFrame to be part of that frame's submission. The hook
    // runs again in frame 2, where the frame check leaves just the render call.
    world.SetRenderHook([&] {
        if (world.FrameCount() == 1) {
            DebugDraw::SetColor({0, 0, 1, 1});
            DebugDraw::SetMatrix(glm::translate(Matrix4(1.0f), Vector3(1, 0, 0)));
            DebugDraw::Cube({0, 0, 0}, {2, 0.001f, 1});
            // Back to identity, so the translation by 1 along X moves the box but not the sphere.
            DebugDraw::SetMatrix(Matrix4(1.0f));
            DebugDraw::Sphere({0, 0, 0}, 0.2f);
        }
        renderer.RenderFrame();
    });
    world.RunFrame();
    ASSERT_EQ(world.FrameCount(), 1);
    const RenderSubmission& s = renderer.LastSubmission();
    ASSERT_EQ(s.passes.size(), 1u);
    // One wall, one box and one sphere. This is an assert because the loop below indexes items 1
    // and 2.
    ASSERT_EQ(s.items.size(), 3u);
    // The two shapes come after the wall, at the front of the depth range.
    const Matrix4 vp = s.passes[0].projection * s.passes[0].view;
    for (int i = 1; i < 3; ++i) {
        const DrawItem& item = s.items[static_cast<size_t>(i)];
        EXPECT_TRUE(item.transparent);
        EXPECT_EQ(item.sortingOrder, INT_MAX);
        EXPECT_EQ(item.kind, MaterialKind::Unlit);
        // The pass's own matrices are used unchanged, so the shift towards the near end of the
        // range, -1, has to come from the item's model matrix.
        const Vector4 clip = vp * item.model * Vector4(0, 0, 0, 1);
        EXPECT_LT(clip.z / clip.w, -0.99f);
    }
    EXPECT_EQ(s.items[1].color, (Color{0, 0, 1, 1}));
    // The box keeps its place on screen: its centre projects where the translated point does.
    const Vector4 boxClip = vp * s.items[1].model * Vector4(0, 0, 0, 1);
    const Vector4 expected = vp * Vector4(1, 0, 0, 1);
    // Depth is left out of the comparison because it is altered on purpose; x and y after the
    // perspective divide must still match.
    EXPECT_NEAR(boxClip.x / boxClip.w, expected.x / expected.w, 1e-4f);
    EXPECT_NEAR(boxClip.y / boxClip.w, expected.y / expected.w, 1e-4f);
    EXPECT_EQ(DebugDraw::Count(), 2);

    // The hook draws no shapes this time, so the wall is the one item left and the count falls
    // from 2 to 0.
    world.RunFrame();
    EXPECT_EQ(renderer.LastSubmission().items.size(), 1u);
    EXPECT_EQ(DebugDraw::Count(), 0);
    // Each frame starts from the identity matrix and white.
    EXPECT_EQ(DebugDraw::GetMatrix(), Matrix4(1.0f));
    EXPECT_EQ(DebugDraw::GetColor(), (Color{1, 1, 1, 1}));
}

}  // namespace
