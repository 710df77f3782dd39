#pragma once
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"

namespace Game {

class AttackButtonsController;

// Base of the special attacks: finds the controller when it starts and reads the attack's
// configuration from the level's GameConfig.
class ActionableAttack : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.ActionableAttack";

    template <class V>
    void VisitFields(V&) {}

    // The first entry of `type` in the level's attack list when it is of kind T, else null.
    template <class T>
    static std::shared_ptr<T> FindConfig(AttackButtonType type) {
        const auto gameConfig = FindLevelGameConfig();
        if (!gameConfig) return nullptr;
        for (const auto& config : gameConfig->attackButtonConfig)
            if (config && config->type == type) return std::dynamic_pointer_cast<T>(config);
        return nullptr;
    }

protected:
    void OnStart() override;
    void OnDestroy() override { _attackButtonsController.Reset(); }

    // The attack's level at the controller (0 without one).
    int Level(AttackButtonType type) const;
    // False, with one error logged, when the attack has no configuration.
    bool HasConfig(const void* config, std::string_view attack) const;

    Engine::Handle<AttackButtonsController> _attackButtonsController;
};

}  // namespace Game
