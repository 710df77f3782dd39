#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Damage over time on a hit object; removes itself when its ticks run out or there is no Health.
class Poisoned : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Poisoned";

    // Merges an application: never shortens a running poison, keeps its nearer tick, and the
    // latest application sets the damage per tick. `tickCount` must be at least 1.
    void Refresh(float tickInterval, int tickCount, float totalDamage);

    float TickDamage() const { return m_tickDamage; }
    float TickInterval() const { return m_tickInterval; }
    int TicksLeft() const { return m_ticksLeft; }
    float TimeTillNextTick() const { return m_timeTillNextTick; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_health", m_health);
        v.Field("m_tickDamage", m_tickDamage);
        v.Field("m_tickInterval", m_tickInterval);
        v.Field("m_ticksLeft", m_ticksLeft);
        v.Field("m_timeTillNextTick", m_timeTillNextTick);
    }

protected:
    void OnUpdate() override;

private:
    Engine::Handle<Health> m_health;
    float m_tickDamage = 0.0f;
    float m_tickInterval = 0.0f;
    int m_ticksLeft = 0;
    float m_timeTillNextTick = 999.0f;
};

}  // namespace Game
