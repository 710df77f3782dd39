/*
 * Gathers path points one by one until Attack hands the whole list to the laser object and empties
 * it, so each attack starts from a fresh path. The config pointer stays null until OnStart has
 * looked it up.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Math.h"
#include "Game/Scenes/Gameplay/Attacks/ActionableAttack.h"
#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"

namespace Game {

// Sweeps the level's laser along the path drawn on the laser screen.
class LaserActionableAttack : public ActionableAttack {
public:
    static constexpr std::string_view kTypeName = "Game.LaserActionableAttack";
    static constexpr std::string_view kRequiredFields[] = {"_laserBullet"};

    // The order of calls is the order of the sweep, and the laser appears at the first point.
    // Repeated points are kept.
    void SetPoint(const Engine::Vector3& pointPos) { _pathPoints.push_back(pointPos); }
    void Attack();

    const std::vector<Engine::Vector3>& PathPoints() const { return _pathPoints; }
    const std::shared_ptr<LaserAttackButtonConfig>& Config() const { return _config; }

    template <class V>
    void VisitFields(V& v) {
        ActionableAttack::VisitFields(v);
        v.Field("_laserBullet", _laserBullet);
    }

protected:
    void OnStart() override;

private:
    Engine::Handle<LaserBullet> _laserBullet;
    std::shared_ptr<LaserAttackButtonConfig> _config;
    std::vector<Engine::Vector3> _pathPoints;
};

}  // namespace Game
