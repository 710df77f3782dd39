/*
 * Carries the level's shared configuration, filled in through the visited field or SetGameConfig.
 */
#pragma once
#include <memory>

#include "Engine/Component.h"
#include "Game/Configs/GameConfig.h"

namespace Game {

// Holds the level's balance configuration; found through the object tracker.
class LevelSetup : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.LevelSetup";

    // Null until a configuration is set. The reference is to the member itself, so it follows a
    // later SetGameConfig; copy it to keep one configuration alive.
    const std::shared_ptr<GameConfig>& gameConfig() const { return m_gameConfig; }
    void SetGameConfig(std::shared_ptr<GameConfig> config) { m_gameConfig = std::move(config); }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_gameConfig", m_gameConfig);
    }

protected:
    void OnCreate() override;

private:
    std::shared_ptr<GameConfig> m_gameConfig;
};

}  // namespace Game
