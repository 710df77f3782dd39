#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    friend bool operator==(const Color&, const Color&) = default;
};

// The engine's approximate-equality rule.
bool Approximately(float a, float b);

// Euler angles in degrees, applied Z, then X, then Y (left-handed world, Y up).
Quaternion EulerToQuaternion(const Vector3& eulerDegrees);
Vector3 QuaternionToEuler(const Quaternion& q);

constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kRight{1, 0, 0};

}  // namespace Engine
