#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Routine.h"

namespace Game {

// The laser: moves along a path at a constant speed, hitting whatever its trigger touches, and
// switches itself off at the path's end. One object per level, reused for every sweep.
class LaserBullet : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.LaserBullet";

    // Stops a sweep under way and starts one along `points` (a path with no points is ignored).
    void Init(const std::vector<Engine::Vector3>& points, float damage, float impulseForce, float speed, float size);

    bool IsSweeping() const { return m_sweep.IsRunning(); }
    int CurrentPoint() const { return _currentPoint; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_lineRenderer", _lineRenderer);
        v.Field("_speed", _speed);
    }

protected:
    void OnCreate() override;
    void OnTriggerBegin(Engine::Collider& other) override;

private:
    Engine::Routine Sweep();

    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    float _damage = 0.0f;
    float _impulseForce = 0.0f;
    float _speed = 5.0f;
    std::vector<Engine::Vector3> _pathPoints;
    Engine::Vector3 _initialSize{1.0f};
    float _initialWithMultiplier = 1.0f;
    int _currentPoint = 0;
    Engine::RoutineHandle m_sweep;
};

}  // namespace Game
