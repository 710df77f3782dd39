/*
 * Keeps hit points between 0 and the maximum and tells listeners about effective changes.
 * DealDamage is the one path to death: it raises onDamaged, then onKilled, and only then destroys
 * the owner if so configured. SetCurrent and SetMaxHealth change the value silently.
 */
#include "Game/Scenes/Gameplay/Units/Health.h"

#include <algorithm>

#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Game {

namespace {

float Clamp(float value, float max) { return std::max(0.0f, std::min(value, max)); }

}  // namespace

void Health::OnCreate() {
    m_current = m_max;
    m_showDamageParticles = !m_damageParticles.IsNull();
}

// Runs on below zero; MakeInvulnerableFor takes the larger value, so an old negative rest does not
// shorten a new period.
void Health::OnLateUpdate() { m_invulnerabilitySecondsLeft -= Engine::World::Current().DeltaTime(); }

void Health::SetCurrent(float value) { m_current = Clamp(value, m_max); }

void Health::DealDamage(float value, bool fallDamage, bool& isDeath) {
    // Refusing hits on the dead keeps onKilled from being raised again unless the health is
    // restored first. isDeath still reports true for them.
    if (value <= 0.0f || IsDead() || m_invulnerabilitySecondsLeft > kDeadBelow) {
        isDeath = IsDead();
        return;
    }
    const float old = m_current;
    m_current = Clamp(m_current - value, m_max);
    if (!Engine::Approximately(m_current, old)) {
        onDamaged.Raise(m_current);
        if (m_showDamageParticles && m_damageParticles) m_damageParticles->Play();
        if (IsDead()) {
            if (m_onKilledFeedback) m_onKilledFeedback->Play();
            onKilled.Raise(fallDamage);
            // A listener or feedback may already have destroyed the owner, hence the check.
            if (m_autoDestroyOnDeath && Engine::Object::IsAlive(Owner())) Engine::Destroy(Owner());
        } else if (m_onDamagedFeedback) {
            m_onDamagedFeedback->Play();
        }
    }
    isDeath = IsDead();
}

void Health::RestoreHealth(float value, bool restoreEvenIfDead) {
    if (value <= 0.0f || (IsDead() && !restoreEvenIfDead)) return;
    const float old = m_current;
    m_current = Clamp(m_current + value, m_max);
    if (!Engine::Approximately(m_current, old)) onHealed.Raise(m_current);
}

void Health::SetMaxHealth(float value) {
    m_max = value;
    m_current = value;
}

void Health::MakeInvulnerableFor(float seconds) {
    m_invulnerabilitySecondsLeft = std::max(m_invulnerabilitySecondsLeft, seconds);
}

void Health::DebugDealDamage5() {
    bool isDeath = false;
    DealDamage(5.0f, isDeath);
}

void Health::DebugDealDamage100() {
    bool isDeath = false;
    DealDamage(100.0f, isDeath);
}

}  // namespace Game
