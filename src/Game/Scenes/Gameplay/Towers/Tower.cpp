/*
 * Holds a tower's level and configuration, and tracks the component from creation so that
 * ObjectTracker lookups can find it.
 */
#include "Game/Scenes/Gameplay/Towers/Tower.h"

#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void Tower::OnCreate() { ObjectTrackerExtensions::Track<Tower>(this); }

void Tower::SetCurrentLevel(int level) {
    if (level < 0) throw std::invalid_argument("level");
    m_currentLevel = level;
}

void Tower::Setup(std::shared_ptr<TowerConfig> towerConfig, const Engine::Vector3& attackDirection) {
    m_towerConfig = std::move(towerConfig);
    m_attackDirection = attackDirection;
}

// False without a configuration, so LevelUp needs no null check of its own.
bool Tower::CanLevelUp() const { return m_towerConfig && m_towerConfig->CanUpgradeFrom(m_currentLevel); }

bool Tower::LevelUp() {
    // A refusal leaves the level as it was: if level 1 is the last, a call at 0 gives 1 and the
    // next returns false, still at 1.
    if (!CanLevelUp()) {
        Engine::Log::Warningf("[Tower] '{}' has no upgrade from level {}, upgrade refused!", Owner()->Name(),
                              m_currentLevel);
        return false;
    }
    ++m_currentLevel;
    return true;
}

}  // namespace Game
