/*
 * Checks a single TowerCardSlot on its own: which cards it takes, merges or refuses, and how it
 * reports a change. The fixture puts a fresh slot into a fresh world and fills two logs side by
 * side: redraws go into the slot's shown list, and OnCardChanged events from the bus go into posts
 * and postedCards. Tests change the slot through SetNewCard, TryAddCard or SetEmpty and then
 * compare the held card with these logs, so a missing or repeated notification fails just as a
 * wrong card does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "support/TestWorld.h"

namespace {

using Game::TowerCard;
using Game::TowerCardSlot;
using Game::TowerType;

// Records what the slot showed each time it changed.
class RecordingSlot : public TowerCardSlot {
public:
    std::vector<TowerCard> shown;

    float Distance(Game::DragPosition) override { return 0; }
    void UpdateVisuals() override { shown.push_back(CurrentCard()); }
    void SetHighlight(Game::SlotHighlight) override {}
};

class CardSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::Services::Set<Game::IEventBus>(m_bus);
        // The handler reads slot, which stays null until the end of SetUp, so it relies on the
        // creation of a slot posting nothing.
        m_subscriptions.Subscribe<TowerCardSlot::OnCardChanged>(*m_bus, [this](const TowerCardSlot::OnCardChanged&) {
            ++posts;
            // subscribers see the slot already changed
            postedCards.push_back(slot->CurrentCard());
        });
        slot = Engine::SceneObject::Create("Slot")->AddComponent<RecordingSlot>();
    }
    // The service locator and the tracker are global, so both are emptied here; otherwise the next
    // test would find this test's bus and slot.
    void TearDown() override {
        m_subscriptions.Unsubscribe();
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::ObjectTracker::Clear();
    }

    TestSupport::TestWorld m_world;
    // Held here as well as in the locator, so the bus outlives a test that clears the service
    // before TearDown unsubscribes.
    std::shared_ptr<Game::DefaultEventBus> m_bus = std::make_shared<Game::DefaultEventBus>(true);
    Game::Subscriptions m_subscriptions;
    RecordingSlot* slot = nullptr;
    int posts = 0;
    std::vector<TowerCard> postedCards;
};

TEST_F(CardSlotTest, NewSlotIsEmptyAndTrackedAsASlot) {
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->CurrentCard(), TowerCard{});
    // The component was added as RecordingSlot, yet it must be found under its base type.
    EXPECT_EQ(Game::ObjectTracker::GetAny<TowerCardSlot>(), slot);
    EXPECT_EQ(posts, 0);
}

TEST_F(CardSlotTest, TakingIntoAnEmptySlotStoresTheCard) {
    EXPECT_TRUE(slot->CanAddCard({TowerType::Laser, 2}));
    EXPECT_TRUE(slot->TryAddCard({TowerType::Laser, 2}));
    EXPECT_FALSE(slot->IsEmpty());
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Laser, 2}));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(slot->shown, std::vector<TowerCard>{(TowerCard{TowerType::Laser, 2})});
}

TEST_F(CardSlotTest, EqualCardMergesIntoTheNextLevel) {
    slot->SetNewCard({TowerType::Laser, 2});
    EXPECT_TRUE(slot->CanAddCard({TowerType::Laser, 2}));
    EXPECT_TRUE(slot->TryAddCard({TowerType::Laser, 2}));
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Laser, 3}));
    // One post for SetNewCard and one for the merge.
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(postedCards.back(), (TowerCard{TowerType::Laser, 3}));
}

TEST_F(CardSlotTest, DifferentCardIsRefusedWithoutChange) {
    const struct {
        TowerCard dropped;
        const char* why;
    } cases[] = {
        {{TowerType::Laser, 1}, "same type, other level"},
        {{TowerType::Sniper, 2}, "other type, same level"},
        {{TowerType::Basic, 1}, "both differ"},
    };
    slot->SetNewCard({TowerType::Laser, 2});
    for (const auto& c : cases) {
        EXPECT_FALSE(slot->CanAddCard(c.dropped)) << c.why;
        EXPECT_FALSE(slot->TryAddCard(c.dropped)) << c.why;
        EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Laser, 2})) << c.why;
    }
    // The single post and redraw come from SetNewCard; the six refused calls add none.
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(slot->shown.size(), 1u);
}

TEST_F(CardSlotTest, SetNewCardReplacesWhateverIsHeld) {
    slot->SetNewCard({TowerType::Rocket, 1});
    slot->SetNewCard({TowerType::Poisonous, 4});
    EXPECT_FALSE(slot->IsEmpty());
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Poisonous, 4}));
    EXPECT_EQ(posts, 2);
}

TEST_F(CardSlotTest, SetEmptyHoldsTheZeroCardAndPostsEvenWhenAlreadyEmpty) {
    slot->SetNewCard({TowerType::Chainsaw, 3});
    slot->SetEmpty();
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Basic, 0}));
    slot->SetEmpty();
    // One fill and two empties, the second of them on a slot that was already empty.
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(postedCards, (std::vector<TowerCard>{{TowerType::Chainsaw, 3}, {}, {}}));
    EXPECT_EQ(slot->shown, postedCards);
}

TEST_F(CardSlotTest, EmptiedSlotTakesAnyCardAgain) {
    slot->SetNewCard({TowerType::Laser, 5});
    slot->SetEmpty();
    EXPECT_TRUE(slot->TryAddCard({TowerType::Basic, 1}));
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Basic, 1}));
}

TEST_F(CardSlotTest, BasicLevelOneIsAFilledSlotNotAnEmptyOne) {
    // (Basic, 1) differs from the empty slot's (Basic, 0)
    EXPECT_TRUE(slot->TryAddCard({TowerType::Basic, 1}));
    EXPECT_FALSE(slot->IsEmpty());
    // If (Basic, 1) passed for empty, this call would store level 1 again instead of merging to
    // level 2.
    EXPECT_TRUE(slot->TryAddCard({TowerType::Basic, 1}));
    EXPECT_EQ(slot->CurrentCard(), (TowerCard{TowerType::Basic, 2}));
}

TEST_F(CardSlotTest, CardWithoutALevelCannotFillASlot) {
    // Zero is the nearest level that must be refused. The throw has to come before any change, so
    // the slot stays empty and nothing is posted.
    for (int level : {0, -1}) {
        EXPECT_THROW(slot->SetNewCard({TowerType::Laser, level}), std::invalid_argument) << level;
        EXPECT_THROW(slot->TryAddCard({TowerType::Laser, level}), std::invalid_argument) << level;
    }
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(posts, 0);
}

TEST_F(CardSlotTest, ChangesWorkWithoutAnEventBus) {
    // The slot was created while a bus was registered, and m_bus still carries the subscription,
    // so zero posts show that the slot looks the bus up at the time of a change.
    Game::Services::Set<Game::IEventBus>(nullptr);
    EXPECT_TRUE(slot->TryAddCard({TowerType::Laser, 1}));
    slot->SetEmpty();
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->shown.size(), 2u);
    EXPECT_EQ(posts, 0);
}

}  // namespace
