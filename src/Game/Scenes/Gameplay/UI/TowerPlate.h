/*
 * Declares a shop offer that is set up by its tower kind alone: the name, icon, values and price
 * come from the level config with that kind. The visited fields are the kind, the towers screen
 * and the widgets, and the rest is filled in while running. Clicks and currency changes arrive
 * through the three subscriptions, so nothing has to call the plate except to show or hide it.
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
#include "Game/Configs/TowerConfig.h"
#include "Game/Configs/TowerType.h"

namespace Game {

class Currency;
class TowersScreen;

// One offer of the tower shop: the kind's name, values and price, a buy button and an info plate.
class TowerPlate : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerPlate";
    static constexpr float kInfoPlateSeconds = 3.0f;

    // Switches the whole owning object, not just the info plate.
    void SetActive(bool active);
    int TowerPrice() const { return _towerPrice; }
    TowerType Type() const { return _towerType; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_towerType", _towerType);
        v.Field("_towersScreen", _towersScreen);
        v.Field("_towerNameText", _towerNameText);
        v.Field("_infoButton", _infoButton);
        v.Field("_buyButton", _buyButton);
        v.Field("_butButtonText", _butButtonText);
        v.Field("_infoPlate", _infoPlate);
        v.Field("_towerIconImage", _towerIconImage);
        v.Field("_dmgText", _dmgText);
        v.Field("_pwrText", _pwrText);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Buy();
    void ShowInfoPlate();
    Engine::Routine HideInfoPlateAfterDelay();
    void UpdatePrice();
    void UpdateBuyButtonState();
    void SetInfoPlateVisible(bool visible);

    // The key for the config lookup and for counting standing towers; it must be set before
    // OnStart, which does the lookup once.
    TowerType _towerType = TowerType::Basic;
    Engine::Handle<TowersScreen> _towersScreen;
    Engine::Handle<Engine::UI::Text> _towerNameText;
    Engine::Handle<Engine::UI::Button> _infoButton;
    Engine::Handle<Engine::UI::Button> _buyButton;
    Engine::Handle<Engine::UI::Text> _butButtonText;
    Engine::Handle<Engine::SceneObject> _infoPlate;
    Engine::Handle<Engine::UI::Image> _towerIconImage;
    Engine::Handle<Engine::UI::Text> _dmgText;
    Engine::Handle<Engine::UI::Text> _pwrText;

    Engine::Handle<Currency> _currency;
    // Stays 0 until UpdatePrice has run with a config found.
    int _towerPrice = 0;
    // Remembers the running countdown so that a new press or a disable can stop it; the routine
    // clears it when it finishes.
    Engine::RoutineHandle _hideInfoPlateCoroutine;
    // Null when the level has no config of this kind; UpdatePrice then returns without touching
    // the price or its text.
    std::shared_ptr<TowerConfig> _towerConfig;
    Engine::EventSubscription m_currencyChanged;
    Engine::EventSubscription m_buy;
    Engine::EventSubscription m_info;
};

}  // namespace Game
