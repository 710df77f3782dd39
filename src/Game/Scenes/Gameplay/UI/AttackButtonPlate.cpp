/*
 * Runs one attack plate: it sells levels for money, starts the attack and counts down the
 * cooldown. OnStart must find the configuration for the plate's type first; without it the plate
 * can neither buy nor attack. Clicks are heard between OnEnable and OnDisable, while money changes
 * are heard from OnStart to OnDestroy, so the upgrade button is up to date when the panel returns.
 * The cooldown is kept as an end time on the scaled clock, from which a stopped countdown can pick
 * up again.
 */
#include "Game/Scenes/Gameplay/UI/AttackButtonPlate.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

namespace {
// Scaled-time slack when the countdown rounds the time left up to whole seconds.
constexpr double kSecondSlack = 1e-3;
}  // namespace

void AttackButtonPlate::SetVisible(const Engine::Handle<Engine::SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void AttackButtonPlate::OnCreate() {
    SetVisible(_infoPlate, false);
    SetVisible(_cooldownVisuals, false);
    SetVisible(_maxLevelVisuals, false);
}

void AttackButtonPlate::OnEnable() {
    if (_upgradeButton) m_upgrade = _upgradeButton->onClick.Subscribe([this] { Upgrade(); });
    if (_infoButton) m_info = _infoButton->onClick.Subscribe([this] { ShowInfoPlate(); });
    if (_attackButton) m_attack = _attackButton->onClick.Subscribe([this] { Attack(); });
    // A countdown under way when the panel was hidden goes on with the time it has left.
    if (m_started && m_cooldownEnd > Engine::Time::ScaledTime()) {
        SetVisible(_cooldownVisuals, true);
        _hideCooldownCoroutine = StartRoutine(Countdown());
    }
}

void AttackButtonPlate::OnStart() {
    m_started = true;
    if (auto* currency = ObjectTracker::GetAny<Currency>()) {
        _currency = currency;
        m_currencyChanged = currency->CurrencyChanged.Subscribe([this] { UpdateButtonState(); });
    }
    _attackButtonsController = ObjectTracker::GetAny<AttackButtonsController>();
    if (const auto gameConfig = FindLevelGameConfig()) {
        // The first entry whose type matches is taken and null entries are skipped, so a second
        // entry of the same type has no effect.
        for (const auto& config : gameConfig->attackButtonConfig) {
            if (config && config->type == _type) {
                _attackButtonConfig = config;
                break;
            }
        }
    }
    if (!_attackButtonConfig) {
        Engine::Log::Errorf("[AttackButtonPlate] No configuration of attack {} in the level, the plate is off!",
                            static_cast<int>(_type));
        // The info button is turned off too because ShowInfoPlate, unlike Upgrade and Attack,
        // doesn't check for a configuration.
        for (const auto* button : {&_upgradeButton, &_attackButton, &_infoButton})
            if (*button) (*button)->interactable = false;
        return;
    }
    SetupVisuals();
}

// Stops the countdown routine but leaves m_cooldownEnd alone, so the cooldown keeps running out
// while the plate is hidden.
void AttackButtonPlate::OnDisable() {
    m_upgrade.Reset();
    m_info.Reset();
    m_attack.Reset();
    for (auto* routine : {&_hideInfoPlateCoroutine, &_hideCooldownCoroutine}) {
        if (routine->IsRunning()) StopRoutine(*routine);
        *routine = {};
    }
    SetVisible(_infoPlate, false);
    SetVisible(_cooldownVisuals, false);
}

void AttackButtonPlate::OnDestroy() {
    m_currencyChanged.Reset();
    _currency.Reset();
    _attackButtonsController.Reset();
    _attackButtonScreen.Reset();
}

int AttackButtonPlate::Price() const {
    return _attackButtonConfig ? _attackButtonConfig->UpgradePrice(_currentTowerLevel) : 0;
}

bool AttackButtonPlate::IsLastLevel() const {
    return !_attackButtonConfig || _attackButtonConfig->IsLastLevel(_currentTowerLevel);
}

void AttackButtonPlate::SetupVisuals() {
    if (!_attackButtonConfig) return;
    const AttackButtonConfig& config = *_attackButtonConfig;
    if (_iconImage) _iconImage->SetSprite(config.icon);
    // Levels count from 0 in the code and from 1 on screen, so level 0 shows "1".
    if (_levelText) _levelText->SetText(std::to_string(_currentTowerLevel + 1));
    if (_upgradeButtonText) _upgradeButtonText->SetText(ScreenPanel::MoneyText(Price()));
    if (_dmgText) _dmgText->SetText("DMG " + ScreenPanel::DecimalText(config.DamageAt(_currentTowerLevel)));
    if (_pwrText) _pwrText->SetText("PWR " + ScreenPanel::DecimalText(config.PushBackAt(_currentTowerLevel)));
    UpdateButtonState();
}

void AttackButtonPlate::UpdateButtonState() {
    if (!_upgradeButton || !_attackButtonConfig) return;
    _upgradeButton->interactable = _currency && _currency->HasEnough(Price()) && !IsLastLevel();
}

void AttackButtonPlate::Upgrade() {
    if (!_attackButtonConfig || IsLastLevel() || !_currency) return;
    // TryToSpend both checks and pays, so the level rises only once the money is gone. The price
    // belongs to the level being left: at level 0 this pays UpgradePrice(0), and SetupVisuals
    // below then shows UpgradePrice(1).
    if (!_currency->TryToSpend(Price())) return;
    ++_currentTowerLevel;
    if (IsLastLevel()) SetVisible(_maxLevelVisuals, true);
    if (_attackButtonsController) _attackButtonsController->UpgradeAttackButtonLevel(_type);
    SetupVisuals();
}

void AttackButtonPlate::Attack() {
    if (!_attackButtonConfig) return;
    _currentSeconds = _attackButtonConfig->secondsCooldown;
    // Must be set before the routine starts, since Countdown takes the time left from here and not
    // from _currentSeconds.
    m_cooldownEnd = Engine::Time::ScaledTime() + _currentSeconds;
    SetVisible(_cooldownVisuals, true);
    if (_hideCooldownCoroutine.IsRunning()) StopRoutine(_hideCooldownCoroutine);
    _hideCooldownCoroutine = StartRoutine(Countdown());
    if (_attackButtonsController) _attackButtonsController->StartAttack(_type, _attackButtonConfig);
}

Engine::Routine AttackButtonPlate::Countdown() {
    const int cooldown = _attackButtonConfig ? _attackButtonConfig->secondsCooldown : 0;
    while (true) {
        const double left = m_cooldownEnd - Engine::Time::ScaledTime();
        // Rounds up, so the last second still reads "1s". With a cooldown of 5 and 3.4 s left this
        // gives 4: the text is "4s", the fill 4/5 = 0.8, and the wait below 3.4 - 3 = 0.4 s.
        // Should the routine then wake with 3.0004 s left, the slack makes it 3 and not 4 again.
        _currentSeconds = static_cast<int32_t>(std::ceil(left - kSecondSlack));
        if (_currentSeconds <= 0) break;
        if (_cooldownText) _cooldownText->SetText(fmt::format("{}s", _currentSeconds));
        if (_cooldownImage && cooldown > 0)
            _cooldownImage->SetFillAmount(static_cast<float>(_currentSeconds) / static_cast<float>(cooldown));
        // To the next whole second of the time left (a full second, unless resumed mid-way).
        co_await Engine::Wait::Seconds(left - (_currentSeconds - 1));
    }
    _currentSeconds = 0;
    SetVisible(_cooldownVisuals, false);
    // The routine ends by itself here, so it clears its own handle.
    _hideCooldownCoroutine = {};
}

void AttackButtonPlate::ShowInfoPlate() {
    SetVisible(_infoPlate, true);
    // A second tap starts the delay afresh; otherwise the earlier routine would hide the plate too
    // soon.
    if (_hideInfoPlateCoroutine.IsRunning()) StopRoutine(_hideInfoPlateCoroutine);
    _hideInfoPlateCoroutine = StartRoutine(HideInfoPlateAfterDelay());
}

Engine::Routine AttackButtonPlate::HideInfoPlateAfterDelay() {
    co_await Engine::Wait::Seconds(kInfoPlateSeconds);
    SetVisible(_infoPlate, false);
    _hideInfoPlateCoroutine = {};
}

}  // namespace Game
