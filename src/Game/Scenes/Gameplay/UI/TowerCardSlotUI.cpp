/*
 * Draws a card slot and its drag highlight. Card changes in the base class call UpdateVisuals,
 * which rebuilds the picture from the stored card and the tower config of its type. The highlight
 * is independent of the card and touches only the background colour.
 */
#include "Game/Scenes/Gameplay/UI/TowerCardSlotUI.h"

#include <stdexcept>
#include <string>

#include "Engine/Log.h"
#include "Engine/Transform.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void TowerCardSlotUI::OnCreate() {
    // The base call does the tracking as TowerCardSlot; without it, searches for that type would
    // miss this slot.
    TowerCardSlot::OnCreate();
    ObjectTrackerExtensions::Track<TowerCardSlotUI>(this);
}

void TowerCardSlotUI::OnStart() { UpdateVisuals(); }

float TowerCardSlotUI::Distance(DragPosition position) {
    const Engine::Vector3 world = GetTransform().Position();
    // Depth is ignored: a slot at (100, 200) and a pointer at (103, 204) are 5 apart.
    return glm::distance(Engine::Vector2(world.x, world.y), position.positionCanvas);
}

void TowerCardSlotUI::SetHighlight(SlotHighlight mode) {
    if (mode == m_highlightMode) return;
    Engine::Color color;
    switch (mode) {
        case SlotHighlight::Red: color = m_colorBad; break;
        case SlotHighlight::Green: color = m_colorActive; break;
        case SlotHighlight::None: color = m_colorIdle; break;
        // Thrown before the mode is stored, so the previous highlight remains in force.
        default: throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode)));
    }
    m_highlightMode = mode;
    if (!m_background) return;
    // The settings are read, changed in one member and written back, which keeps the rest of the
    // body's look.
    auto body = m_background->GetBodySettings();
    body.m_color = color;
    m_background->SetBodySettings(body);
}

const TowerConfig* TowerCardSlotUI::FindTowerConfig(TowerType type) {
    LevelSetup* setup = nullptr;
    if (!ObjectTracker::TryGetAny<LevelSetup>(setup) || !setup->gameConfig()) return nullptr;
    // The first config of the type wins and null entries are skipped. The returned pointer does
    // not own the config.
    for (const auto& config : setup->gameConfig()->towersConfig)
        if (config && config->type == type) return config.get();
    return nullptr;
}

void TowerCardSlotUI::UpdateVisuals() {
    const bool filled = !IsEmpty();
    if (m_levelPlate) m_levelPlate->SetActive(filled);
    if (!filled) {
        if (m_icon) m_icon->Owner()->SetActive(false);
        return;
    }
    if (m_levelText) m_levelText->SetText(std::to_string(m_card.level));
    const TowerConfig* config = FindTowerConfig(m_card.type);
    // The plate and level text are already set here, so a card without a config still shows its
    // level, only without an icon.
    if (!config) {
        Engine::Log::Errorf("Tower config not found: {0}", TowerTypeName(m_card.type));
        if (m_icon) m_icon->Owner()->SetActive(false);
        return;
    }
    if (m_icon) {
        m_icon->Owner()->SetActive(true);
        m_icon->SetSprite(config->icon);
    }
}

}  // namespace Game
