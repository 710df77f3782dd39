/*
 * Instantiates each listed interface prefab and checks that the container on the root's first
 * child keeps clear of the simulated bars. SetUp prepares the types, assets and phone screen
 * before the body loads the prefab. TearDown restores the screen and empties the object tracker
 * and template cache, so one prefab's run leaves nothing there for the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/RegisterGameTypes.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/TestWorld.h"
#include "ui.safearea/Runtime/SafeAreaContainer.h"

using Parvenox::SafeArea::SafeAreaContainer;

namespace {

// The shipped interface on a 1080 x 2400 phone whose status bar and home indicator each take 100 pixels.
class SafeAreaTemplatesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
        m_previous = Engine::Screen::CurrentResolution();
        Engine::DisplayInfo phone = m_previous;
        phone.width = 1080;
        phone.height = 2400;
        Engine::Screen::SetCurrentResolution(phone);
        // The area covers y from 100 to 2300, which leaves 100 pixels at each end of the 2400.
        Engine::Screen::SetSimulatedSafeArea(Engine::Rect(0, 100, 1080, 2200));
    }
    void TearDown() override {
        Engine::Screen::SetSimulatedSafeArea(std::nullopt);
        Engine::Screen::SetCurrentResolution(m_previous);
        // This runs while m_world is still alive, as members are destroyed only after TearDown.
        Game::ObjectTracker::Clear();
        Engine::ClearTemplateCache();
    }

    TestSupport::TestWorld m_world;
    Engine::DisplayInfo m_previous;
};

TEST_P(SafeAreaTemplatesTest, TheRootsContainerInsetsTopAndBottomBy100OverTheScaleFactor) {
    Engine::SceneObject* root =
        Engine::Instantiate(Engine::TemplateRef(GetParam()), Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
    auto* canvas = root->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Frames as a renderer runs them: the canvas lays out, then the containers follow it.
    for (int i = 0; i < 3; ++i) {
        canvas->UpdateCanvas();
        m_world.World().RunFrame();
    }
    canvas->UpdateCanvas();
    const float scale = canvas->ScaleFactor();
    // The scale is 1.25, so 100 pixels become 80 canvas units in the checks below.
    EXPECT_FLOAT_EQ(scale, 2400.0f / 1920.0f);

    Engine::SceneObject* safeArea = root->GetTransform().Child(0)->Owner();
    auto* container = safeArea->GetComponent<SafeAreaContainer>();
    ASSERT_NE(container, nullptr) << "the root's first child keeps the interface in the safe area";
    EXPECT_FLOAT_EQ(container->Offsets().bottom, 100.0f / scale);
    EXPECT_FLOAT_EQ(container->Offsets().left, 0.0f);
    EXPECT_FLOAT_EQ(container->Offsets().right, 0.0f);
    auto* rect = safeArea->GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 100.0f / scale);
    // A prefab may leave its top side off; then only the bottom and the two zero sides are
    // checked.
    if (container->m_hasTopSafeArea) {
        EXPECT_FLOAT_EQ(container->Offsets().top, 100.0f / scale);
        // Top insets are negative in the upper offset, here -80.
        EXPECT_FLOAT_EQ(rect->OffsetMax().y, -100.0f / scale);
    }
}

// A prefab added here needs a Canvas on its root and a SafeAreaContainer on the root's first
// child, or the assertions above stop the test.
INSTANTIATE_TEST_SUITE_P(Interface, SafeAreaTemplatesTest,
                         ::testing::Values("prefabs/UI/HUD", "prefabs/UI/TowerCardPanel", "prefabs/UI/AttackButtonScreen",
                                           "prefabs/UI/GameOverScreen", "prefabs/UI/GameWonScreen",
                                           "prefabs/UI/SettingsScreen", "prefabs/UI/OfflineIncomePopup"));

}  // namespace
