/*
 * Deals timed damage to a Health found through the owner: Refresh sets up the ticks, and the
 * update counts down, deals them one at a time and finally destroys the component.
 */
#include "Game/Scenes/Gameplay/Bullets/Poisoned.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/World.h"

namespace Game {

void Poisoned::Refresh(float tickInterval, int tickCount, float totalDamage) {
    // Checked before any field changes; it also keeps the division below off zero.
    if (tickCount < 1) throw std::invalid_argument("tickCount");
    m_tickInterval = tickInterval;
    m_ticksLeft = std::max(m_ticksLeft, tickCount);
    m_tickDamage = totalDamage / static_cast<float>(tickCount);
    // The 999 start value lets a first interval win: min(999, 0.5) is 0.5.
    m_timeTillNextTick = std::min(m_timeTillNextTick, tickInterval);
    m_health = Engine::Handle<Health>(Owner()->GetComponentInChildren<Health>());
    if (m_health.IsNull()) Engine::Destroy(this);
}

void Poisoned::OnUpdate() {
    if (m_ticksLeft <= 0 || !m_health) {
        Engine::Destroy(this);
        return;
    }
    m_timeTillNextTick -= Engine::World::Current().DeltaTime();
    if (m_timeTillNextTick > 0.0f) return;
    // Adding keeps the overshoot: at -0.1 with an interval of 0.5, the next tick is 0.4 away.
    m_timeTillNextTick += m_tickInterval;
    bool isDeath = false;
    m_health->DealDamage(m_tickDamage, isDeath);
    --m_ticksLeft;
}

}  // namespace Game
