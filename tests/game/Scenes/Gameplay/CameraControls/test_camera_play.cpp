/*
 * Plays a loaded level through injected touch, wheel and key input and checks how the camera rig
 * and the zoom answer. The fixture opens the level, finds the drag component through the tracker
 * and takes its owner as the rig. The tests then feed screen pixels to the input layer, run
 * frames, and compare the rig's position or the camera's orthographic size with the values from
 * before. Injected input takes effect while frames run, so results are read after a frame loop.
 */
#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Game/Scenes/Gameplay/CameraControls/CameraDragMove.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraSize.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Level1's camera rig moved by drags and the wheel at screen pixels.
class CameraPlay : public TestSupport::LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        Open("Level1", 1, kFrame);
        m_drag = ObjectTracker::GetAny<CameraDragMove>();
        // Ends SetUp here when the level has no drag component, so the next line doesn't read the
        // owner through a null pointer.
        ASSERT_NE(m_drag, nullptr);
        m_rig = m_drag->Owner();
    }
    void Drag(const Vector2& from, const Vector2& to, int frames) {
        Engine::TouchInput::InjectDrag(from, to, frames);
        // Runs four frames more than the drag was given, so that the rig is read after the gesture
        // has ended, not in the middle of it.
        for (int i = 0; i < frames + 4; ++i) Frame();
    }
    Vector3 Rig() const { return m_rig->GetTransform().Position(); }

    CameraDragMove* m_drag = nullptr;
    Engine::SceneObject* m_rig = nullptr;
};

TEST_F(CameraPlay, ADragKeepsTheGroundUnderTheFingerAndStopsAtTheBounds) {
    Engine::LogCapture log;
    const Vector3 start = Rig();
    // Over the grass left of the road, clear of build sites and of the interface.
    const Vector3 ground{-4.3f, 0.0f, -1.0f};
    const Vector2 from = WorldPixel(ground);
    const Vector2 to = from + Vector2(60.0f, 80.0f);
    Drag(from, to, 10);
    const Vector3 moved = Rig();
    EXPECT_NE(moved, start);
    EXPECT_NEAR(moved.y, start.y, 1e-4f) << "the height stays (the rig moves under its rotated spawner)";
    // GroundPoint is asked with the rig already moved: the ground that was under the first pixel
    // should now be found under the last one.
    const Vector3 under = CameraDragMove::GroundPoint(to);
    EXPECT_NEAR(under.x, ground.x, 0.15f) << "the grabbed point stays under the finger";
    EXPECT_NEAR(under.z, ground.z, 0.15f);

    // Far beyond the bounds: the rig stops exactly at them.
    for (int i = 0; i < 6; ++i) Drag(Vector2(150, 400), Vector2(500, 700), 8);
    EXPECT_FLOAT_EQ(Rig().x, m_drag->minPosition.x);
    // The bounds are two-component vectors on the ground plane, so their y limits the rig's z.
    EXPECT_FLOAT_EQ(Rig().z, m_drag->minPosition.y);
    for (int i = 0; i < 6; ++i) Drag(Vector2(380, 560), Vector2(30, 260), 8);
    EXPECT_FLOAT_EQ(Rig().x, m_drag->maxPosition.x);
    EXPECT_FLOAT_EQ(Rig().z, m_drag->maxPosition.y);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(CameraPlay, DragsOnTheInterfaceDontPan) {
    const Vector3 start = Rig();
    const Vector2 plate = UiPixel(FindChild(Find("AttackPlateLaser"), "AttackButton"));
    Drag(plate, plate + Vector2(0.0f, 200.0f), 10);
    EXPECT_EQ(Rig(), start);
}

TEST_F(CameraPlay, TheWheelZoomsInAndOutAndTheRigStaysPut) {
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->projection, Engine::ProjectionKind::Orthographic);
    const float size = camera->orthographicSize;
    const Vector3 start = Rig();
    Engine::TouchInput::InjectWheel({0.0f, 3.0f});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(camera->orthographicSize, size * 0.9f) << "scrolling up zooms in";
    // Twice the first scroll in the other direction, a net of three units out, so the size must
    // pass its starting value, not just return to it.
    Engine::TouchInput::InjectWheel({0.0f, -6.0f});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(camera->orthographicSize, size) << "scrolling down zooms out";
    Engine::Input::InjectKeyPress(Engine::KeyCode::Z);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(camera->orthographicSize, size, size * 0.01f) << "Z resets the zoom";
    EXPECT_EQ(Rig(), start);
}

TEST_F(CameraPlay, TheLaserScreenHoldsThePanWhileThePathIsDrawn) {
    const Vector3 start = Rig();
    TapAt(UiPixel(FindChild(Find("AttackPlateLaser"), "AttackButton")), 2);
    EXPECT_FALSE(m_drag->IsDragActive());
    Drag(WorldPixel({-4.3f, 0.6f, -1.0f}), WorldPixel({-4.3f, 0.6f, 2.0f}), 10);
    EXPECT_EQ(Rig(), start) << "the drag drew the laser's path";
    EXPECT_TRUE(m_drag->IsDragActive()) << "on again once the laser fired";
}

}  // namespace
