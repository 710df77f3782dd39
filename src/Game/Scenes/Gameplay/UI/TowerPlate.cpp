/*
 * Runs one shop offer from lookup to purchase. OnStart finds the config of the plate's kind, fills
 * in the texts and sets the first price; after that, currency changes refresh only the buy button,
 * and a purchase recalculates the price. Buying goes through the towers screen, which knows the
 * chosen site, while this class handles the payment. The info plate is separate and hides itself
 * through a routine.
 */
#include "Game/Scenes/Gameplay/UI/TowerPlate.h"

#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void TowerPlate::OnCreate() { SetInfoPlateVisible(false); }

void TowerPlate::OnEnable() {
    if (_buyButton) m_buy = _buyButton->onClick.Subscribe([this] { Buy(); });
    if (_infoButton) m_info = _infoButton->onClick.Subscribe([this] { ShowInfoPlate(); });
}

void TowerPlate::OnDisable() {
    m_buy.Reset();
    m_info.Reset();
    // The pending hide is stopped and the plate hidden at once, so a plate disabled while its info
    // is showing comes back with it closed.
    if (_hideInfoPlateCoroutine.IsRunning()) StopRoutine(_hideInfoPlateCoroutine);
    _hideInfoPlateCoroutine = {};
    SetInfoPlateVisible(false);
}

void TowerPlate::OnStart() {
    if (auto* currency = ObjectTracker::GetAny<Currency>()) {
        _currency = currency;
        // Held until OnDestroy, unlike the click subscriptions, so the button state still follows
        // the money while the plate is disabled.
        m_currencyChanged = currency->CurrencyChanged.Subscribe([this] { UpdateBuyButtonState(); });
    }
    const auto gameConfig = FindLevelGameConfig();
    if (!gameConfig) return;
    for (const auto& config : gameConfig->towersConfig) {
        // The first config of the matching kind wins; later duplicates are ignored.
        if (config && config->type == _towerType) {
            _towerConfig = config;
            break;
        }
    }
    if (!_towerConfig) return;
    if (_towerNameText) _towerNameText->SetText(_towerConfig->towerName);
    if (_towerIconImage) _towerIconImage->SetSprite(_towerConfig->icon);
    // The shop shows the values of level index 0, the level a new tower is offered at.
    if (_dmgText) _dmgText->SetText("DMG " + ScreenPanel::DecimalText(_towerConfig->DamageAt(0)));
    if (_pwrText) _pwrText->SetText("PWR " + ScreenPanel::DecimalText(_towerConfig->PushBackAt(0)));
    UpdatePrice();
}

void TowerPlate::OnDestroy() {
    m_currencyChanged.Reset();
    _currency.Reset();
    _towersScreen.Reset();
}

void TowerPlate::SetActive(bool active) { Owner()->SetActive(active); }

void TowerPlate::UpdatePrice() {
    if (!_towerConfig) return;
    // The price depends on how many tracked towers of this kind exist: with two of this kind and
    // one of another, standing is 2 and the price is GetTowerPrice(2).
    int standing = 0;
    for (Tower* tower : ObjectTracker::Get<Tower>()) {
        const auto& config = tower->GetTowerConfig();
        if (config && config->type == _towerType) ++standing;
    }
    _towerPrice = _towerConfig->GetTowerPrice(standing);
    if (_butButtonText) _butButtonText->SetText(ScreenPanel::MoneyText(_towerPrice));
    UpdateBuyButtonState();
}

void TowerPlate::UpdateBuyButtonState() {
    if (_buyButton && _currency) _buyButton->interactable = _currency->HasEnough(_towerPrice);
}

void TowerPlate::Buy() {
    if (!_currency || !_towersScreen) return;
    // Nothing is paid for a tower the site can't take.
    if (!_towersScreen->CanBuildInCurrentSlot(_towerType)) return;
    if (!_currency->TryToSpend(_towerPrice)) return;
    _towersScreen->BuildTowerInCurrentSlot(_towerType);
    // Has to come after the build, because the price is derived from the towers standing.
    UpdatePrice();
}

void TowerPlate::ShowInfoPlate() {
    SetInfoPlateVisible(true);
    // A repeated press restarts the countdown: pressed again after 2 seconds, the plate hides at 5
    // seconds and not at 3.
    if (_hideInfoPlateCoroutine.IsRunning()) StopRoutine(_hideInfoPlateCoroutine);
    _hideInfoPlateCoroutine = StartRoutine(HideInfoPlateAfterDelay());
}

Engine::Routine TowerPlate::HideInfoPlateAfterDelay() {
    co_await Engine::Wait::Seconds(kInfoPlateSeconds);
    SetInfoPlateVisible(false);
    _hideInfoPlateCoroutine = {};
}

void TowerPlate::SetInfoPlateVisible(bool visible) {
    if (_infoPlate) _infoPlate->SetActive(visible);
}

}  // namespace Game
