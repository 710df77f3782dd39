#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlotUI.h"

namespace Game {

// The card panel's controller: buys random cards into the first empty slot, and drags a card
// from its slot to another slot (placed, merged with an equal card or swapped) or to the trash
// can. Takes the pointer events of the panel's area; a drag follows the finger that began it.
class TowersDragAndDrop : public Engine::Component,
                          public Engine::UI::IPointerDownHandler,
                          public Engine::UI::IDragHandler,
                          public Engine::UI::IPointerUpHandler,
                          public Engine::UI::IPointerCancelHandler {
public:
    static constexpr std::string_view kTypeName = "Game.TowersDragAndDrop";
    // Pointers within this distance of a slot drop on it; within the trash distance of the trash
    // can (with no slot near) they discard.
    static constexpr float kSlotDistance = 60.0f;
    static constexpr float kTrashDistance = 40.0f;

    template <class V> void VisitFields(V& v) {
        v.Field("m_draggingCardIcon", m_draggingCardIcon);
        v.Field("m_buyButton", m_buyButton);
        v.Field("m_buyButtonNoMoney", m_buyButtonNoMoney);
        v.Field("m_trashCanIcon", m_trashCanIcon);
        v.Field("m_slots", m_slots);
        v.Field("m_buyButtonCostTexts", m_buyButtonCostTexts);
        v.Field("m_newCardCost", m_newCardCost);
    }

    // Buys one card of a random kind of the level into the first empty slot.
    void SpawnNewCard();

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    void OnPointerCancel(Engine::UI::PointerEventData& e) override;

    bool IsDragging() const { return m_isDragging; }
    TowerCard DraggedCard() const { return m_card; }
    // The slot the dragged card came from (null when not dragging).
    TowerCardSlot* PreviousSlot() const { return m_isDragging ? m_previousSlot.Get() : nullptr; }
    int NewCardCost() const { return m_newCardCost; }

    // The nearest tracked slot within the slot distance of a screen point (the later of equals).
    static TowerCardSlot* NearestSlot(const Engine::Vector2& screen);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void EndDrag();
    void UpdateSlotsHighlight(const Engine::Vector2& screen);
    void UpdateButtonVisibility();
    void MoveIcon(const Engine::Vector2& screen);
    float TrashDistance(const Engine::Vector2& screen) const;

    Engine::Handle<Engine::UI::Image> m_draggingCardIcon;
    Engine::Handle<Engine::SceneObject> m_buyButton;
    Engine::Handle<Engine::SceneObject> m_buyButtonNoMoney;
    Engine::Handle<Engine::SceneObject> m_trashCanIcon;
    std::vector<Engine::Handle<TowerCardSlotUI>> m_slots;
    std::vector<Engine::Handle<Engine::UI::Text>> m_buyButtonCostTexts;
    int m_newCardCost = 4;

    TowerCard m_card;
    bool m_isDragging = false;
    Engine::Handle<TowerCardSlot> m_previousSlot;
    int m_pointerId = 0;
};

}  // namespace Game
