/*
 * Checks the arithmetic behind the orthographic camera: the size that fits an area into the
 * screen, and the scroll progress that stretches past its limits and springs back. The size is
 * tested as a static function first, and later through a component with a camera and a changing
 * screen resolution. The fixture puts both components on one rig in a test world, whose frames
 * supply the time the spring needs.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraSize.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraZoomControls.h"
#include "support/FieldSetter.h"
#include "support/TestWorld.h"

namespace {

using Game::OrthoCameraSize;
using Game::OrthoCameraZoomControls;

TEST(OrthoCameraSizeTest, TheWholeAreaFitsInBothDirections) {
    struct Case {
        Engine::Vector2 size;
        float zoom;
        float aspect;
        float expected;
    };
    // The result is the larger of half the height and half the width over the aspect, then divided
    // by the zoom. First case: 10 / 2 = 5 against 20 / 2 / 0.5 = 20, so 20.
    const Case cases[] = {
        {{20, 10}, 1.0f, 0.5f, 20.0f},   // portrait: the width decides
        {{20, 10}, 1.0f, 2.0f, 5.0f},    // landscape: the height decides
        {{20, 10}, 2.0f, 2.0f, 2.5f},    // zoomed in: half the area
        {{20, 10}, 0.0f, 2.0f, 500.0f},  // zoom 0 is read as 0.01
        {{0.5f, 0.5f}, 1.0f, 1.0f, 0.5f},  // below 1 x 1 the area is 1 x 1
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(OrthoCameraSize::OrthographicSize(c.size, c.zoom, c.aspect), c.expected)
            << c.size.x << "x" << c.size.y << " zoom " << c.zoom << " aspect " << c.aspect;
}

class ZoomTest : public ::testing::Test {
protected:
    TestSupport::TestWorld m_test;
    Engine::SceneObject* m_rig = nullptr;
    OrthoCameraZoomControls* m_zoom = nullptr;
    OrthoCameraSize* m_size = nullptr;

    void SetUp() override {
        m_rig = m_test.World().CreateObject("Rig");
        m_size = m_rig->AddComponent<OrthoCameraSize>();
        m_zoom = m_rig->AddComponent<OrthoCameraZoomControls>();
    }
};

TEST_F(ZoomTest, RubberBandGrowsEverMoreSlowlyBeyondTheLimits) {
    // Past the limit the excess is squeezed to less than 0.1: one whole unit over adds just
    // 0.0909, while a value inside the range passes unchanged.
    EXPECT_NEAR(m_zoom->Elastic(2.0f), 1.0909f, 1e-4f);
    EXPECT_FLOAT_EQ(m_zoom->Elastic(0.25f), 0.25f);
    EXPECT_LT(m_zoom->Elastic(-1.0f), 0.0f);
    EXPECT_GT(m_zoom->Elastic(-1.0f), -0.1f);
    EXPECT_NEAR(m_zoom->ScrollValueMax(), 1.0999f, 1e-4f);
    EXPECT_NEAR(m_zoom->ScrollValueMin(), -0.0999f, 1e-4f);
}

TEST_F(ZoomTest, ScrollingFarOutSpringsBackToTheLimitOnceItPauses) {
    for (int i = 0; i < 50; ++i) m_zoom->ApplyElasticScroll(1.0f);
    EXPECT_LT(m_zoom->ResolveCurrentScrollProgress(), m_zoom->ScrollValueMax());
    EXPECT_GT(m_zoom->ResolveCurrentScrollProgress(), 1.09f);
    m_test.World().RunFrames(3);  // under 0.1 s of real time: still stretched
    EXPECT_GT(m_zoom->CurrentScrollProgress(), 1.0f);
    m_test.World().RunFrames(30);
    EXPECT_FLOAT_EQ(m_zoom->CurrentScrollProgress(), 1.0f);
}
TEST_F(ZoomTest, AWindowWithNoHeightKeepsTheSizeItHad) {
    auto* camera = m_rig->AddComponent<Engine::Camera>();
    ASSERT_TRUE(TestSupport::SetField(*m_size, "m_unityCamera", Engine::Handle<Engine::Camera>(camera)));
    ASSERT_TRUE(TestSupport::SetField(*m_size, "m_size", Engine::Vector2(20.0f, 10.0f)));
    // The resolution is global and not part of the test world, so the old one is put back at the
    // end. The checks in between are EXPECT, not ASSERT, so a failing one doesn't skip that step.
    const Engine::DisplayInfo screen = Engine::Screen::CurrentResolution();
    Engine::Screen::SetCurrentResolution({500, 1000, screen.refresh});
    m_size->Refresh();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 20.0f);
    // Width over height has no usable value at height 0, so Refresh must leave the 20 from the
    // step before.
    Engine::Screen::SetCurrentResolution({500, 0, screen.refresh});  // minimised
    m_size->Refresh();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 20.0f);
    Engine::Screen::SetCurrentResolution({1000, 500, screen.refresh});
    m_size->Refresh();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    Engine::Screen::SetCurrentResolution(screen);
}

}  // namespace
