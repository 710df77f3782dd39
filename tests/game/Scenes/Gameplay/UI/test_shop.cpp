/*
 * Checks buying, upgrading and removing towers by tapping a small level and then reading money,
 * labels and panel visibility. The fixture copies the game's interface and build-site templates
 * but supplies its own tower and prices, so the expected sums follow from numbers set here. A tap
 * on an empty site opens the shop, and a tap on a built one opens the information screen. Both
 * screens share one exit button and one selector marker, and the attack panel gives way while
 * either is open. A purchase or removal changes the site and closes the screen it was made from.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerSlotSelector.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/CombatFixture.h"

using namespace Game;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// A bare component is enough for counting, prices and levels. The cannon and the laser both use
// this prefab, so only the configuration tells them apart.
constexpr const char* kTower = R"({"objects": [{"name": "TestTower", "components": [{"type": "Game.Tower"}]}]})";

// The camera hangs 20 units up and looks straight down, so a tap at a site's projected position
// lands on that site. The starting 100 is the base of the money sums below, such as 100 - 30 = 70
// after a first cannon.
constexpr const char* kLevel = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 20, "z": 0},
        "rotation": {"x": 90, "y": 0, "z": 0}}, "components": [{"type": "Engine.Camera"}]},
    {"name": "EventSystem", "components": [{"type": "Engine.EventSystem"}]},
    {"name": "Currency", "components": [{"type": "Game.Currency", "fields": {"m_initialMoney": 100}}]}]})";

// A build site like the template's whose shop leaves out the laser.
constexpr const char* kNoLaserSite = R"({"objects": [{"id": "site", "name": "NoLaserSite",
    "transform": {"position": {"x": 4, "y": 0, "z": 0}}, "components": [
    {"type": "Engine.Button"},
    {"type": "Game.TowerSlotButton", "fields": {"_button": {"$ref": "site", "component": "Engine.Button"},
        "_laserTower": false}},
    {"type": "Game.InputButtonMarker", "fields": {"m_clickRadius": 1.0,
        "m_onClickEvent": [{"target": {"$ref": "site", "component": "Engine.Button"}, "method": "Press"}]}}]}]})";

// The three values in each list belong to levels 0, 1 and 2, and the upgrade price at index n pays
// for the step from level n to n + 1. The two prices {20, 40} therefore make level 2 the last one,
// while the laser's empty list holds no price for any step.
std::shared_ptr<TowerConfig> MakeConfig(TowerType type, const std::string& name, int price, int increment,
                                        std::vector<int> upgrades) {
    auto config = std::make_shared<TowerConfig>();
    config->type = type;
    config->towerName = name;
    config->towerPrefab = Engine::TemplateRef("prefabs/TestTower");
    config->towerPrice = price;
    config->towerIncrementCost = increment;
    config->damage = {1.5f, 3.0f, 6.0f};
    config->pushBack = {0.25f, 0.5f, 1.0f};
    config->shootingInterval = {2.0f, 1.5f, 1.0f};
    config->detectionRadius = 4.0f;
    config->upgradePrice = std::move(upgrades);
    return config;
}

// Searches depth first in child order, so a child's whole subtree is tried before its next sibling
// and the first match wins. The root's own name is not compared. Inactive objects are found too,
// which the checks on hidden panels rely on. Null means that no descendant has the name.
SceneObject* FindChild(SceneObject* root, const std::string& name) {
    Engine::Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject* child = t.Child(i)->Owner();
        if (child->Name() == name) return child;
        if (SceneObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

// A level with the shop, the information screen, the attack panel, the selector, one build site from the
// template at the origin, and tower kinds Basic (30 + 5 per tower, upgrades 20 and 40) and Laser.
class ShopTest : public TestSupport::CombatFixture {
protected:
    // The order matters: the template files must be in place before anything is instantiated from
    // them, and the level setup with both configurations is added before the level is built. The
    // two frames let the new objects start before the tests touch them.
    void SetUp() override {
        CombatFixture::SetUp();
        for (const char* folder : {"prefabs/UI", "prefabs/Environment", "resources/Animations", "resources/Materials"}) {
            const auto to = std::filesystem::path(m_assets.Path()) / folder;
            std::filesystem::create_directories(to);
            // Without an overwrite option this copy throws when a target file already exists, so
            // the asset folder must not hold these files yet.
            std::filesystem::copy(std::filesystem::path(BW_ASSETS_DIR) / folder, to,
                                  std::filesystem::copy_options::recursive);
        }
        WriteAsset("prefabs/TestTower.json", kTower);
        basic = MakeConfig(TowerType::Basic, "Cannon", 30, 5, {20, 40});
        laser = MakeConfig(TowerType::Laser, "Laser", 50, 10, {});
        AddLevelSetup()->towersConfig = {basic, laser};
        Build(kLevel);
        currency = ObjectTracker::GetAny<Currency>();
        for (const char* path : {"prefabs/UI/TowersScreen", "prefabs/UI/TowerInfoScreen", "prefabs/UI/AttackButtonScreen",
                                 "prefabs/UI/InputController", "prefabs/Environment/TowerSlotSelector"})
            Engine::Instantiate(Engine::TemplateRef(path), Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0));
        site = Engine::Instantiate(Engine::TemplateRef("prefabs/Environment/BuildSite"), Vector3(0.0f),
                                   Engine::Quaternion(1, 0, 0, 0))
                   ->GetComponent<TowerSlotButton>();
        World().RunFrames(2);
        shop = ObjectTracker::GetAny<TowersScreen>();
        info = ObjectTracker::GetAny<TowerInfoScreen>();
        attack = ObjectTracker::GetAny<AttackButtonScreen>();
        selector = ObjectTracker::GetAny<TowerSlotSelector>();
        // Found under the shop but checked for the information screen as well, since both screens
        // use this one button.
        exitButton = FindChild(shop->Owner(), "ExitScreenButton");
    }

    void Settle() { World().RunFrames(40); }  // past the tap cooldown

    // The injected tap takes effect in the frames that follow, not in the call. Because the helper
    // settles afterwards, a test can assert right away, and its next tap is not swallowed by the
    // cooldown of this one.
    void TapAt(const Engine::Vector2& pixel) {
        Engine::TouchInput::InjectTap(pixel.x, pixel.y);
        Settle();
    }
    // Needs a main camera. The projected point's z is dropped, as a touch has only a pixel
    // position.
    void TapWorld(const Vector3& position) {
        const Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(position);
        TapAt(Engine::Vector2(screen.x, screen.y));
    }
    // Taps the middle of an interface object found by its path of names under `root`.
    void TapUi(SceneObject* root, const std::vector<std::string>& path) {
        SceneObject* target = Find(root, path);
        // Brings the layout up to date first, so the corners match what is on screen now. Corners
        // 0 and 2 are diagonally opposite, so half their sum is the centre: (10, 20) and (30, 60)
        // give (20, 40). The result is used as a pixel without going through the camera.
        Engine::UI::Canvas::RootCanvasOf(target)->UpdateCanvas();
        const auto corners = target->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
        TapAt(Engine::Vector2((corners[0] + corners[2]) * 0.5f));
    }
    // Each name is searched below the object found for the name before it. The plates repeat names
    // such as BuyButton, so the plate has to come first in the path. A missing name throws with
    // that name in the exception, so the test fails there and no null is passed on.
    static SceneObject* Find(SceneObject* root, const std::vector<std::string>& path) {
        SceneObject* at = root;
        for (const std::string& name : path) {
            at = FindChild(at, name);
            if (!at) throw std::invalid_argument(name);
        }
        return at;
    }
    std::string ShopText(const std::vector<std::string>& path) {
        return Find(shop->Owner(), path)->GetComponent<Engine::UI::Text>()->GetText();
    }
    std::string InfoText(const std::string& name) {
        return Find(info->Owner(), {name})->GetComponent<Engine::UI::Text>()->GetText();
    }
    Engine::UI::Button* ShopButton(const std::vector<std::string>& path) {
        return Find(shop->Owner(), path)->GetComponent<Engine::UI::Button>();
    }
    // Reads the panel's own active flag, whatever the state of its parents. The screen must have a
    // descendant named Panel.
    bool PanelShown(Engine::Component* screen) { return FindChild(screen->Owner(), "Panel")->IsActiveSelf(); }
    // Puts a tower into the world without using the site or paying for it. It stands away from the
    // origin, leaves the site empty and still counts towards the offer price of its kind.
    Tower* PlaceTower(const std::shared_ptr<TowerConfig>& config) {
        auto* tower = Engine::Instantiate(config->towerPrefab, Vector3(10.0f), Engine::Quaternion(1, 0, 0, 0))
                          ->GetComponent<Tower>();
        tower->SetTowerConfig(config);
        return tower;
    }
    void OpenShop() {
        TapWorld(site->GetTransform().Position());
        ASSERT_TRUE(shop->IsOpen());
    }
    // Goes through a real purchase, so it costs the current offer: 30 while no other cannon
    // stands. The site must be empty and the money must cover the price.
    void BuildBasic() {
        OpenShop();
        TapUi(shop->Owner(), {"PlateBasic", "BuyButton"});
        ASSERT_TRUE(site->HasTower());
    }

    std::shared_ptr<TowerConfig> basic;
    std::shared_ptr<TowerConfig> laser;
    // Handles turn null when their object is destroyed, so a test can notice that something is
    // gone where a raw pointer would dangle.
    Engine::Handle<Currency> currency;
    Engine::Handle<TowerSlotButton> site;
    Engine::Handle<TowersScreen> shop;
    Engine::Handle<TowerInfoScreen> info;
    Engine::Handle<AttackButtonScreen> attack;
    Engine::Handle<TowerSlotSelector> selector;
    Engine::Handle<SceneObject> exitButton;
};

TEST_F(ShopTest, AtStartOnlyTheAttackPanelIsShown) {
    EXPECT_TRUE(PanelShown(attack.Get()));
    EXPECT_FALSE(PanelShown(shop.Get()));
    EXPECT_FALSE(PanelShown(info.Get()));
    EXPECT_FALSE(exitButton->IsActiveSelf());
    EXPECT_FALSE(selector->IsVisible());
}

// The site is moved before the tap so that the marker has to take its position from the site; at
// the origin, a marker that never moved would pass too.
TEST_F(ShopTest, TappingAnEmptySiteOpensTheShopOverIt) {
    site->GetTransform().SetPosition(Vector3(-2.0f, 0.0f, 3.0f));
    OpenShop();
    EXPECT_TRUE(PanelShown(shop.Get()));
    EXPECT_FALSE(PanelShown(attack.Get()));
    EXPECT_TRUE(exitButton->IsActiveSelf());
    EXPECT_TRUE(selector->IsVisible());
    const Vector3 marker = selector->GetTransform().Position();
    EXPECT_FLOAT_EQ(marker.x, -2.0f);
    EXPECT_FLOAT_EQ(marker.z, 3.0f);
    EXPECT_NEAR(Find(shop->Owner(), {"Panel"})->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "show clip ran";
}

// Two cannons and one laser already stand, so the offers are 30 + 2 * 5 = 40 and 50 + 1 * 10 = 60.
// Buying the cannon leaves 100 - 40 = 60. The third cannon then raises the label to 30 + 3 * 5 =
// 45, even though the shop has closed.
TEST_F(ShopTest, OfferPriceCountsStandingTowersOfItsKindAndRisesAfterABuy) {
    PlaceTower(basic);
    PlaceTower(basic);
    PlaceTower(laser);
    OpenShop();
    World().RunFrame();
    EXPECT_EQ(ShopText({"PlateBasic", "BuyButton", "Label"}), "40$");
    EXPECT_EQ(ShopText({"PlateBasic", "Name"}), "Cannon");
    EXPECT_EQ(ShopText({"PlateBasic", "Dmg"}), "DMG 1.5");
    EXPECT_EQ(ShopText({"PlateBasic", "Pwr"}), "PWR 0.25");
    EXPECT_EQ(ShopText({"PlateLaser", "BuyButton", "Label"}), "60$");

    TapUi(shop->Owner(), {"PlateBasic", "BuyButton"});
    EXPECT_EQ(currency->CurrentMoney(), 60);
    ASSERT_TRUE(site->HasTower());
    EXPECT_EQ(site->CurrentTower()->GetTowerConfig(), basic);
    EXPECT_EQ(site->CurrentTower()->GetTransform().Position(), site->GetTransform().Position());
    EXPECT_FALSE(FindChild(site->Owner(), "EmptyVisuals")->IsActiveSelf());
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_TRUE(PanelShown(attack.Get()));
    EXPECT_FALSE(selector->IsVisible());
    EXPECT_FALSE(exitButton->IsActiveSelf()) << "no invisible button is left over the level";
    EXPECT_EQ(ShopText({"PlateBasic", "BuyButton", "Label"}), "45$");
}

// One standing cannon makes the offer 30 + 5 = 35. Once it is destroyed a fresh count would give
// 30, but the label keeps 35 even when the shop is opened again.
TEST_F(ShopTest, RemovingATowerLeavesThePriceUntilTheNextPurchase) {
    Tower* standing = PlaceTower(basic);
    OpenShop();
    World().RunFrame();
    TapUi(shop->Owner(), {"Panel", "CloseButton"});
    EXPECT_EQ(ShopText({"PlateBasic", "BuyButton", "Label"}), "35$");
    Engine::Destroy(standing->Owner());
    World().RunFrame();
    OpenShop();
    EXPECT_EQ(ShopText({"PlateBasic", "BuyButton", "Label"}), "35$");
}

// The button has to follow money changes while the shop stays open. At 25 the price of 30 is out
// of reach and the tap leaves everything as it was; at exactly 30 the offer can be bought.
TEST_F(ShopTest, WithoutEnoughMoneyTheBuyButtonIsOffAndATapBuysNothing) {
    currency->SetCurrentMoney(20);
    OpenShop();
    World().RunFrame();
    currency->AddMoney(5);  // 25 of 30
    EXPECT_FALSE(ShopButton({"PlateBasic", "BuyButton"})->interactable);
    TapUi(shop->Owner(), {"PlateBasic", "BuyButton"});
    EXPECT_EQ(currency->CurrentMoney(), 25);
    EXPECT_FALSE(site->HasTower());
    EXPECT_TRUE(shop->IsOpen());

    currency->AddMoney(5);
    EXPECT_TRUE(ShopButton({"PlateBasic", "BuyButton"})->interactable);
}

// The level configures only the cannon and the laser, yet the sniper plate can still be tapped.
// The purchase must fail before any money is taken, so the full 100 remains.
TEST_F(ShopTest, AKindWithoutConfigurationIsLoggedAndNothingIsBuilt) {
    OpenShop();
    World().RunFrame();
    Engine::LogCapture log;
    TapUi(shop->Owner(), {"PlateSniper", "BuyButton"});
    EXPECT_FALSE(site->HasTower());
    EXPECT_EQ(currency->CurrentMoney(), 100);
    EXPECT_EQ(log.Count("no configuration of tower type 8", Engine::LogLevel::Error), 1);

    log.Clear();
    // Calls the site directly, without the shop, to show that BuildTower itself refuses the kind
    // and logs it.
    EXPECT_FALSE(site->BuildTower(TowerType::Poisonous));
    EXPECT_EQ(log.Count("no configuration of tower type 1", Engine::LogLevel::Error), 1);
    EXPECT_EQ(ObjectTracker::Count<Tower>(), 0);
}

// The second call asks for another kind, so a replaced tower would show up as a changed pointer or
// a count of 2. The refusal is a warning, not an error.
TEST_F(ShopTest, ASiteWithATowerRefusesASecondBuild) {
    ASSERT_TRUE(site->BuildTower(TowerType::Basic));
    Tower* first = site->CurrentTower();
    Engine::LogCapture log;
    EXPECT_FALSE(site->BuildTower(TowerType::Laser));
    EXPECT_EQ(site->CurrentTower(), first);
    EXPECT_EQ(ObjectTracker::Count<Tower>(), 1);
    EXPECT_EQ(log.Count("already has a tower", Engine::LogLevel::Warning), 1);
}

// The second site stands 4 units from the first, well outside its click radius of 1, so each tap
// reaches one site only. Both use the same shop, which has to set its plates anew on opening: the
// laser plate hidden for this site must be back for the other one.
TEST_F(ShopTest, ASiteLeavesOutTheOffersItDoesNotAllow) {
    Build(kNoLaserSite);
    World().RunFrames(2);
    TapWorld(Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_FALSE(Find(shop->Owner(), {"PlateLaser"})->IsActiveSelf());
    EXPECT_TRUE(Find(shop->Owner(), {"PlateSniper"})->IsActiveSelf());
    EXPECT_TRUE(Find(shop->Owner(), {"PlateBasic"})->IsActiveSelf());

    TapUi(shop->Owner(), {"ExitScreenButton"});
    OpenShop();
    EXPECT_TRUE(Find(shop->Owner(), {"PlateLaser"})->IsActiveSelf());
}

// The height is dropped and the rest scaled to length 1: (3, 7, 4) becomes (3, 0, 4) with length
// 5, hence (0.6, 0, 0.8). A purely vertical direction leaves nothing to scale and must give zero
// rather than a division by zero.
TEST_F(ShopTest, AttackDirectionIsTheSitesGroundDirection) {
    struct Case {
        const char* direction;
        Vector3 expected;
    };
    for (const Case& c : {Case{R"({"x": 3, "y": 7, "z": 4})", Vector3(0.6f, 0.0f, 0.8f)},
                          Case{R"({"x": 0, "y": 5, "z": 0})", Vector3(0.0f)}}) {
        auto objects = Build(std::string(R"({"objects": [{"name": "Site", "components": [{"type": "Game.TowerSlotButton",
            "fields": {"_nonRotationTowersAttackDirectionXZ": )") + c.direction + "}}]}]}");
        auto* other = objects[0]->GetComponent<TowerSlotButton>();
        World().RunFrame();
        ASSERT_TRUE(other->BuildTower(TowerType::Basic));
        const Vector3 direction = other->CurrentTower()->AttackDirection();
        EXPECT_NEAR(direction.x, c.expected.x, 1e-6f) << c.direction;
        EXPECT_NEAR(direction.y, c.expected.y, 1e-6f) << c.direction;
        EXPECT_NEAR(direction.z, c.expected.z, 1e-6f) << c.direction;
    }
}

TEST_F(ShopTest, TheExitButtonClosesTheOpenScreen) {
    OpenShop();
    TapAt(Engine::Vector2(270.0f, 900.0f));  // above the shop's panel
    EXPECT_FALSE(shop->IsOpen());
    EXPECT_FALSE(exitButton->IsActiveSelf());
    EXPECT_TRUE(PanelShown(attack.Get()));
    EXPECT_FALSE(selector->IsVisible());
}

// The second press has to restart the timer. The plate is still shown 2 seconds after it, although
// at least 1.5 + 2 = 3.5 seconds have passed since the first. One more second, plus the frames
// each tap settles for, takes it past three seconds.
TEST_F(ShopTest, TheInfoPlateStaysThreeSecondsAfterTheLastPress) {
    OpenShop();
    World().RunFrame();
    SceneObject* plate = Find(shop->Owner(), {"PlateBasic", "InfoPlate"});
    EXPECT_FALSE(plate->IsActiveSelf());
    TapUi(shop->Owner(), {"PlateBasic", "InfoButton"});
    EXPECT_TRUE(plate->IsActiveSelf());
    RunSeconds(1.5);
    TapUi(shop->Owner(), {"PlateBasic", "InfoButton"});
    RunSeconds(2.0);
    EXPECT_TRUE(plate->IsActiveSelf());
    RunSeconds(1.0);
    EXPECT_FALSE(plate->IsActiveSelf());
}

// The values are those of level 0, shown without trailing zeros: 4.0 reads as 4 and 2.0 as 2. The
// button carries the first upgrade price.
TEST_F(ShopTest, ABuiltSiteOpensTheInformationScreen) {
    BuildBasic();
    TapWorld(site->GetTransform().Position());
    ASSERT_TRUE(info->IsOpen());
    EXPECT_TRUE(PanelShown(info.Get()));
    EXPECT_FALSE(PanelShown(attack.Get()));
    EXPECT_TRUE(exitButton->IsActiveSelf());
    EXPECT_TRUE(selector->IsVisible());
    EXPECT_EQ(InfoText("Name"), "Cannon");
    EXPECT_EQ(InfoText("DamageValue"), "1.5");
    EXPECT_EQ(InfoText("PushValue"), "0.25");
    EXPECT_EQ(InfoText("RangeValue"), "4");
    EXPECT_EQ(InfoText("IntervalValue"), "2");
    EXPECT_EQ(Find(info->Owner(), {"UpgradeButton", "Label"})->GetComponent<Engine::UI::Text>()->GetText(),
              "Upgrade 20$");

    TapUi(info->Owner(), {"CloseButton"});
    EXPECT_FALSE(info->IsOpen());
    EXPECT_FALSE(exitButton->IsActiveSelf());
    EXPECT_TRUE(PanelShown(attack.Get()));
}

// The money goes 100 - 30 = 70, then 70 - 20 = 50, then 50 - 40 = 10. With both prices used up,
// level 2 is the last.
TEST_F(ShopTest, UpgradesFollowThePricesUpToTheLastLevel) {
    BuildBasic();  // 70 left
    TapWorld(site->GetTransform().Position());
    auto upgradeText = [&] {
        return Find(info->Owner(), {"UpgradeButton", "Label"})->GetComponent<Engine::UI::Text>()->GetText();
    };
    auto* upgrade = Find(info->Owner(), {"UpgradeButton"})->GetComponent<Engine::UI::Button>();

    TapUi(info->Owner(), {"UpgradeButton"});
    EXPECT_EQ(currency->CurrentMoney(), 50);
    EXPECT_EQ(site->CurrentTower()->CurrentLevel(), 1);
    EXPECT_EQ(InfoText("DamageValue"), "3");
    EXPECT_EQ(upgradeText(), "Upgrade 40$");

    TapUi(info->Owner(), {"UpgradeButton"});
    EXPECT_EQ(currency->CurrentMoney(), 10);
    EXPECT_EQ(site->CurrentTower()->CurrentLevel(), 2);
    EXPECT_EQ(upgradeText(), "Max Level");
    currency->AddMoney(1000);
    EXPECT_FALSE(upgrade->interactable) << "whatever the money";

    // Calls the method behind the switched-off button to show that the last level is guarded there
    // too: neither the 1010 nor the level changes.
    info->UpgradeCurrentTower();
    EXPECT_EQ(currency->CurrentMoney(), 1010);
    EXPECT_EQ(site->CurrentTower()->CurrentLevel(), 2);
}

// Starting from 45, the cannon leaves 15, which is 5 short of the first upgrade. The tap on the
// disabled button must change neither level nor money.
TEST_F(ShopTest, AnUpgradeThatCannotBePaidIsOff) {
    currency->SetCurrentMoney(45);
    BuildBasic();  // 15 left, upgrade 20
    TapWorld(site->GetTransform().Position());
    EXPECT_FALSE(Find(info->Owner(), {"UpgradeButton"})->GetComponent<Engine::UI::Button>()->interactable);
    TapUi(info->Owner(), {"UpgradeButton"});
    EXPECT_EQ(site->CurrentTower()->CurrentLevel(), 0);
    EXPECT_EQ(currency->CurrentMoney(), 15);
}

TEST_F(ShopTest, RemovingDestroysTheTowerWithoutRefund) {
    BuildBasic();
    const int money = currency->CurrentMoney();
    // Kept as a handle so that the check after the removal can see it turn null.
    Engine::Handle<Tower> tower = site->CurrentTower();
    TapWorld(site->GetTransform().Position());
    TapUi(info->Owner(), {"RemoveButton"});
    EXPECT_FALSE(tower);
    EXPECT_FALSE(site->HasTower());
    EXPECT_TRUE(FindChild(site->Owner(), "EmptyVisuals")->IsActiveSelf());
    EXPECT_EQ(currency->CurrentMoney(), money);
    EXPECT_FALSE(info->IsOpen());
    EXPECT_FALSE(exitButton->IsActiveSelf());

    OpenShop();  // the site is empty again
}

}  // namespace
