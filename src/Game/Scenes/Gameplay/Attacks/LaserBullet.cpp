/*
 * Moves one object along a list of points with a routine, segment by segment, and applies a hit to
 * what enters its trigger meanwhile. Init stores the shot's values, puts the object on the first
 * point and starts Sweep, which turns the object off after the last one. Contacts use the damage
 * and push stored by the latest Init.
 */
#include "Game/Scenes/Gameplay/Attacks/LaserBullet.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Attacks/AttackHit.h"

namespace Game {

void LaserBullet::OnCreate() {
    // Init scales from this stored size, so repeated shots at size 2 stay at twice the original
    // instead of growing to 4 and then 8 times.
    _initialSize = GetTransform().LocalScale();
    if (_lineRenderer) _initialWithMultiplier = _lineRenderer->widthMultiplier;
}

void LaserBullet::Init(const std::vector<Engine::Vector3>& points, float damage, float impulseForce, float speed,
                       float size) {
    if (points.empty()) {
        Engine::Log::Error("[LaserBullet] A laser path needs at least one point, nothing fired!");
        return;
    }
    // The old routine shares _pathPoints and _currentPoint with the new one, so it has to end
    // before they are replaced.
    if (m_sweep.IsRunning()) StopRoutine(m_sweep);
    m_sweep = {};
    _damage = damage;
    _impulseForce = impulseForce;
    _speed = speed;
    Owner()->SetActive(true);
    _pathPoints = points;
    _currentPoint = 0;
    GetTransform().SetLocalScale(_initialSize * size);
    if (_lineRenderer) _lineRenderer->widthMultiplier = _initialWithMultiplier * size;
    GetTransform().SetPosition(_pathPoints[0]);
    m_sweep = StartRoutine(Sweep());
}

Engine::Routine LaserBullet::Sweep() {
    Engine::Transform& self = GetTransform();
    // Three points make two segments; a single point makes none, so the object goes off without
    // moving.
    while (_currentPoint < static_cast<int>(_pathPoints.size()) - 1) {
        const Engine::Vector3 start = self.Position();
        const Engine::Vector3 target = _pathPoints[static_cast<size_t>(_currentPoint) + 1];
        // Seconds for this segment: 10 units at speed 5 take 2 s. A speed of zero gives 0 here,
        // which avoids the division and jumps straight to the target.
        const float journey = _speed > 0.0f ? glm::distance(start, target) / _speed : 0.0f;
        if (journey > 0.0f) {
            float elapsed = 0.0f;
            while (elapsed < journey) {
                self.SetPosition(glm::mix(start, target, std::clamp(elapsed / journey, 0.0f, 1.0f)));
                elapsed += Engine::World::Current().DeltaTime();
                co_await Engine::Wait::NextFrame();
            }
        }
        // The timed loop normally stops a little short, so the exact point is set here and the
        // next segment starts from it.
        self.SetPosition(target);
        ++_currentPoint;
    }
    m_sweep = {};
    Owner()->SetActive(false);
}

void LaserBullet::OnTriggerBegin(Engine::Collider& other) {
    Engine::SceneObject* hit = AttackHit::HitObject(other);
    if (Engine::Object::IsAlive(hit)) AttackHit::Apply(*hit, GetTransform().Position(), _damage, _impulseForce);
}

}  // namespace Game
