#include "Engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

bool Approximately(float a, float b) {
    float diff = std::fabs(b - a);
    float scale = std::max(std::fabs(a), std::fabs(b));
    return diff < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

Quaternion EulerToQuaternion(const Vector3& e) {
    // A zero angle is the identity exactly; skipping it saves its sine and its product (rigs turn
    // most bones about one axis).
    Quaternion q(1, 0, 0, 0);
    if (e.y != 0.0f) q = glm::angleAxis(glm::radians(e.y), Vector3(0, 1, 0));
    if (e.x != 0.0f) q = q * glm::angleAxis(glm::radians(e.x), Vector3(1, 0, 0));
    if (e.z != 0.0f) q = q * glm::angleAxis(glm::radians(e.z), Vector3(0, 0, 1));
    return glm::normalize(q);
}

Vector3 QuaternionToEuler(const Quaternion& qIn) {
    const Quaternion q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q);
    // m = Ry * Rx * Rz; m[col][row]
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        return deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace Engine
