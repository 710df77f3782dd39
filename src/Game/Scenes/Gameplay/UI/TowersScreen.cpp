/*
 * Opens the tower shop for one build site and builds there. Show remembers the site, picks the
 * offers and brings up the marker and the exit button; a plate then asks CanBuildInCurrentSlot,
 * takes the money and calls BuildTowerInCurrentSlot, which closes the shop. Partner screens are
 * optional: each handle is tested before use.
 */
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"

#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/ExitScreenButton.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"
#include "Game/Scenes/Gameplay/UI/TowerSlotSelector.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void TowersScreen::OnCreate() { ObjectTrackerExtensions::Track<TowersScreen>(this); }

void TowersScreen::OnEnable() {
    if (m_closeButton) m_close = m_closeButton->onClick.Subscribe([this] { Hide(); });
}

// Partners are looked up here and not in OnCreate, where this screen itself only registers with
// the tracker.
void TowersScreen::OnStart() { FindPartners(); }

void TowersScreen::FindPartners() {
    if (auto* selector = ObjectTracker::GetAny<TowerSlotSelector>()) _towerSelector = selector;
    if (auto* attack = ObjectTracker::GetAny<AttackButtonScreen>()) _attackButtonScreen = attack;
}

void TowersScreen::OnDestroy() {
    m_close.Reset();
    _towerSelector.Reset();
    m_currentTowerSlotButton.Reset();
    _attackButtonScreen.Reset();
    _exitScreenButton.Reset();
}

void TowersScreen::Show(TowerSlotButton& currentTowerSlotButton, bool laser, bool sniper, bool echoSound,
                        bool rocket, bool chainsaw) {
    m_isOpen = true;
    if (m_tutorialHand) m_tutorialHand->SetActive(false);
    m_currentTowerSlotButton = &currentTowerSlotButton;
    // Pointers to the handles avoid copying them; the array lives only for this call.
    const std::pair<const Engine::Handle<TowerPlate>*, bool> offers[] = {
        {&m_laserTowerPlate, laser},   {&m_sniperTowerPlate, sniper},     {&m_echoSoundTowerPlate, echoSound},
        {&m_rocketTowerPlate, rocket}, {&m_chainsawTowerPlate, chainsaw},
    };
    for (const auto& [plate, shown] : offers)
        if (*plate) (*plate)->SetActive(shown);
    ScreenPanel::Show(m_animation, m_animationClip);
    if (_towerSelector) {
        _towerSelector->SetActive(true);
        // The marker follows the site's base visuals, not the button's own transform.
        _towerSelector->SetPosition(currentTowerSlotButton.BaseVisuals());
    }
    if (_exitScreenButton) _exitScreenButton->Show();
}

void TowersScreen::Hide() {
    // Cleared first, so IsOpen already answers false when the partners below are called.
    m_isOpen = false;
    if (_towerSelector) _towerSelector->SetActive(false);
    ScreenPanel::Hide(m_animation);
    if (_attackButtonScreen) _attackButtonScreen->Show();
    if (_exitScreenButton) _exitScreenButton->HideWhenNoScreenOpen();
}

bool TowersScreen::CanBuildInCurrentSlot(TowerType towerType) const {
    return m_currentTowerSlotButton && m_currentTowerSlotButton->CanBuildTower(towerType);
}

void TowersScreen::BuildTowerInCurrentSlot(TowerType towerType) {
    if (m_currentTowerSlotButton) m_currentTowerSlotButton->BuildTower(towerType);
    // Closes even when no site is remembered. Hide keeps the site handle, so
    // CurrentTowerSlotButton can still return it afterwards.
    Hide();
}

void TowersScreen::SetExitScreen(ExitScreenButton* exitScreenButton) { _exitScreenButton = exitScreenButton; }

}  // namespace Game
