/*
 * Declares a projectile that FlyTo launches once and that then moves and scales by itself. A flag
 * set at launch gates the updates, and the list of touched colliders lasts for one flight. OnReuse
 * clears both, so a pooled copy stands still until its next FlyTo.
 */
#pragma once
#include <string_view>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A widening sound wave moving over the ground; hits every collider its trigger touches, once.
class BulletEchoSound : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletEchoSound";

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override;

    const Engine::Vector3& CurrentDirection() const { return _currentDirection; }
    int AffectedCount() const { return static_cast<int>(_affectedColliders.size()); }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("_currentDirection", _currentDirection);
        v.Field("_scaleDirection", _scaleDirection);
    }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Vector3 _currentDirection{0.0f, 0.0f, 1.0f};
    // With this default the wave grows along local X and Y, while Z keeps its scale.
    Engine::Vector3 _scaleDirection{1.0f, 1.0f, 0.0f};
    bool _hasTarget = false;
    std::vector<Engine::Handle<Engine::Collider>> _affectedColliders;
};

}  // namespace Game
