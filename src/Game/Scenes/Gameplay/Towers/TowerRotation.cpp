/*
 * Turns the visuals towards a point or along a direction, and does nothing when no visuals are
 * set.
 */
#include "Game/Scenes/Gameplay/Towers/TowerRotation.h"

#include <glm/geometric.hpp>

namespace Game {

namespace {
constexpr float kMinLength = 1e-5f;
}

// Builds an orthonormal basis and converts it to a quaternion: direction (0, 0, 5) gives forward
// (0, 0, 1), right (1, 0, 0) and up (0, 1, 0), which is the identity.
Engine::Quaternion TowerRotation::LookRotation(const Engine::Vector3& direction) {
    const float length = glm::length(direction);
    if (length < kMinLength) return Engine::Quaternion(1, 0, 0, 0);
    const Engine::Vector3 forward = direction / length;
    Engine::Vector3 right = glm::cross(Engine::kUp, forward);
    // A vertical direction is parallel to kUp and their cross product vanishes, so another axis is
    // needed before normalizing.
    if (glm::length(right) < kMinLength) right = glm::cross(Engine::kForward, forward);
    right = glm::normalize(right);
    const Engine::Vector3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}

void TowerRotation::SetTargetPosition(const Engine::Vector3& targetPosition) {
    if (m_visuals) m_visuals->GetTransform().LookAt(targetPosition);
}

void TowerRotation::SetLookRotation(const Engine::Vector3& lookDirection) {
    if (m_visuals) m_visuals->GetTransform().SetRotation(LookRotation(lookDirection));
}

}  // namespace Game
