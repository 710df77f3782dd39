#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Asset.h"
#include "Game/Configs/TowerType.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Game {

// Balance of one tower kind; all values come from the asset.
class TowerConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.TowerConfig";

    TowerType type = TowerType::Basic;
    std::shared_ptr<Engine::Sprite> icon;  // shop, information screen and card icon
    Engine::TemplateRef towerPrefab;  // root carries the Tower
    std::string towerName;
    int towerPrice = 0;
    int towerIncrementCost = 0;
    bool rotate = false;
    std::vector<float> damage;
    std::vector<float> pushBack;
    float detectionRadius = 0.0f;
    float targetYPos = 0.0f;
    std::vector<float> shootingInterval;
    std::vector<int> upgradePrice;
    float bulletSpeed = 0.0f;
    float expansionTime = 0.0f;
    float expansionSpeed = 0.0f;
    float explosionDamage = 0.0f;
    float explosionPushBack = 0.0f;

    // Price of the next tower of this kind with `towerCount` already standing (saturates at the int range).
    int GetTowerPrice(int towerCount) const;
    bool IsLaser() const { return type == TowerType::Laser; }
    bool IsNotLaser() const { return !IsLaser(); }
    // Entry `level` of a per-level list; a level outside the list is logged and read as its
    // nearest entry (0 for an empty list).
    float DamageAt(int level) const;
    float PushBackAt(int level) const;
    float ShootingIntervalAt(int level) const;
    // Price of the upgrade from `level`; -1 when there is none (a negative entry or past the end).
    int UpgradePriceAt(int level) const;
    bool CanUpgradeFrom(int level) const { return UpgradePriceAt(level) >= 0; }

    bool HasExpansion() const {
        return type == TowerType::Laser || type == TowerType::EchoSound || type == TowerType::Rocket;
    }

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("type", type);
        v.Field("icon", icon);
        v.Field("towerPrefab", towerPrefab);
        v.Field("towerName", towerName);
        v.Field("towerPrice", towerPrice);
        v.Field("towerIncrementCost", towerIncrementCost);
        v.Field("rotate", rotate);
        v.Field("damage", damage);
        v.Field("pushBack", pushBack);
        v.Field("detectionRadius", detectionRadius);
        v.Field("targetYPos", targetYPos);
        v.Field("shootingInterval", shootingInterval);
        v.Field("upgradePrice", upgradePrice);
        v.Field("bulletSpeed", bulletSpeed);
        v.Field("expansionTime", expansionTime);
        v.Field("expansionSpeed", expansionSpeed);
        v.Field("explosionDamage", explosionDamage);
        v.Field("explosionPushBack", explosionPushBack);
    }

    void CheckFields(Engine::FieldCheck& check) const;
};

}  // namespace Game
