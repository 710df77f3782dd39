#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/Asset.h"
#include "Game/Configs/AttackButtonType.h"

namespace Game {

// Balance of one special attack; the base of the three attack assets. The attack's levels run
// from 0 to LastLevel(); every per-level list has an entry for each of them.
class AttackButtonConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.AttackButtonConfig";

    AttackButtonType type = AttackButtonType::Boulder;
    std::shared_ptr<Engine::Sprite> icon;  // attack button icon
    std::string name;
    int baseUpgradeCost = 0;
    float upgradeCostLevelIncremental = 0.0f;
    int secondsCooldown = 0;
    float attackDelay = 0.0f;
    float bulletSpeed = 10.0f;
    std::vector<float> damagePerLevel;
    std::vector<float> pushBackPerLevel;
    std::vector<float> sizePerLevel;

    // The highest level: one less than the shortest of the damage, push-back and size lists
    // (-1 when one of them is empty).
    int LastLevel() const;
    bool IsLastLevel(int level) const { return level >= LastLevel(); }
    // baseUpgradeCost + the truncated upgradeCostLevelIncremental x level.
    int UpgradePrice(int level) const;
    // Entry `level` of a list; a level outside the list is logged and read as its nearest entry
    // (0 for an empty list).
    float DamageAt(int level) const;
    float PushBackAt(int level) const;
    float SizeAt(int level) const;

    // Throws Engine::JsonError naming the field when a list of the attack's own is shorter than
    // the levels the attack reaches. Run after the asset is read.
    // Also refuses a negative cooldown or attack delay.
    virtual void CheckData() const;

    virtual ~AttackButtonConfig() = default;

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("type", type);
        v.Field("icon", icon);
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

protected:
    // Throws when `list` has fewer entries than the levels 0..LastLevel().
    void CheckCoversLevels(std::string_view field, size_t count) const;
    // Throws when the value is below zero.
    static void CheckNotNegative(std::string_view field, double value);
};

class BoulderAttackButtonConfig : public AttackButtonConfig {
public:
    static constexpr std::string_view kTypeName = "Game.BoulderAttackButtonConfig";

    std::vector<float> lifeTimeInSecondsPerLevel;
    float bulletMinSpeed = 3.0f;

    float LifeTimeAt(int level) const;
    void CheckData() const override {
        AttackButtonConfig::CheckData();
        CheckCoversLevels("lifeTimeInSecondsPerLevel", lifeTimeInSecondsPerLevel.size());
    }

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

    float LaserLengthAt(int level) const;
    void CheckData() const override {
        AttackButtonConfig::CheckData();
        CheckCoversLevels("laserLenghtPerLevel", laserLenghtPerLevel.size());
    }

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

    // At least 1: a smaller entry is logged and read as 1.
    int RocketsAmountAt(int level) const;
    // Also refuses a negative rocket count or delay between rockets.
    void CheckData() const override;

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
