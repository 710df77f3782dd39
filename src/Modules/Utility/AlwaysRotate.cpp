#include "Modules/Utility/AlwaysRotate.h"

#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Game {

void AlwaysRotate::OnLateUpdate() {
    const float angle = m_rotationSpeed * Engine::Time::DeltaTime();
    // Exactly one axis; none or a combination rotates nothing.
    switch (m_axis) {
        case Axis::X: GetTransform().Rotate({angle, 0.0f, 0.0f}); break;
        case Axis::Y: GetTransform().Rotate({0.0f, angle, 0.0f}); break;
        case Axis::Z: GetTransform().Rotate({0.0f, 0.0f, angle}); break;
        default: break;
    }
}

}  // namespace Game
