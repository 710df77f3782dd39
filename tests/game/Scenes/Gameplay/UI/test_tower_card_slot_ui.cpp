/*
 * Checks a card slot's place in the drag-and-drop search, its highlight colours and its tower
 * icon. MakeSlot builds the object tree in code and writes the slot's private handles directly, so
 * no scene asset is involved. The slots register in a global tracker that NearestSlot is expected
 * to search, which is why the fixture empties it after each test. Rebuild checks go through the
 * background's fill counter, and icon checks need a LevelSetup holding a config before a card is
 * set.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlotUI.h"
#include "Game/Scenes/Gameplay/UI/TowersDragAndDrop.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "support/FieldSetter.h"
#include "support/TestWorld.h"

using namespace Game;
using Engine::Vector2;
using Parvenox::ProceduralPolygons::ProceduralPolygon;

namespace {

class TowerCardSlotUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        Engine::Assets::SetRoot(BW_ASSETS_DIR);
    }
    // Runs before the fixture's members are destroyed, so the tracker is emptied while m_world
    // still exists.
    void TearDown() override { Game::ObjectTracker::Clear(); }

    // A slot at screen pixel `at` with a polygon background and an icon.
    TowerCardSlotUI* MakeSlot(Vector2 at) {
        auto* o = Engine::SceneObject::Create("Slot");
        o->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({150, 150});
        o->GetTransform().SetPosition(Engine::Vector3(at, 0.0f));
        auto* background = o->AddComponent<ProceduralPolygon>();
        auto* icon = Engine::SceneObject::Create("Icon");
        icon->AddComponent<Engine::UI::RectTransform>();
        auto* image = icon->AddComponent<Engine::UI::Image>();
        auto* slot = o->AddComponent<TowerCardSlotUI>();
        // SetField looks the member up by its name as text, so renaming m_background or m_icon
        // compiles but fails here at run time.
        EXPECT_TRUE(TestSupport::SetField(*slot, "m_background", Engine::Handle<ProceduralPolygon>(background)));
        EXPECT_TRUE(TestSupport::SetField(*slot, "m_icon", Engine::Handle<Engine::UI::Image>(image)));
        // The icon is a separate object that is not attached to the slot, so a test cannot reach
        // it through the slot and takes it from here. A second MakeSlot call overwrites it.
        lastIcon = image;
        return slot;
    }
    static ProceduralPolygon* Background(TowerCardSlotUI* slot) { return slot->GetComponent<ProceduralPolygon>(); }

    TestSupport::TestWorld m_world;
    Engine::UI::Image* lastIcon = nullptr;
};

TEST_F(TowerCardSlotUITest, TrackedUnderBothTypesAndNearestWithin60LaterWinsTies) {
    auto* a = MakeSlot({100, 100});
    auto* b = MakeSlot({200, 100});
    // One component per slot must be counted under both the base and the derived type, hence 2
    // each and not 4 in total.
    EXPECT_EQ(Game::ObjectTracker::Count<TowerCardSlot>(), 2);
    EXPECT_EQ(Game::ObjectTracker::Count<TowerCardSlotUI>(), 2);
    // Only the first point of the pair counts: (103, 104) is 3 and 4 away from (100, 100), which
    // gives 5.
    EXPECT_FLOAT_EQ(a->Distance({{103, 104}, {999, 999}}), 5.0f) << "world position unused";

    EXPECT_EQ(TowersDragAndDrop::NearestSlot({150, 100}), b) << "equal distances: the later slot";
    // 40 from the first slot and 60 from the second: both are in range, so the smaller distance
    // decides and not the order.
    EXPECT_EQ(TowersDragAndDrop::NearestSlot({140, 100}), a);
    EXPECT_EQ(TowersDragAndDrop::NearestSlot({100, 160}), a) << "60 still counts";
    EXPECT_EQ(TowersDragAndDrop::NearestSlot({100, 160.5f}), nullptr);
}

TEST_F(TowerCardSlotUITest, HighlightRecoloursTheBackgroundOnlyOnAChange) {
    auto* slot = MakeSlot({100, 100});
    ProceduralPolygon* background = Background(slot);
    Engine::UI::UIMesh mesh;
    // This first fill is the baseline. The counter moves only when a mesh is populated, so each
    // later check populates again before reading it.
    background->PopulateMesh(mesh, 1.0f);
    const int fills = background->FillCount();

    slot->SetHighlight(SlotHighlight::Green);
    EXPECT_EQ(background->GetBodySettings().color(), Engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(background->GetBodySettings().hasBody());
    EXPECT_EQ(background->GetBodySettings().antialiasingWidth(), 1.0f);
    background->PopulateMesh(mesh, 1.0f);
    EXPECT_EQ(background->FillCount(), fills + 1);

    slot->SetHighlight(SlotHighlight::Green);
    background->PopulateMesh(mesh, 1.0f);
    EXPECT_EQ(background->FillCount(), fills + 1) << "the mode already shown: no rebuild";

    slot->SetHighlight(SlotHighlight::Red);
    EXPECT_EQ(background->GetBodySettings().color(), Engine::Color(1, 0, 0, 1));
    slot->SetHighlight(SlotHighlight::None);
    EXPECT_EQ(background->GetBodySettings().color(), Engine::Color(1, 1, 1, 1));
    try {
        slot->SetHighlight(static_cast<SlotHighlight>(7));
        // Reached only when nothing was thrown. The message must name both the parameter and the
        // bad value 7.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("mode"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
}

TEST_F(TowerCardSlotUITest, VisualsShowTheKindsIconOrLogWhenItsConfigIsMissing) {
    auto* slot = MakeSlot({100, 100});
    Engine::UI::Image* icon = lastIcon;
    auto config = std::make_shared<GameConfig>();
    // Only Laser gets a config, which makes Sniper the missing kind further down.
    config->towersConfig.push_back(Engine::Assets::Load<TowerConfig>("Towers/Laser"));
    ASSERT_TRUE(config->towersConfig[0] && config->towersConfig[0]->icon);
    auto* setup = Engine::SceneObject::Create("LevelSetup")->AddComponent<LevelSetup>();
    setup->SetGameConfig(config);

    // Capturing starts after the asset load and the level setup, so the counts cover the card
    // changes alone.
    Engine::LogCapture log;
    slot->SetNewCard({TowerType::Laser, 2});
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_TRUE(icon->Owner()->IsActiveSelf());
    EXPECT_EQ(icon->GetSprite(), config->towersConfig[0]->icon);

    slot->SetNewCard({TowerType::Sniper, 1});
    EXPECT_EQ(log.Count("Tower config not found: Sniper", Engine::LogLevel::Error), 1);
    // The icon still showed the Laser sprite before this card, so hiding it keeps a Sniper slot
    // from showing the wrong tower.
    EXPECT_FALSE(icon->Owner()->IsActiveSelf());

    slot->SetEmpty();
    EXPECT_FALSE(icon->Owner()->IsActiveSelf());
}

}  // namespace
