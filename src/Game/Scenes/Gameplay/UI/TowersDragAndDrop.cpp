/*
 * Turns pointer events into card moves between slots. Pointer down lifts the card out of its slot
 * and into m_card, drag events move the icon and the highlights, and pointer up places, swaps,
 * returns or discards the card. While a drag runs, m_card is the only place the card is kept, so
 * each way out of a drag has to decide where it goes. Buying cards is separate, and the buttons
 * are refreshed from the current state on every late update.
 */
#include "Game/Scenes/Gameplay/UI/TowersDragAndDrop.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Transform.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/Utility/Extensions/IListExtensions.h"

namespace Game {

namespace {

Engine::Vector2 XY(const Engine::Vector3& v) { return {v.x, v.y}; }

void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TowersDragAndDrop::OnCreate() { ObjectTrackerExtensions::Track<TowersDragAndDrop>(this); }

void TowersDragAndDrop::OnStart() {
    const std::string cost = std::to_string(m_newCardCost) + "$";
    for (const auto& text : m_buyButtonCostTexts)
        if (text) text->SetText(cost);
    UpdateButtonVisibility();
}

// Polled each frame, so money spent or slots filled elsewhere show up without any subscription.
void TowersDragAndDrop::OnLateUpdate() { UpdateButtonVisibility(); }

TowerCardSlot* TowersDragAndDrop::NearestSlot(const Engine::Vector2& screen) {
    // Both coordinates start as the screen point; without a main camera the world one keeps that
    // value and an error is logged.
    DragPosition position{screen, screen};
    if (Engine::Camera* camera = Engine::Camera::Main()) position.positionWorld = XY(camera->ScreenPointToRay(screen).origin);
    else Engine::Log::Error("No camera?!");
    TowerCardSlot* nearest = nullptr;
    // Starting at the limit makes it part of the search: a slot at exactly 60 is accepted, one at
    // 61 is not. With distances 70, 45 and 45 the third slot is returned, and with 70 alone the
    // result is null.
    float best = kSlotDistance;
    for (TowerCardSlot* slot : ObjectTracker::Get<TowerCardSlot>()) {
        const float distance = slot->Distance(position);
        if (distance <= best) {
            best = distance;
            nearest = slot;
        }
    }
    return nearest;
}

float TowersDragAndDrop::TrashDistance(const Engine::Vector2& screen) const {
    // Without a trash can the answer is just beyond the limit (41 against 40), so a card dropped
    // on nothing goes back to its slot.
    if (!m_trashCanIcon) return kTrashDistance + 1.0f;
    return glm::distance(XY(m_trashCanIcon->GetTransform().Position()), screen);
}

void TowersDragAndDrop::MoveIcon(const Engine::Vector2& screen) {
    if (m_draggingCardIcon) m_draggingCardIcon->GetTransform().SetPosition(Engine::Vector3(screen, 0.0f));
}

void TowersDragAndDrop::SpawnNewCard() {
    Currency* currency = nullptr;
    if (!ObjectTracker::TryGetAny<Currency>(currency)) return;
    TowerCardSlotUI* empty = nullptr;
    for (const auto& slot : m_slots)
        if (slot && slot->IsEmpty()) {
            empty = slot.Get();
            break;
        }
    // Money is spent only when there is a slot and a kind to buy.
    LevelSetup* setup = nullptr;
    std::shared_ptr<TowerConfig> config;
    // The config stays null when there is no empty slot, level setup or game config, and the
    // purchase below is then skipped.
    if (empty && ObjectTracker::TryGetAny<LevelSetup>(setup) && setup->gameConfig())
        config = IListExtensions::TakeRandom(setup->gameConfig()->towersConfig);
    if (config && currency->TryToSpend(m_newCardCost)) empty->TryAddCard(TowerCard{config->type, 1});
    UpdateButtonVisibility();
}

void TowersDragAndDrop::OnPointerDown(Engine::UI::PointerEventData& e) {
    // A second finger can't start another drag, which would overwrite the card in hand.
    if (m_isDragging) return;
    TowerCardSlot* slot = NearestSlot(e.position);
    if (!Engine::Object::IsAlive(slot) || slot->IsEmpty()) return;

    m_isDragging = true;
    m_pointerId = e.pointerId;
    m_previousSlot = slot;
    m_card = slot->CurrentCard();
    // The card is copied out first, since emptying the slot removes it there. From here the source
    // also counts as a free slot for dropping.
    slot->SetEmpty();

    if (m_draggingCardIcon) {
        m_draggingCardIcon->Owner()->SetActive(true);
        MoveIcon(e.position);
        if (const TowerConfig* config = TowerCardSlotUI::FindTowerConfig(m_card.type))
            m_draggingCardIcon->SetSprite(config->icon);
    }
    UpdateSlotsHighlight(e.position);
    UpdateButtonVisibility();
}

void TowersDragAndDrop::OnDrag(Engine::UI::PointerEventData& e) {
    if (!m_isDragging || e.pointerId != m_pointerId) return;
    MoveIcon(e.position);
    UpdateSlotsHighlight(e.position);
}

void TowersDragAndDrop::OnPointerUp(Engine::UI::PointerEventData& e) {
    if (!m_isDragging || e.pointerId != m_pointerId) return;
    TowerCardSlot* slot = NearestSlot(e.position);
    TowerCardSlot* source = m_previousSlot.Get();
    // No slot is near: beyond the trash distance the card returns to its source, and otherwise it
    // is put nowhere, which discards it.
    if (!Engine::Object::IsAlive(slot)) {
        if (TrashDistance(e.position) > kTrashDistance && Engine::Object::IsAlive(source)) source->SetNewCard(m_card);
    } else if (!slot->TryAddCard(m_card)) {
        // The target's card has to move to the source before the next line overwrites it. Dragging
        // A from slot 1 onto B in slot 2 leaves B in 1 and A in 2.
        if (Engine::Object::IsAlive(source)) source->SetNewCard(slot->CurrentCard());
        slot->SetNewCard(m_card);
    }
    EndDrag();
    // Called after EndDrag, so it takes the branch that clears the highlights and resets the trash
    // can's scale.
    UpdateSlotsHighlight(e.position);
    UpdateButtonVisibility();
}

void TowersDragAndDrop::OnPointerCancel(Engine::UI::PointerEventData& e) {
    if (!m_isDragging || e.pointerId != m_pointerId) return;
    EndDrag();
    // A cancelled drag returns the card wherever the pointer is, even over the trash can.
    if (TowerCardSlot* source = m_previousSlot.Get(); Engine::Object::IsAlive(source)) source->SetNewCard(m_card);
    UpdateSlotsHighlight(e.position);
    UpdateButtonVisibility();
}

// Leaves m_card and m_previousSlot as they are; OnPointerCancel still reads both after this call.
void TowersDragAndDrop::EndDrag() {
    m_isDragging = false;
    if (m_draggingCardIcon) m_draggingCardIcon->Owner()->SetActive(false);
}

void TowersDragAndDrop::UpdateSlotsHighlight(const Engine::Vector2& screen) {
    if (!m_isDragging) {
        for (TowerCardSlot* slot : ObjectTracker::Get<TowerCardSlot>()) slot->SetHighlight(SlotHighlight::None);
        if (m_trashCanIcon) m_trashCanIcon->GetTransform().SetLocalScale(Engine::Vector3(1.0f));
        return;
    }
    if (m_trashCanIcon)
        m_trashCanIcon->GetTransform().SetLocalScale(Engine::Vector3(TrashDistance(screen) < kTrashDistance ? 1.3f : 1.0f));
    TowerCardSlot* nearest = NearestSlot(screen);
    for (TowerCardSlot* slot : ObjectTracker::Get<TowerCardSlot>()) {
        // Only the slot that would receive the drop is coloured: green if it can add the card, red
        // if a drop would swap.
        if (slot != nearest) slot->SetHighlight(SlotHighlight::None);
        else slot->SetHighlight(slot->CanAddCard(m_card) ? SlotHighlight::Green : SlotHighlight::Red);
    }
}

void TowersDragAndDrop::UpdateButtonVisibility() {
    bool anyEmpty = false;
    // Null entries don't count as empty, so a panel with no usable slot offers no purchase.
    for (const auto& slot : m_slots) anyEmpty |= slot && slot->IsEmpty();
    // The trash can and the buy buttons exclude each other: the can shows during a drag or when
    // the slots are full, and otherwise one of the two buttons shows, depending on the money.
    if (m_isDragging || !anyEmpty) {
        SetShown(m_buyButton, false);
        SetShown(m_buyButtonNoMoney, false);
        SetShown(m_trashCanIcon, true);
        return;
    }
    Currency* currency = nullptr;
    const bool canPay = ObjectTracker::TryGetAny<Currency>(currency) && currency->CurrentMoney() >= m_newCardCost;
    SetShown(m_buyButton, canPay);
    SetShown(m_buyButtonNoMoney, !canPay);
    SetShown(m_trashCanIcon, false);
}

}  // namespace Game
