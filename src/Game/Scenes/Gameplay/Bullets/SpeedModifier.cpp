/*
 * Slows a path agent for limited times. OnCreate records the agent's speed, Apply queues
 * modifiers, and the update ages them, drops the expired ones and writes the speed afresh.
 */
#include "Game/Scenes/Gameplay/Bullets/SpeedModifier.h"

#include <algorithm>

#include "Engine/World.h"

namespace Game {

namespace {

constexpr size_t kExpectedModifiers = 8;

}  // namespace

void SpeedModifier::OnCreate() {
    m_modifiers.reserve(kExpectedModifiers);
    m_pathfindingAgent = Engine::Handle<PhysicsPathfindingAgent>(GetComponent<PhysicsPathfindingAgent>());
    if (m_pathfindingAgent) m_originalSpeed = m_pathfindingAgent->Speed();
}

void SpeedModifier::Apply(float speedMultiplier, float duration) {
    if (!m_pathfindingAgent) return;
    // Takes effect at the next update, which writes the speed.
    m_modifiers.push_back(Modifier{duration, speedMultiplier});
}

float SpeedModifier::GetCurrentMultiplier() const {
    float multiplier = 1.0f;
    // Starting from 1 means a multiplier above 1 can't speed the agent up.
    for (const Modifier& modifier : m_modifiers) multiplier = std::min(multiplier, modifier.multiplier);
    return multiplier;
}

void SpeedModifier::OnUpdate() {
    if (!m_pathfindingAgent) return;
    const float dt = Engine::World::Current().DeltaTime();
    for (Modifier& modifier : m_modifiers) modifier.timeLeft -= dt;
    std::erase_if(m_modifiers, [](const Modifier& modifier) { return modifier.timeLeft < 0.0f; });
    // Scaled from the recorded speed, so slows don't compound: speed 4 under 0.5 and 0.8 becomes
    // 2, not 1.6.
    m_pathfindingAgent->SetSpeed(m_originalSpeed * GetCurrentMultiplier());
}

void SpeedModifier::OnDestroy() {
    if (m_pathfindingAgent) m_pathfindingAgent->SetSpeed(m_originalSpeed);
}

}  // namespace Game
