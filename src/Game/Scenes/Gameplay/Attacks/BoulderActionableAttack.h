#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Math.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Attacks/ActionableAttack.h"

namespace Game {

// Rolls a boulder from `_initialPosition` (or a chosen spot at its height) along its forward.
class BoulderActionableAttack : public ActionableAttack {
public:
    static constexpr std::string_view kTypeName = "Game.BoulderActionableAttack";
    static constexpr std::string_view kRequiredFields[] = {"_boulderBullet", "_initialPosition"};

    // The launch point of this and later boulders.
    void SetCustomSpawnPosition(const Engine::Vector3& spawnPosition) { _spawnPosition = spawnPosition; }
    void Attack(float speed);

    const std::shared_ptr<BoulderAttackButtonConfig>& Config() const { return _config; }

    template <class V>
    void VisitFields(V& v) {
        ActionableAttack::VisitFields(v);
        v.Field("_boulderBullet", _boulderBullet);
        v.Field("_initialPosition", _initialPosition);
    }

protected:
    void OnStart() override;

private:
    Engine::TemplateRef _boulderBullet;
    Engine::Handle<Engine::SceneObject> _initialPosition;  // launch point and direction
    std::shared_ptr<BoulderAttackButtonConfig> _config;
    std::optional<Engine::Vector3> _spawnPosition;
};

}  // namespace Game
