#pragma once
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Game/Scenes/Gameplay/UI/TowerCard.h"

namespace Game {

// Where a dragging pointer is: its screen position and the x, y of the main camera's ray origin through it.
struct DragPosition {
    Engine::Vector2 positionCanvas{0, 0};
    Engine::Vector2 positionWorld{0, 0};
};

enum class SlotHighlight : int { None = 0, Green = 1, Red = 2 };

// A place on the card panel that holds at most one tower card. An empty slot holds (Basic, 0);
// a filled one holds level 1 or more. Every change posts OnCardChanged on the event bus.
class TowerCardSlot : public Engine::Component {
public:
    struct OnCardChanged {};

    bool IsEmpty() const { return m_isEmpty; }
    TowerCard CurrentCard() const { return m_card; }

    // The slot is empty or holds a card equal to `card`.
    bool CanAddCard(TowerCard card) const;
    // Places `card` into an empty slot, or merges it with an equal card into the next level.
    // False (and no change) for a different card.
    bool TryAddCard(TowerCard card);
    void SetNewCard(TowerCard card);
    void SetEmpty();

    virtual float Distance(DragPosition position) = 0;
    virtual void UpdateVisuals() = 0;
    virtual void SetHighlight(SlotHighlight mode) = 0;

protected:
    void OnCreate() override;

    TowerCard m_card;

private:
    void Changed();

    bool m_isEmpty = true;
};

}  // namespace Game
