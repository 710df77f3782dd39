#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Selectable.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Configs/TowerType.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"

namespace Game {

class AttackButtonScreen;
class TowerInfoScreen;
class TowersScreen;

// A build site beside the path on which at most one tower stands. A tap opens the tower shop
// for an empty site and the tower's information screen for a built one.
class TowerSlotButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerSlotButton";
    static constexpr float kMinDirectionLength = 1e-5f;

    // Whether BuildTower(towerType) would build; the reason is logged when not.
    bool CanBuildTower(TowerType towerType) const;
    // Creates the tower of that kind from the level's configuration; refused (and logged) when a
    // tower already stands here or the kind has no configuration. The price is paid by the caller.
    bool BuildTower(TowerType towerType);
    // Destroys the tower; nothing is refunded.
    void RemoveCurrentTower();
    // One level up, without payment or bound.
    void UpgradeCurrentTower();

    bool HasTower() const { return static_cast<bool>(_currentTower); }
    Tower* CurrentTower() const { return HasTower() ? _currentTower.Get() : nullptr; }
    // The plate's visuals, where the selector stands; the site itself when unset.
    const Engine::Transform& BaseVisuals() const;
    // The ground direction given to non-rotating towers: unit length, or zero.
    Engine::Vector3 AttackDirection() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("TowerSlotBaseVisuals", TowerSlotBaseVisuals);
        v.Field("_button", _button);
        v.Field("_visuals", _visuals);
        v.Field("_nonRotationTowersAttackDirectionXZ", _nonRotationTowersAttackDirectionXZ);
        v.Field("_laserTower", _laserTower);
        v.Field("_sniperTower", _sniperTower);
        v.Field("_echoSoundTower", _echoSoundTower);
        v.Field("_rocketTower", _rocketTower);
        v.Field("_chainsawTower", _chainsawTower);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTap();
    // The first configuration of that kind in the level's configuration, or null.
    std::shared_ptr<TowerConfig> FindConfig(TowerType towerType) const;

    Engine::Handle<Engine::SceneObject> TowerSlotBaseVisuals;
    Engine::Handle<Engine::UI::Button> _button;
    Engine::Handle<Engine::SceneObject> _visuals;
    Engine::Vector3 _nonRotationTowersAttackDirectionXZ{0.0f};
    bool _laserTower = true;
    bool _sniperTower = true;
    bool _echoSoundTower = true;
    bool _rocketTower = true;
    bool _chainsawTower = true;

    Engine::Handle<TowersScreen> _towersScreen;
    Engine::Handle<TowerInfoScreen> _towerInfoScreen;
    Engine::Handle<AttackButtonScreen> _attackButtonScreen;
    std::shared_ptr<GameConfig> _gameConfig;
    Engine::Handle<Tower> _currentTower;
    Engine::EventSubscription m_tap;
};

}  // namespace Game
