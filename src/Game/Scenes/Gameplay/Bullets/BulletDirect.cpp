/*
 * Steers a homing shot in the late update. FlyTo stores the target, then each update re-aims,
 * moves one step and decides the hit by distance instead of by a contact callback. Once the target
 * is gone, the shot keeps its last direction and step length until its delayed release.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletDirect.h"

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"
#include "Game/Scenes/Gameplay/Bullets/BulletMotion.h"

namespace Game {

void BulletDirect::FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool) {
    if (target.IsNull()) throw std::invalid_argument("target");
    m_target = target;
    const Engine::Vector3 delta = target->GetTransform().Position() - GetTransform().Position();
    const float length = glm::length(delta);
    m_currentDirection = length < kMinDirectionLength ? Engine::Vector3(0.0f) : delta / length;
}

void BulletDirect::OnReuse() {
    m_movementStep = 0.0f;
    m_scheduledForDestruction = false;
    m_target.Reset();
}

void BulletDirect::OnLateUpdate() {
    Engine::Transform& self = GetTransform();
    const bool hasTarget = static_cast<bool>(m_target);
    if (!hasTarget && !m_scheduledForDestruction) {
        BulletContainer::Release(Owner(), kLostTargetLifetime);
        m_scheduledForDestruction = true;
    }
    if (hasTarget) {
        const Engine::Vector3 p = self.Position();
        const Engine::Vector3 targetPosition = m_target->GetTransform().Position();
        m_currentDirection = GroundDirection(p, targetPosition);
        const float step = m_speed * Engine::World::Current().DeltaTime();
        const float horizontal = glm::length(Engine::Vector2(targetPosition.x - p.x, targetPosition.z - p.z));
        m_movementStep = step;
        // Height plays no part. At speed 10 and a 0.02 s frame the step is 0.2, so a target 0.15
        // away on the ground is hit in this frame.
        if (horizontal < step) {
            // The local copy keeps the handle for OnTargetHit after the member is cleared. The
            // flag is set as well, so the lost-target branch can't book a release of its own.
            Engine::Handle<Engine::SceneObject> target = m_target;
            m_target.Reset();
            m_scheduledForDestruction = true;
            OnTargetHit(*target.Get());
            BulletMotion::StopParticles(m_particles);
            BulletContainer::Release(Owner(), kDestroyDelay);
            // PooledBullet::Restore puts the recorded enabled flag back before the next flight.
            SetEnabled(false);
        }
    }
    BulletMotion::LookAlong(self, m_currentDirection);
    self.SetPosition(self.Position() + m_currentDirection * m_movementStep);
}

}  // namespace Game
