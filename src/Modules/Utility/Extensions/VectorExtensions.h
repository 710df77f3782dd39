/*
 * Builds new 2D and 3D vectors by picking, replacing or rotating components. Arguments are taken
 * by const reference and left unchanged, so callers must use the returned value. The overloads
 * differ by argument type, which decides whether a 2D or a 3D vector is handled.
 */
#pragma once
#include <cmath>

#include "Engine/Math.h"

namespace Game {

// Swizzles and component replacement on 2D and 3D vectors.
class VectorExtensions {
public:
    VectorExtensions() = delete;

    static Engine::Vector2 XY(const Engine::Vector3& v) { return {v.x, v.y}; }
    static Engine::Vector2 YX(const Engine::Vector3& v) { return {v.y, v.x}; }
    static Engine::Vector2 XZ(const Engine::Vector3& v) { return {v.x, v.z}; }
    static Engine::Vector2 ZX(const Engine::Vector3& v) { return {v.z, v.x}; }
    static Engine::Vector2 YZ(const Engine::Vector3& v) { return {v.y, v.z}; }
    static Engine::Vector2 ZY(const Engine::Vector3& v) { return {v.z, v.y}; }
    static Engine::Vector2 YX(const Engine::Vector2& v) { return {v.y, v.x}; }

    static Engine::Vector3 WithX(const Engine::Vector3& v, float newX) { return {newX, v.y, v.z}; }
    static Engine::Vector3 WithY(const Engine::Vector3& v, float newY) { return {v.x, newY, v.z}; }
    static Engine::Vector3 WithZ(const Engine::Vector3& v, float newZ) { return {v.x, v.y, newZ}; }
    static Engine::Vector2 WithX(const Engine::Vector2& v, float newX) { return {newX, v.y}; }
    static Engine::Vector2 WithY(const Engine::Vector2& v, float newY) { return {v.x, newY}; }
    // Unlike the other replacements this one changes the type, lifting a 2D vector to 3D with newZ
    // as its third component.
    static Engine::Vector3 WithZ(const Engine::Vector2& v, float newZ) { return {v.x, v.y, newZ}; }

    // Counter-clockwise by `angleInDeg` degrees.
    static Engine::Vector2 Rotate(const Engine::Vector2& v, float angleInDeg) {
        // std::cos and std::sin take radians, hence the factor pi / 180. Rotating (1, 0) by 90
        // gives about (0, 1).
        const float a = angleInDeg * 0.017453292f;
        const float c = std::cos(a);
        const float s = std::sin(a);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

}  // namespace Game
