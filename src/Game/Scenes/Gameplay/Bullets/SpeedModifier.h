#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingAgent.h"

namespace Game {

// Timed speed multipliers on a hit object's path agent: the strongest slow applies until it runs
// out; the original speed comes back when all are gone or the component is destroyed.
class SpeedModifier : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SpeedModifier";

    struct Modifier {
        float timeLeft = 0.0f;
        float multiplier = 1.0f;

        template <class V>
        void VisitFields(V& v) {
            v.Field("timeLeft", timeLeft);
            v.Field("multiplier", multiplier);
        }
    };

    void Apply(float speedMultiplier, float duration);
    // 1 without modifiers, else the smallest of 1 and all multipliers.
    float GetCurrentMultiplier() const;

    const std::vector<Modifier>& Modifiers() const { return m_modifiers; }
    float OriginalSpeed() const { return m_originalSpeed; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_modifiers", m_modifiers);
        v.Field("m_pathfindingAgent", m_pathfindingAgent);
        v.Field("m_originalSpeed", m_originalSpeed);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Modifier> m_modifiers;
    Engine::Handle<PhysicsPathfindingAgent> m_pathfindingAgent;
    float m_originalSpeed = 0.0f;
};

}  // namespace Game
