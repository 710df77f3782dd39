/*
 * Plays Level1 through injected taps and key presses to check that Escape closes the shop or the
 * tower screen, whichever is open, and that the settings button shows a gear. The steps of the
 * first test build on one another: an empty site opens the shop, and the tower screen needs a site
 * with a tower, so one is bought in between.
 */
#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Engine/Log.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "support/LevelPlay.h"

using namespace Game;

namespace {

constexpr double kFrame = 1.0 / 30.0;

class ScreenBackKey : public TestSupport::LevelPlay {
protected:
    // Runs 30 frames after the press so that it has been handled before the test looks at the
    // screens.
    void PressBack() {
        Engine::Input::InjectKeyPress(Engine::KeyCode::Escape);
        for (int i = 0; i < 30; ++i) Frame();
    }
};

TEST_F(ScreenBackKey, EscapeClosesTheShopAndTheTowerScreen) {
    Engine::LogCapture log;
    Open("Level1", 2, kFrame);
    auto* shop = ObjectTracker::GetAny<TowersScreen>();
    auto* info = ObjectTracker::GetAny<TowerInfoScreen>();
    auto* site = Spawned("BuildSite1")->GetComponent<TowerSlotButton>();

    PressBack();  // nothing open: nothing happens
    EXPECT_FALSE(shop->IsOpen());

    TapAt(WorldPixel(site->GetTransform().Position()), 30);
    ASSERT_TRUE(shop->IsOpen());
    PressBack();
    EXPECT_FALSE(shop->IsOpen()) << "Escape closes the shop";

    TapAt(WorldPixel(site->GetTransform().Position()), 30);
    ASSERT_TRUE(shop->IsOpen());
    TapAt(UiPixel(FindChild(FindChild(shop->Owner(), "PlateBasic"), "BuyButton")), 30);
    ASSERT_TRUE(site->HasTower());
    TapAt(WorldPixel(site->GetTransform().Position()), 30);
    ASSERT_TRUE(info->IsOpen());
    PressBack();
    EXPECT_FALSE(info->IsOpen()) << "Escape closes the tower screen";
    // Escape only leaves the screen; the tower stays on its site.
    EXPECT_TRUE(site->HasTower());

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(ScreenBackKey, TheSettingsButtonShowsASettingsSign) {
    Open("Level1", 2, kFrame);
    Engine::SceneObject* label = FindChild(Find("SettingsButton"), "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Engine::UI::Text>()->GetText(), "\u2699") << "a gear, not a pause sign";
}

}  // namespace
