/*
 * Keeps the card of one slot together with its empty flag, and announces changes. Adding fills an
 * empty slot or merges equal cards, while SetNewCard overwrites whatever is there.
 */
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"

#include <stdexcept>

#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

namespace {

// A filled slot must hold a real card: level 0 is how an empty slot is stored.
void RequireFilledCard(const TowerCard& card) {
    if (card.level < 1) throw std::invalid_argument("card");
}

}  // namespace

void TowerCardSlot::OnCreate() { ObjectTrackerExtensions::Track<TowerCardSlot>(this); }

bool TowerCardSlot::CanAddCard(TowerCard card) const { return m_isEmpty || m_card == card; }

bool TowerCardSlot::TryAddCard(TowerCard card) {
    if (m_isEmpty) {
        // Throws before anything is written, so a rejected card leaves the slot empty.
        RequireFilledCard(card);
        m_card = card;
        m_isEmpty = false;
    } else if (m_card == card) {
        // Equal means same type and same level: a level 2 card added to its equal leaves one card
        // of level 3.
        m_card.level = card.level + 1;
    } else {
        return false;
    }
    Changed();
    return true;
}

void TowerCardSlot::SetNewCard(TowerCard card) {
    RequireFilledCard(card);
    m_card = card;
    m_isEmpty = false;
    Changed();
}

void TowerCardSlot::SetEmpty() {
    m_card = TowerCard{};
    m_isEmpty = true;
    Changed();
}

void TowerCardSlot::Changed() {
    // Redrawn before the event is posted, so the visuals already match the new card by then.
    UpdateVisuals();
    if (auto* bus = Services::Get<IEventBus>()) bus->Post(OnCardChanged{});
}

}  // namespace Game
