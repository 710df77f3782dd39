#pragma once
#include <array>

#include "Engine/Math.h"

namespace Game {

// Drawing helpers for the path graph's debug view, through the renderer's debug overlay
// (debug builds): thick lines and seven-segment digits.
class GizmosExtra {
public:
    GizmosExtra() = delete;

    // Segments: top, upper +X, upper −X, middle, lower +X, lower −X, bottom (−X is the viewer's right).
    static constexpr std::array<std::array<bool, 7>, 10> m_digits{{
        {1, 1, 1, 0, 1, 1, 1},
        {0, 0, 1, 0, 0, 1, 0},
        {1, 0, 1, 1, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1},
        {0, 1, 1, 1, 0, 1, 0},
        {1, 1, 0, 1, 0, 1, 1},
        {1, 1, 0, 1, 1, 1, 1},
        {1, 0, 1, 0, 0, 1, 0},
        {1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 0, 1, 1},
    }};

    // A flat box from p1 to p2, `thickness` wide; leaves the drawing matrix at the identity.
    static void DrawLine(const Engine::Vector3& p1, const Engine::Vector3& p2, float thickness);
    // A digit lying flat on the ground.
    static void DrawDigit(const Engine::Vector3& position, int digit, float size, float thickness);
    static void DrawDigit(const Engine::Vector3& position, int digit, const Engine::Vector3& forward,
                          const Engine::Vector3& up, float size, float thickness);
};

}  // namespace Game
