#include "Game/Scenes/Gameplay/Units/DestroyAfterDeath.h"

#include "Engine/World.h"

namespace Game {

void DestroyAfterDeath::OnEnable() {
    if (!m_health) return;
    // Subscribed while enabled only: the body is scheduled once, on the killing hit.
    m_killedSubscription = m_health->onKilled.Subscribe([this](bool) {
        if (Engine::Object::IsAlive(Owner())) Engine::Destroy(Owner(), m_delay);
    });
}

void DestroyAfterDeath::OnDisable() { m_killedSubscription.Reset(); }

}  // namespace Game
