/*
 * Links a build site to the screens that sell and describe towers, and creates or destroys the
 * tower on it. OnStart finds the screens and the level's configuration and subscribes to the
 * button; OnTap then picks a screen by whether _currentTower is set. BuildTower checks through
 * CanBuildTower, instantiates the template, hands over configuration and attack direction and
 * hides the site's visuals, which RemoveCurrentTower shows again.
 */
#include "Game/Scenes/Gameplay/Towers/TowerSlotButton.h"

#include "Engine/Log.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"
#include "Game/Scenes/Gameplay/UI/TowerInfoScreen.h"
#include "Game/Scenes/Gameplay/UI/TowersScreen.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void TowerSlotButton::OnStart() {
    _nonRotationTowersAttackDirectionXZ.y = 0.0f;
    // The screens are looked up just once, here, so they must be tracked by now. Without a shop
    // the tap is not subscribed, and the site does not respond even if a tower stands on it.
    if (auto* shop = ObjectTracker::GetAny<TowersScreen>()) {
        _towersScreen = shop;
        if (_button) m_tap = _button->onClick.Subscribe([this] { OnTap(); });
    }
    if (auto* info = ObjectTracker::GetAny<TowerInfoScreen>()) _towerInfoScreen = info;
    if (auto* attack = ObjectTracker::GetAny<AttackButtonScreen>()) _attackButtonScreen = attack;
    _gameConfig = FindLevelGameConfig();
}

void TowerSlotButton::OnDestroy() {
    // The subscribed lambda captures this, so the subscription must not outlive the component.
    m_tap.Reset();
    _towersScreen.Reset();
    _towerInfoScreen.Reset();
    _attackButtonScreen.Reset();
    _currentTower.Reset();
}

void TowerSlotButton::OnTap() {
    if (_attackButtonScreen) _attackButtonScreen->Hide();
    if (!HasTower()) {
        // The other screen is closed before the wanted one opens, so that the shop and the tower
        // information are not both shown for a tap.
        if (_towerInfoScreen && _towerInfoScreen->IsOpen()) {
            _towerInfoScreen->Hide();
            if (_attackButtonScreen) _attackButtonScreen->Hide();
        }
        if (_towersScreen)
            _towersScreen->Show(*this, _laserTower, _sniperTower, _echoSoundTower, _rocketTower, _chainsawTower);
    } else {
        if (_towersScreen && _towersScreen->IsOpen()) {
            _towersScreen->Hide();
            if (_attackButtonScreen) _attackButtonScreen->Hide();
        }
        if (_towerInfoScreen)
            _towerInfoScreen->Show(*this, _currentTower->GetTowerConfig(), _currentTower->CurrentLevel());
    }
}

// Null entries are skipped and the list order decides: with two configurations of one type, the
// later one is not used.
std::shared_ptr<TowerConfig> TowerSlotButton::FindConfig(TowerType towerType) const {
    if (!_gameConfig) return nullptr;
    for (const auto& config : _gameConfig->towersConfig)
        if (config && config->type == towerType) return config;
    return nullptr;
}

// The occupied site is tested first, then the configuration, then its template, so the log names
// the first obstacle only. Nothing is changed, so it can be called before payment.
bool TowerSlotButton::CanBuildTower(TowerType towerType) const {
    if (HasTower()) {
        Engine::Log::Warningf("[TowerSlotButton] '{}' already has a tower, build refused!", Owner()->Name());
        return false;
    }
    const auto config = FindConfig(towerType);
    if (!config) {
        Engine::Log::Errorf("[TowerSlotButton] '{}' found no configuration of tower type {}, nothing built!",
                            Owner()->Name(), static_cast<int>(towerType));
        return false;
    }
    if (!config->towerPrefab.IsSet()) {
        Engine::Log::Errorf("[TowerSlotButton] tower configuration '{}' has no template, nothing built!",
                            config->towerName);
        return false;
    }
    return true;
}

bool TowerSlotButton::BuildTower(TowerType towerType) {
    if (!CanBuildTower(towerType)) return false;
    const auto config = FindConfig(towerType);
    const Engine::Vector3 position = GetTransform().Position();
    Engine::SceneObject* object = Engine::Instantiate(config->towerPrefab, position, Engine::Quaternion(1, 0, 0, 0));
    auto* tower = object->GetComponent<Tower>();
    // The instance already exists at this point and must be destroyed, or it would stay on a site
    // that still counts as empty.
    if (!tower) {
        Engine::Log::Errorf("[TowerSlotButton] template of '{}' has no Tower, nothing built!", config->towerName);
        Engine::Destroy(object);
        return false;
    }
    _currentTower = tower;
    // TowerShooting::OnStart disables its component if no configuration is set by the time it
    // runs.
    tower->SetTowerConfig(config);
    tower->SetAttackDirection(AttackDirection());
    object->GetTransform().SetPosition(position);
    if (_visuals) _visuals->SetActive(false);
    return true;
}

void TowerSlotButton::RemoveCurrentTower() {
    if (HasTower()) Engine::Destroy(_currentTower->Owner());
    // Cleared at once, so HasTower() is false and the site can be built on again as soon as this
    // returns.
    _currentTower.Reset();
    if (_visuals) _visuals->SetActive(true);
}

void TowerSlotButton::UpgradeCurrentTower() {
    // Tower::LevelUp refuses and logs at the last level, and its result is not passed on; an empty
    // site is ignored silently.
    if (HasTower()) _currentTower->LevelUp();
}

const Engine::Transform& TowerSlotButton::BaseVisuals() const {
    return TowerSlotBaseVisuals ? TowerSlotBaseVisuals->GetTransform() : GetTransform();
}

// Drops the height and scales to unit length: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A
// vector too short to divide by gives zero.
Engine::Vector3 TowerSlotButton::AttackDirection() const {
    const Engine::Vector3 ground(_nonRotationTowersAttackDirectionXZ.x, 0.0f, _nonRotationTowersAttackDirectionXZ.z);
    const float length = glm::length(ground);
    return length < kMinDirectionLength ? Engine::Vector3(0.0f) : ground / length;
}

}  // namespace Game
