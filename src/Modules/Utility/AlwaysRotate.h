#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// Turns its transform about one of its own local axes after all frame updates.
class AlwaysRotate : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AlwaysRotate";
    // Axis flags.
    enum class Axis : int { None = 0, X = 1, Y = 2, Z = 4 };

    Axis GetAxis() const { return m_axis; }
    void SetAxis(Axis axis) { m_axis = axis; }
    // Degrees per second.
    float RotationSpeed() const { return m_rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { m_rotationSpeed = degreesPerSecond; }

    template <class V>
    void VisitFields(V& v) {
        Engine::Component::VisitFields(v);
        v.Field("m_axis", m_axis);
        v.Field("m_rotationSpeed", m_rotationSpeed);
    }

protected:
    void OnLateUpdate() override;

private:
    Axis m_axis = Axis::None;
    float m_rotationSpeed = 0.0f;
};

constexpr AlwaysRotate::Axis operator|(AlwaysRotate::Axis a, AlwaysRotate::Axis b) {
    return static_cast<AlwaysRotate::Axis>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Game
