/*
 * Draws lines and seven-segment digits out of thin debug cubes, each placed by a matrix from
 * LookRotation. DrawDigit restores the caller's debug matrix, while DrawLine leaves the identity.
 */
#include "Game/Scenes/Gameplay/Pathfinding/GizmosExtra.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/DebugDraw.h"

namespace Game {

namespace {

// Rotation that turns +Z to `forward` and +Y towards `up` (left-handed, Y up).
Engine::Matrix4 LookRotation(const Engine::Vector3& forward, const Engine::Vector3& up) {
    // The forward vector must not be zero, as it could not be normalised.
    const Engine::Vector3 z = glm::normalize(forward);
    Engine::Vector3 x = glm::cross(up, z);
    // With up parallel to forward the cross product vanishes, so +Z stands in for up, and x
    // becomes +X if forward lies along Z too. Forward and up both +Y give x = (-1, 0, 0).
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(Engine::Vector3(0, 0, 1), z);
    if (glm::dot(x, x) < 1e-12f) x = Engine::Vector3(1, 0, 0);
    x = glm::normalize(x);
    const Engine::Vector3 y = glm::cross(z, x);
    Engine::Matrix4 m(1.0f);
    m[0] = Engine::Vector4(x, 0.0f);
    m[1] = Engine::Vector4(y, 0.0f);
    m[2] = Engine::Vector4(z, 0.0f);
    return m;
}

}  // namespace

void GizmosExtra::DrawLine(const Engine::Vector3& p1, const Engine::Vector3& p2, float thickness) {
    const Engine::Vector3 mid = (p1 + p2) * 0.5f;
    const float length = glm::length(p2 - p1);
    // Coinciding ends give no direction to normalise, so nothing is drawn.
    if (length > 0.0f) {
        Engine::Matrix4 m = glm::translate(Engine::Matrix4(1.0f), mid) * LookRotation(p2 - mid, Engine::Vector3(0, 1, 0));
        Engine::DebugDraw::SetMatrix(m);
        Engine::DebugDraw::Cube(Engine::Vector3(0.0f), Engine::Vector3(thickness, 0.001f, length));
    }
    Engine::DebugDraw::SetMatrix(Engine::Matrix4(1.0f));
}

// Lays the digit flat in the XZ plane, its top towards +Z.
void GizmosExtra::DrawDigit(const Engine::Vector3& position, int digit, float size, float thickness) {
    DrawDigit(position, digit, Engine::Vector3(0, 1, 0), Engine::Vector3(0, 0, 1), size, thickness);
}

void GizmosExtra::DrawDigit(const Engine::Vector3& position, int digit, const Engine::Vector3& forward,
                            const Engine::Vector3& up, float size, float thickness) {
    const Engine::Matrix4 kept = Engine::DebugDraw::GetMatrix();
    // The segment centres span 1 unit across and 2 units up, so a size of 1 gives a digit about
    // 0.4 wide and 0.8 high.
    const Engine::Matrix4 m = glm::translate(Engine::Matrix4(1.0f), position) * LookRotation(forward, up) *
                              glm::scale(Engine::Matrix4(1.0f), Engine::Vector3(0.4f * size));
    Engine::DebugDraw::SetMatrix(m);
    // Wraps any integer into 0 to 9: 12 gives 2, and -3 gives -3 + 10 = 7.
    const auto& lit = m_digits[static_cast<size_t>(((digit % 10) + 10) % 10)];
    const Engine::Vector3 horizontal(1.0f, thickness, 0.001f);
    const Engine::Vector3 vertical(thickness, 1.0f, 0.001f);
    // In segment order: top, upper +X, upper −X, middle, lower +X, lower −X, bottom.
    const Engine::Vector3 centres[7] = {{0, 1, 0},     {0.5f, 0.5f, 0},  {-0.5f, 0.5f, 0}, {0, 0, 0},
                                        {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {0, -1, 0}};
    for (int i = 0; i < 7; ++i)
        if (lit[static_cast<size_t>(i)])
            Engine::DebugDraw::Cube(centres[i], (i == 0 || i == 3 || i == 6) ? horizontal : vertical);
    Engine::DebugDraw::SetMatrix(kept);
}

}  // namespace Game
