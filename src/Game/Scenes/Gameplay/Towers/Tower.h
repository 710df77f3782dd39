#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Game/Configs/TowerConfig.h"
#include "Game/Configs/TowerType.h"

namespace Game {

// What a built tower is: its kind, configuration, fixed attack direction and level. Tracked.
class Tower : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Tower";

    TowerType Type() const { return m_type; }
    bool IsActive() const { return true; }

    const std::shared_ptr<TowerConfig>& GetTowerConfig() const { return m_towerConfig; }
    void SetTowerConfig(std::shared_ptr<TowerConfig> config) { m_towerConfig = std::move(config); }
    // Unit length on the ground plane, or zero; used by towers that do not rotate.
    const Engine::Vector3& AttackDirection() const { return m_attackDirection; }
    void SetAttackDirection(const Engine::Vector3& direction) { m_attackDirection = direction; }
    // 0-based index into the configuration's per-level lists.
    int CurrentLevel() const { return m_currentLevel; }
    // Throws std::invalid_argument for a negative level.
    void SetCurrentLevel(int level);

    void Setup(std::shared_ptr<TowerConfig> towerConfig, const Engine::Vector3& attackDirection);
    // Whether the configuration offers an upgrade from the current level.
    bool CanLevelUp() const;
    // Raises the level by one; at the last level (or without a configuration) the upgrade is
    // refused and logged, and false is returned.
    bool LevelUp();

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_type", m_type);
        v.Field("TowerConfig", m_towerConfig);
        v.Field("AttackDirection", m_attackDirection);
        v.Field("CurrentLevel", m_currentLevel);
    }

protected:
    void OnCreate() override;

private:
    TowerType m_type = TowerType::Basic;
    std::shared_ptr<TowerConfig> m_towerConfig;
    Engine::Vector3 m_attackDirection{0.0f};
    int m_currentLevel = 0;
};

}  // namespace Game
