#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Asset.h"
#include "Game/Configs/AttackButtonType.h"

namespace Game {

// Balance of one special attack; the base of the three attack assets.
class AttackButtonConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.AttackButtonConfig";

    AttackButtonType type = AttackButtonType::Boulder;
    std::string name;
    int baseUpgradeCost = 0;
    float upgradeCostLevelIncremental = 0.0f;
    int secondsCooldown = 0;
    float attackDelay = 0.0f;
    float bulletSpeed = 10.0f;
    std::vector<float> damagePerLevel;
    std::vector<float> pushBackPerLevel;
    std::vector<float> sizePerLevel;

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("type", type);
        v.Field("name", name);
        v.Field("baseUpgradeCost", baseUpgradeCost);
        v.Field("upgradeCostLevelIncremental", upgradeCostLevelIncremental);
        v.Field("secondsCooldown", secondsCooldown);
        v.Field("attackDelay", attackDelay);
        v.Field("bulletSpeed", bulletSpeed);
        v.Field("damagePerLevel", damagePerLevel);
        v.Field("pushBackPerLevel", pushBackPerLevel);
        v.Field("sizePerLevel", sizePerLevel);
    }
};

class BoulderAttackButtonConfig : public AttackButtonConfig {
public:
    static constexpr std::string_view kTypeName = "Game.BoulderAttackButtonConfig";

    std::vector<float> lifeTimeInSecondsPerLevel;
    float bulletMinSpeed = 3.0f;

    template <class V>
    void VisitFields(V& v) {
        AttackButtonConfig::VisitFields(v);
        v.Field("lifeTimeInSecondsPerLevel", lifeTimeInSecondsPerLevel);
        v.Field("bulletMinSpeed", bulletMinSpeed);
    }
};

class LaserAttackButtonConfig : public AttackButtonConfig {
public:
    static constexpr std::string_view kTypeName = "Game.LaserAttackButtonConfig";

    std::vector<float> laserLenghtPerLevel;

    template <class V>
    void VisitFields(V& v) {
        AttackButtonConfig::VisitFields(v);
        v.Field("laserLenghtPerLevel", laserLenghtPerLevel);
    }
};

class RocketsAttackButtonConfig : public AttackButtonConfig {
public:
    static constexpr std::string_view kTypeName = "Game.RocketsAttackButtonConfig";

    std::vector<int> rocketsAmountPerLevel;
    float delayBetweenRockets = 0.0f;
    float explosionDuration = 0.0f;
    float expansionDuration = 0.0f;
    float expansionSpeed = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        AttackButtonConfig::VisitFields(v);
        v.Field("rocketsAmountPerLevel", rocketsAmountPerLevel);
        v.Field("delayBetweenRockets", delayBetweenRockets);
        v.Field("explosionDuration", explosionDuration);
        v.Field("expansionDuration", expansionDuration);
        v.Field("expansionSpeed", expansionSpeed);
    }
};

}  // namespace Game
