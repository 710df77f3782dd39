/*
 * Joins two kinds of links: the attacks, which are filled in from field data, and the aiming
 * screens, which are looked up while the scene runs. Upgrade counts live beside them and last as
 * long as the controller does.
 */
#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Game/Configs/AttackButtonConfig.h"
#include "Game/Configs/AttackButtonType.h"
#include "Game/Scenes/Gameplay/Attacks/BoulderActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/LaserActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/RocketsActionableAttack.h"

namespace Game {

// Forward declarations are enough for the handles below; the source file includes the full screen
// types before it calls them.
class BoulderAttackScreen;
class LaserAttackScreen;
class RocketsAttackScreen;

// Owns the level's three special attacks, keeps each one's level for this level scene and
// opens the aiming screen of a pressed attack. Tracked.
class AttackButtonsController : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AttackButtonsController";

    Engine::Handle<BoulderActionableAttack> boulderActionableAttack;
    Engine::Handle<RocketsActionableAttack> rocketsActionableAttack;
    Engine::Handle<LaserActionableAttack> laserActionableAttack;

    void StartAttack(AttackButtonType type, const std::shared_ptr<AttackButtonConfig>& config);
    // 0-based; an attack never upgraded is at 0.
    int GetAttackButtonLevel(AttackButtonType type);
    void UpgradeAttackButtonLevel(AttackButtonType type);

    template <class V>
    void VisitFields(V& v) {
        // The field names start with a capital while the members do not. The string is the key for
        // the data, so the two must not be brought in line by renaming it.
        v.Field("BoulderActionableAttack", boulderActionableAttack);
        v.Field("RocketsActionableAttack", rocketsActionableAttack);
        v.Field("LaserActionableAttack", laserActionableAttack);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindScreens();

    // Not visited in VisitFields: FindScreens fills these from the tracker.
    Engine::Handle<BoulderAttackScreen> _boulderAttackScreen;
    Engine::Handle<RocketsAttackScreen> _rocketsAttackScreen;
    Engine::Handle<LaserAttackScreen> _laserAttackScreen;
    // Not visited either, so a new controller begins with an empty map and every attack at level
    // 0.
    std::map<AttackButtonType, int> _attackButtonsLevel;
};

}  // namespace Game
