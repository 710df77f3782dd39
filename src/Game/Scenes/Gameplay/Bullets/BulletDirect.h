#pragma once
#include <string_view>
#include <vector>

#include "Engine/Render/ParticleEmitter.h"
#include "Game/Scenes/Gameplay/Bullets/BulletBase.h"

namespace Game {

// A horizontal homing shot: heads for the target's X/Z at its own height and hits it when
// within one step; without a target it flies on and goes 4 s later.
class BulletDirect : public BulletBase {
public:
    static constexpr std::string_view kTypeName = "Game.BulletDirect";
    static constexpr float kLostTargetLifetime = 4.0f;
    static constexpr float kDestroyDelay = 2.0f;

    void FlyTo(const Engine::Handle<Engine::SceneObject>& target, bool rotateToTarget) override;
    void OnReuse() override;

    const Engine::Vector3& CurrentDirection() const { return m_currentDirection; }
    bool ScheduledForDestruction() const { return m_scheduledForDestruction; }

    template <class V>
    void VisitFields(V& v) {
        BulletBase::VisitFields(v);
        v.Field("m_particles", m_particles);
        v.Field("m_currentDirection", m_currentDirection);
    }

protected:
    void OnLateUpdate() override;

private:
    std::vector<Engine::Handle<Engine::ParticleEmitter>> m_particles;
    Engine::Vector3 m_currentDirection{0.0f, 0.0f, 1.0f};
    float m_movementStep = 0.0f;
    bool m_scheduledForDestruction = false;
    Engine::Handle<Engine::SceneObject> m_target;
};

}  // namespace Game
