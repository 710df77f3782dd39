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

// A sliding platform: each step moves the root to the next entry of a cycle of local positions.
// The path nodes under this component are unjoined while it moves.
class MovingPlatform : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.MovingPlatform";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_root", m_root);
        v.Field("m_positions", m_positions);
        v.Field("m_changeDuration", m_changeDuration);
        v.Field("m_changeEasing", m_changeEasing);
        v.Field("m_keyCode", m_keyCode);
    }

    // Moves to the next position; a move still running is abandoned where it is.
    void PerformNextChange();
    void OnStartMoving();
    void OnStopMoving();

    int CurrentPositionIndex() const { return m_currentPositionIndex; }
    // The moving object: the root when set, else this component's object.
    Engine::SceneObject& Root() const;

protected:
    void OnUpdate() override;

private:
    Engine::Handle<Engine::SceneObject> m_root;
    std::vector<Engine::Vector3> m_positions;
    float m_changeDuration = 0.75f;
    Engine::Ease m_changeEasing = Engine::Ease::InOutQuad;
    Engine::KeyCode m_keyCode = Engine::KeyCode::None;

    int m_currentPositionIndex = 0;
};

}  // namespace Game
