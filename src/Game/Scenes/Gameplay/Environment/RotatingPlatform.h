#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Input.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"

namespace Game {

// A bridge: each step turns the root to the next entry of a cycle of local Euler angles.
// The path nodes under this component are unjoined while it turns.
class RotatingPlatform : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.RotatingPlatform";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_root", m_root);
        v.Field("m_angles", m_angles);
        v.Field("m_rotationDuration", m_rotationDuration);
        v.Field("m_rotationEasing", m_rotationEasing);
        v.Field("m_keyCode", m_keyCode);
    }

    // Turns to the next angle; a turn still running is abandoned where it is.
    void PerformNextRotation();
    void OnStartMoving();
    void OnStopMoving();

    int CurrentAngleIndex() const { return m_currentAngleIndex; }
    // The turning object: the root when set, else this component's object.
    Engine::SceneObject& Root() const;

protected:
    void OnUpdate() override;

private:
    Engine::Handle<Engine::SceneObject> m_root;
    std::vector<Engine::Vector3> m_angles;
    float m_rotationDuration = 0.75f;
    Engine::Ease m_rotationEasing = Engine::Ease::InOutQuad;
    Engine::KeyCode m_keyCode = Engine::KeyCode::None;

    int m_currentAngleIndex = 0;
};

}  // namespace Game
