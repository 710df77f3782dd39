/*
 * Shows the stats of one placed tower and lets the player upgrade or remove it. Show receives the
 * slot, config and level, and SetupVisuals turns them into texts and a price. That price then
 * decides whether the upgrade button works, both after a redraw and when the currency changes.
 * Opening and closing also switch the slot selector, the attack panel and the exit button.
 */
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"

#include <fmt/format.h>

#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/ExitScreenButton.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Game/Scenes/Gameplay/UI/TowerSlotSelector.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

namespace {

void SetText(const Engine::Handle<Engine::UI::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void TowerInfoScreen::OnCreate() { ObjectTrackerExtensions::Track<TowerInfoScreen>(this); }

// Button subscriptions live from enable to disable, while the currency one lives from start to
// destroy.
void TowerInfoScreen::OnEnable() {
    if (m_closeButton) m_close = m_closeButton->onClick.Subscribe([this] { Hide(); });
    if (m_upgradeButton) m_upgrade = m_upgradeButton->onClick.Subscribe([this] { UpgradeCurrentTower(); });
    if (m_removeButton) m_remove = m_removeButton->onClick.Subscribe([this] { RemoveCurrentTower(); });
}

void TowerInfoScreen::OnDisable() {
    m_close.Reset();
    m_upgrade.Reset();
    m_remove.Reset();
}

void TowerInfoScreen::OnStart() { FindPartners(); }

// Partners are looked up once. One that is not found leaves its handle empty, and the code using
// it checks for that.
void TowerInfoScreen::FindPartners() {
    if (auto* currency = ObjectTracker::GetAny<Currency>()) {
        _currency = currency;
        m_currencyChanged = currency->CurrencyChanged.Subscribe([this] { UpdateBuyButtonState(); });
    }
    if (auto* selector = ObjectTracker::GetAny<TowerSlotSelector>()) _towerSelector = selector;
    if (auto* attack = ObjectTracker::GetAny<AttackButtonScreen>()) _attackButtonScreen = attack;
}

void TowerInfoScreen::OnDestroy() {
    m_currencyChanged.Reset();
    _currency.Reset();
    _towerSelector.Reset();
    m_currentTowerSlotButton.Reset();
    _attackButtonScreen.Reset();
    _exitScreenButton.Reset();
}

void TowerInfoScreen::Show(TowerSlotButton& currentTowerSlotButton, std::shared_ptr<TowerConfig> towerConfig,
                           int currentLevel) {
    m_isOpen = true;
    m_currentTowerSlotButton = &currentTowerSlotButton;
    _towerConfig = std::move(towerConfig);
    _currentLevel = currentLevel;
    // Filled in before the panel appears, so the previous tower's values are not shown.
    SetupVisuals();
    ScreenPanel::Show(m_animation, m_animationClip);
    if (_towerSelector) {
        _towerSelector->SetActive(true);
        _towerSelector->SetPosition(currentTowerSlotButton.BaseVisuals());
    }
    if (_exitScreenButton) _exitScreenButton->Show();
}

void TowerInfoScreen::Hide() {
    // Cleared first, so anything called below that asks for this state already sees the screen as
    // closed.
    m_isOpen = false;
    ScreenPanel::Hide(m_animation);
    if (_attackButtonScreen) _attackButtonScreen->Show();
    if (_towerSelector) _towerSelector->SetActive(false);
    if (_exitScreenButton) _exitScreenButton->HideWhenNoScreenOpen();
}

void TowerInfoScreen::SetupVisuals() {
    // -1 means no upgrade is available. Setting it first makes a missing config end up as "Max
    // Level" with the button disabled.
    _currentUpgradePrice = -1;
    if (_towerConfig) {
        const TowerConfig& config = *_towerConfig;
        SetText(m_nameText, config.towerName);
        if (m_iconImage) m_iconImage->SetSprite(config.icon);
        SetText(m_damageText, ScreenPanel::DecimalText(config.DamageAt(_currentLevel)));
        SetText(m_pushText, ScreenPanel::DecimalText(config.PushBackAt(_currentLevel)));
        SetText(m_speedText, ScreenPanel::DecimalText(config.ShootingIntervalAt(_currentLevel)));
        SetText(m_rangeText, ScreenPanel::DecimalText(config.detectionRadius));
        _currentUpgradePrice = config.UpgradePriceAt(_currentLevel);
    }
    SetText(m_upgradeButtonText,
            _currentUpgradePrice == -1 ? std::string("Max Level") : fmt::format("Upgrade {}$", _currentUpgradePrice));
    if (m_upgradeButton) m_upgradeButton->interactable = _currentUpgradePrice != -1;
    UpdateBuyButtonState();
}

// Run after each redraw and on every currency change. The button needs a real price, a tracked
// currency and enough money: at a price of 50 it stays off until HasEnough(50) is true.
void TowerInfoScreen::UpdateBuyButtonState() {
    if (!m_upgradeButton) return;
    m_upgradeButton->interactable = _currentUpgradePrice != -1 && _currency && _currency->HasEnough(_currentUpgradePrice);
}

void TowerInfoScreen::UpgradeCurrentTower() {
    if (_currentUpgradePrice < 0 || !_currency) return;
    Tower* tower = m_currentTowerSlotButton ? m_currentTowerSlotButton->CurrentTower() : nullptr;
    // Checked before spending, so no money is taken for a tower that cannot go up a level.
    if (!tower || !tower->CanLevelUp()) return;
    // The balance is tested again at the moment of payment; on failure neither the tower nor the
    // shown level changes.
    if (!_currency->TryToSpend(_currentUpgradePrice)) return;
    tower->LevelUp();
    // This screen keeps its own copy of the level, which has to move with the tower's. Going from
    // 1 to 2 makes the redraw below read the stats and price for level 2.
    ++_currentLevel;
    SetupVisuals();
}

// Closes the screen even when no slot is set.
void TowerInfoScreen::RemoveCurrentTower() {
    if (m_currentTowerSlotButton) m_currentTowerSlotButton->RemoveCurrentTower();
    Hide();
}

// The exit button is handed in here and not searched for in FindPartners; until then Show and Hide
// skip it.
void TowerInfoScreen::SetExitScreen(ExitScreenButton* exitScreenButton) { _exitScreenButton = exitScreenButton; }

}  // namespace Game
