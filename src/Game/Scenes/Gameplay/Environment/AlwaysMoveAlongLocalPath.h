#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

namespace Game {

// Moves its object around a closed path of local points for ever: it starts at the last point
// and visits the points in order, each leg lasting its length divided by the speed.
class AlwaysMoveAlongLocalPath : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AlwaysMoveAlongLocalPath";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_points", m_points);
        v.Field("m_movementSpeed", m_movementSpeed);
        v.Field("m_easing", m_easing);
    }

    // Seconds of each leg, in the order the legs run (empty when the path can't run).
    std::vector<float> LegDurations() const;
    bool IsMoving() const { return m_sequence && m_sequence->IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Vector3> m_points;
    float m_movementSpeed = 1.0f;
    Engine::Ease m_easing = Engine::Ease::InOutQuad;
    Engine::SequenceHandle m_sequence;
};

}  // namespace Game
