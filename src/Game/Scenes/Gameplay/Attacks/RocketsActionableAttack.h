/*
 * Keeps the markers for the coming salvo, the template its rockets are made from and the height
 * they start at. SetTarget fills the list, and the routine started by Attack removes its entries
 * only at its end, so Targets can still list markers whose rockets have already been dropped.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/Attacks/ActionableAttack.h"

namespace Game {

// Drops a salvo of rockets from its own height onto the markers placed on the rockets screen.
class RocketsActionableAttack : public ActionableAttack {
public:
    static constexpr std::string_view kTypeName = "Game.RocketsActionableAttack";
    static constexpr std::string_view kRequiredFields[] = {"_rocketsBullet"};
    // Seconds a marker remains after its rocket is spawned. The time is fixed and does not depend
    // on when the rocket lands.
    static constexpr float kMarkerSeconds = 1.2f;

    void SetTarget(Engine::SceneObject* marker) { _currentRocketsTargets.emplace_back(marker); }
    void Attack();

    const std::vector<Engine::Handle<Engine::SceneObject>>& Targets() const { return _currentRocketsTargets; }
    const std::shared_ptr<RocketsAttackButtonConfig>& Config() const { return _config; }

    template <class V>
    void VisitFields(V& v) {
        ActionableAttack::VisitFields(v);
        v.Field("_rocketsBullet", _rocketsBullet);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Routine Salvo();

    Engine::TemplateRef _rocketsBullet;
    std::shared_ptr<RocketsAttackButtonConfig> _config;
    // Handles, not plain pointers, because markers are destroyed while their entries are still in
    // the list.
    std::vector<Engine::Handle<Engine::SceneObject>> _currentRocketsTargets;
    float _startYPos = 0.0f;
};

}  // namespace Game
