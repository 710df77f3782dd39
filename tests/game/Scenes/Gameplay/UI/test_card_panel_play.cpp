#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Input/TouchInput.h"
#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlotUI.h"
#include "Game/Scenes/Gameplay/UI/TowersDragAndDrop.h"
#include "Modules/EventBus/Subscriptions.h"
#include "support/LevelPlay.h"

using namespace Game;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kSettle = 10;

// Level 1's card panel, played through touches at screen pixels. Purchases draw from a kind list
// the test sets, so the bought kinds are known.
class CardPanelPlay : public TestSupport::LevelPlay {
protected:
    void OpenLevel() {
        Open("Level1", 1, kFrame);
        panel = Game::ObjectTracker::GetAny<TowersDragAndDrop>();
        ASSERT_NE(panel, nullptr);
        for (int i = 1; i <= 5; ++i)
            slots.push_back(Find("CardSlot" + std::to_string(i))->GetComponent<TowerCardSlotUI>());
        currency = Game::ObjectTracker::GetAny<Currency>();
        m_subscriptions.Subscribe<TowerCardSlot::OnCardChanged>(*Game::Services::Get<IEventBus>(),
                                                                [this](const TowerCardSlot::OnCardChanged&) { ++posts; });
    }
    void TearDown() override {
        if (m_config) m_config->towersConfig = m_originalTowers;
        m_subscriptions.Unsubscribe();
        LevelPlay::TearDown();
    }

    // Taps the buy button with the purchase drawing only from `type`; the level's kinds are put back
    // afterwards, so every card on the panel still finds its configuration.
    void Buy(TowerType type) {
        LevelSetup* setup = Game::ObjectTracker::GetAny<LevelSetup>();
        m_config = setup->gameConfig();
        if (m_originalTowers.empty()) m_originalTowers = m_config->towersConfig;
        m_config->towersConfig.clear();
        for (const auto& tower : m_originalTowers)
            if (tower->type == type) m_config->towersConfig.push_back(tower);
        EXPECT_EQ(m_config->towersConfig.size(), 1u);
        TapAt(Pixel("CardBuyButton"), kSettle);
        m_config->towersConfig = m_originalTowers;
    }

    Vector2 Pixel(const std::string& name) { return UiPixel(Find(name)); }
    Vector2 SlotPixel(int i) { return UiPixel(slots[static_cast<size_t>(i)]->Owner()); }
    static Vector2 WorldXY(Engine::SceneObject* o) {
        const auto p = o->GetTransform().Position();
        return {p.x, p.y};
    }

    void Press(Vector2 p) {
        Engine::TouchInput::InjectTouch(0, TouchPhase::Began, p);
        Frame();
    }
    void MoveTo(Vector2 p) {
        Engine::TouchInput::InjectTouch(0, TouchPhase::Moved, p);
        Frame();
    }
    void Release(Vector2 p) {
        Engine::TouchInput::InjectTouch(0, TouchPhase::Ended, p);
        for (int i = 0; i < kSettle; ++i) Frame();
    }
    void DragCard(Vector2 from, Vector2 to) {
        Press(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        Release(to);
    }
    TowerCard Card(int i) { return slots[static_cast<size_t>(i)]->CurrentCard(); }
    static nlohmann::json StoredRecord() {
        return nlohmann::json::parse(
            Engine::KeyValueStore::Default().GetString("Game.GameProgressData_storage_$^", "{}"));
    }

    TowersDragAndDrop* panel = nullptr;
    Currency* currency = nullptr;
    std::vector<TowerCardSlotUI*> slots;
    int posts = 0;
    Game::Subscriptions m_subscriptions;
    std::shared_ptr<GameConfig> m_config;
    std::vector<std::shared_ptr<TowerConfig>> m_originalTowers;
};

TEST_F(CardPanelPlay, BuyMergeSwapDiscardAndStoreThePanel) {
    Engine::LogCapture log;
    OpenLevel();
    currency->SetCurrentMoney(30);
    Frame();
    EXPECT_EQ(Find("CardBuyButton")->IsActiveSelf(), true);
    EXPECT_EQ(Find("CardTrashCan")->IsActiveSelf(), false);

    // Two purchases fill the first two slots with level-1 lasers.
    Buy(TowerType::Laser);
    Buy(TowerType::Laser);
    EXPECT_EQ(currency->CurrentMoney(), 22);
    EXPECT_EQ(Card(0), (TowerCard{TowerType::Laser, 1}));
    EXPECT_EQ(Card(1), (TowerCard{TowerType::Laser, 1}));
    EXPECT_TRUE(slots[2]->IsEmpty());

    // Dragging the second onto the first merges them: one level-2 laser, an empty source.
    posts = 0;
    Press(SlotPixel(1));
    EXPECT_TRUE(panel->IsDragging());
    EXPECT_EQ(posts, 1) << "picking up empties the source";
    EXPECT_TRUE(Find("CardTrashCan")->IsActiveSelf()) << "the trash can shows while dragging";
    EXPECT_FALSE(Find("CardBuyButton")->IsActiveSelf());
    MoveTo(SlotPixel(0) + Vector2(10, 0));
    EXPECT_EQ(slots[0]->HighlightMode(), SlotHighlight::Green);
    EXPECT_TRUE(Find("DraggingCardIcon")->IsActiveSelf());
    Release(SlotPixel(0) + Vector2(10, 0));
    EXPECT_EQ(Card(0), (TowerCard{TowerType::Laser, 2}));
    EXPECT_TRUE(slots[1]->IsEmpty());
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(slots[0]->HighlightMode(), SlotHighlight::None);
    EXPECT_FALSE(Find("DraggingCardIcon")->IsActiveSelf());

    // A sniper bought into the freed slot; the laser dropped on it swaps the two.
    Buy(TowerType::Sniper);
    EXPECT_EQ(Card(1), (TowerCard{TowerType::Sniper, 1}));
    posts = 0;
    Press(SlotPixel(0));
    MoveTo(SlotPixel(1));
    EXPECT_EQ(slots[1]->HighlightMode(), SlotHighlight::Red);
    Release(SlotPixel(1));
    EXPECT_EQ(Card(0), (TowerCard{TowerType::Sniper, 1}));
    EXPECT_EQ(Card(1), (TowerCard{TowerType::Laser, 2}));
    EXPECT_EQ(posts, 3) << "pick-up, then both slots of the swap";

    // Exactly 40 from the trash can discards; the can grows only below 40.
    const Vector2 trash = WorldXY(Find("CardTrashCan"));
    posts = 0;
    Press(SlotPixel(1));
    MoveTo(trash + Vector2(0, 39));
    EXPECT_FLOAT_EQ(Find("CardTrashCan")->GetTransform().LocalScale().x, 1.3f);
    MoveTo(trash + Vector2(0, 40));
    EXPECT_FLOAT_EQ(Find("CardTrashCan")->GetTransform().LocalScale().x, 1.0f);
    Release(trash + Vector2(0, 40));
    EXPECT_TRUE(slots[1]->IsEmpty());
    EXPECT_EQ(posts, 1) << "a discard posts only the pick-up";

    // Dropped far from slots and the trash, a card goes back.
    posts = 0;
    DragCard(SlotPixel(0), trash + Vector2(0, 41));
    EXPECT_EQ(Card(0), (TowerCard{TowerType::Sniper, 1}));
    EXPECT_EQ(posts, 2);

    // After a pause the stored record holds the money and one card per slot, in order.
    World().SetApplicationPaused(true);
    auto stored = StoredRecord();
    EXPECT_EQ(stored.value("levelCurrency", -1), 18);
    ASSERT_EQ(stored["towersPanel"].size(), 5u);
    EXPECT_EQ(stored["towersPanel"][0].value("level", 0), 1);
    EXPECT_EQ(stored["towersPanel"][0].value("type", 0), static_cast<int>(TowerType::Sniper));
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(stored["towersPanel"][i].value("level", 0), 0) << i;
    World().SetApplicationPaused(false);

    // A pause mid-drag keeps the card in flight at its source.
    Press(SlotPixel(0));
    MoveTo(SlotPixel(3) + Vector2(0, 30));
    World().SetApplicationPaused(true);
    stored = StoredRecord();
    EXPECT_EQ(stored["towersPanel"][0].value("level", 0), 1);
    World().SetApplicationPaused(false);
    Release(SlotPixel(3));
    EXPECT_EQ(Card(3), (TowerCard{TowerType::Sniper, 1}));

    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

TEST_F(CardPanelPlay, NoMoneyLookAndFullPanel) {
    OpenLevel();
    currency->SetCurrentMoney(3);
    Frame();
    EXPECT_FALSE(Find("CardBuyButton")->IsActiveSelf());
    EXPECT_TRUE(Find("CardBuyButtonNoMoney")->IsActiveSelf());
    EXPECT_EQ(Find("CardBuyButtonNoMoney")->GetTransform().Child(1)->Owner()->GetComponent<Engine::UI::Text>()->GetText(),
              "4$");
    // A tap on the no-money look buys nothing.
    TapAt(Pixel("CardBuyButtonNoMoney"), kSettle);
    EXPECT_TRUE(slots[0]->IsEmpty());
    EXPECT_EQ(currency->CurrentMoney(), 3);

    currency->SetCurrentMoney(100);
    Frame();
    for (int i = 0; i < 5; ++i) Buy(TowerType::Basic);
    EXPECT_EQ(currency->CurrentMoney(), 80);
    EXPECT_FALSE(Find("CardBuyButton")->IsActiveSelf());
    EXPECT_FALSE(Find("CardBuyButtonNoMoney")->IsActiveSelf());
    EXPECT_TRUE(Find("CardTrashCan")->IsActiveSelf());
    // A purchase with every slot full spends nothing.
    panel->SpawnNewCard();
    EXPECT_EQ(currency->CurrentMoney(), 80);
}

// A second finger neither moves nor ends the first finger's drag; a cancelled touch returns the card.
TEST_F(CardPanelPlay, TheDragFollowsItsOwnFingerAndCancelReturnsTheCard) {
    OpenLevel();
    currency->SetCurrentMoney(30);
    Frame();
    Buy(TowerType::Rocket);
    Press(SlotPixel(0));
    MoveTo(SlotPixel(2));
    Engine::TouchInput::InjectTouch(1, TouchPhase::Began, SlotPixel(4));
    Frame();
    Engine::TouchInput::InjectTouch(1, TouchPhase::Ended, SlotPixel(4));
    Frame();
    EXPECT_TRUE(panel->IsDragging());
    EXPECT_TRUE(slots[4]->IsEmpty());
    Engine::TouchInput::InjectTouch(0, TouchPhase::Canceled, SlotPixel(2));
    Frame();
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_EQ(Card(0), (TowerCard{TowerType::Rocket, 1}));
    EXPECT_TRUE(slots[2]->IsEmpty());
}

}  // namespace
