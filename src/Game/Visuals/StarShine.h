#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Routine.h"

namespace Game {

// Makes its object twinkle: after a random delay, a looping punch of its scale.
class StarShine : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.StarShine";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_randomScaling", m_randomScaling);
        v.Field("m_randomDuration", m_randomDuration);
        v.Field("m_randomDelay", m_randomDelay);
        v.Field("m_vibrato", m_vibrato);
        v.Field("m_elasticity", m_elasticity);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Twinkle();

    // [min, max] ranges.
    Engine::Vector2 m_randomScaling{1.0f, 1.0f};
    Engine::Vector2 m_randomDuration{1.0f, 1.0f};
    Engine::Vector2 m_randomDelay{1.0f, 1.0f};
    int m_vibrato = 3;
    float m_elasticity = 0.5f;
    Engine::RoutineHandle m_routine;
};

}  // namespace Game
