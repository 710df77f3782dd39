#pragma once
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Transform.h"

namespace Game::BulletMotion {

// Turns `transform` to look along `direction`; a zero direction leaves the rotation.
inline void LookAlong(Engine::Transform& transform, const Engine::Vector3& direction) {
    if (glm::length(direction) < 1e-5f) return;
    transform.LookAt(transform.Position() + direction);
}

// Stops emission of every emitter and its children; live particles finish.
inline void StopParticles(const std::vector<Engine::Handle<Engine::ParticleEmitter>>& emitters) {
    for (const auto& emitter : emitters)
        if (emitter) emitter->Stop(true);
}

}  // namespace Game::BulletMotion
