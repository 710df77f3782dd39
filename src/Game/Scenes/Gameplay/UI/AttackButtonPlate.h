/*
 * Declares the component behind one attack plate. The fields passed to VisitFields are its
 * settings and scene references; the rest is runtime state that starts from the defaults below and
 * is filled by OnStart and the button handlers. The level and the cooldown end are the state that
 * matters: texts, price and button state are worked out from them, the configuration and the
 * money.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/AttackButtonType.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"

namespace Game {

class AttackButtonsController;
class Currency;

// One special attack in the attack panel: its level, upgrade price, damage and push-back, the
// upgrade and attack buttons and the cooldown countdown.
class AttackButtonPlate : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AttackButtonPlate";
    static constexpr float kInfoPlateSeconds = 3.0f;

    // Counts from 0, one less than the number on the plate.
    int CurrentLevel() const { return _currentTowerLevel; }
    // Whole seconds left, rounded up, as of the countdown's last step; it stands still while the
    // plate is disabled.
    int CurrentSeconds() const { return _currentSeconds; }
    int Price() const;
    // Also true when there is no configuration, which keeps upgrades closed.
    bool IsLastLevel() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("_type", _type);
        v.Field("_attackButtonScreen", _attackButtonScreen);
        v.Field("_iconImage", _iconImage);
        v.Field("_infoButton", _infoButton);
        v.Field("_attackButton", _attackButton);
        v.Field("_upgradeButton", _upgradeButton);
        v.Field("_upgradeButtonText", _upgradeButtonText);
        v.Field("_levelText", _levelText);
        v.Field("_dmgText", _dmgText);
        v.Field("_pwrText", _pwrText);
        v.Field("_cooldownText", _cooldownText);
        v.Field("_maxLevelVisuals", _maxLevelVisuals);
        v.Field("_infoPlate", _infoPlate);
        v.Field("_cooldownVisuals", _cooldownVisuals);
        v.Field("_cooldownImage", _cooldownImage);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Upgrade();
    void Attack();
    void ShowInfoPlate();
    void SetupVisuals();
    void UpdateButtonState();
    Engine::Routine Countdown();
    Engine::Routine HideInfoPlateAfterDelay();
    // Does nothing for an empty handle, so the optional visuals may be left unset.
    static void SetVisible(const Engine::Handle<Engine::SceneObject>& object, bool visible);

    // Picks the configuration in OnStart and tells the controller which attack to upgrade or
    // start.
    AttackButtonType _type = AttackButtonType::Boulder;
    Engine::Handle<AttackButtonScreen> _attackButtonScreen;
    Engine::Handle<Engine::UI::Image> _iconImage;
    Engine::Handle<Engine::UI::Button> _infoButton;
    Engine::Handle<Engine::UI::Button> _attackButton;
    Engine::Handle<Engine::UI::Button> _upgradeButton;
    Engine::Handle<Engine::UI::Text> _upgradeButtonText;
    Engine::Handle<Engine::UI::Text> _levelText;
    Engine::Handle<Engine::UI::Text> _dmgText;
    Engine::Handle<Engine::UI::Text> _pwrText;
    Engine::Handle<Engine::UI::Text> _cooldownText;
    Engine::Handle<Engine::SceneObject> _maxLevelVisuals;
    Engine::Handle<Engine::SceneObject> _infoPlate;
    Engine::Handle<Engine::SceneObject> _cooldownVisuals;
    Engine::Handle<Engine::UI::Image> _cooldownImage;

    // Null until OnStart finds a match, and for good if the level has none; the methods that use
    // it check first.
    std::shared_ptr<AttackButtonConfig> _attackButtonConfig;
    Engine::Handle<AttackButtonsController> _attackButtonsController;
    Engine::Handle<Currency> _currency;
    // Kept so that a repeated tap or OnDisable can stop the routine under way; each routine
    // empties its own handle when it finishes.
    Engine::RoutineHandle _hideInfoPlateCoroutine;
    Engine::RoutineHandle _hideCooldownCoroutine;
    int32_t _currentTowerLevel = 0;
    int32_t _currentSeconds = 0;
    double m_cooldownEnd = 0.0;  // scaled time at which the countdown ends
    // Set in OnStart and never cleared; it lets OnEnable resume a countdown only after the first
    // start.
    bool m_started = false;
    // Lives until OnDestroy, unlike the three click subscriptions below, which OnDisable drops and
    // OnEnable makes again.
    Engine::EventSubscription m_currencyChanged;
    Engine::EventSubscription m_upgrade;
    Engine::EventSubscription m_attack;
    Engine::EventSubscription m_info;
};

}  // namespace Game
