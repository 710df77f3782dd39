#pragma once
#include <string_view>

#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Game {

// Hit points of anything that can be damaged in a level. All damage and healing go through here.
class Health : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Health";

    // Raised after an effective hit / heal with the new current value.
    Engine::Event<float> onDamaged;
    Engine::Event<float> onHealed;
    // Raised once on the killing hit, with the hit's fall-damage flag.
    Engine::Event<bool> onKilled;

    float Current() const { return m_current; }
    // Clamped to [0, max].
    void SetCurrent(float value);
    float Max() const { return m_max; }
    float Percentage() const { return m_current / m_max; }
    bool IsDead() const { return m_current < kDeadBelow; }
    float InvulnerabilitySecondsLeft() const { return m_invulnerabilitySecondsLeft; }

    void DealDamage(float value, bool fallDamage, bool& isDeath);
    void DealDamage(float value, bool& isDeath) { DealDamage(value, false, isDeath); }
    void DealFallDamage(float value, bool& isDeath) { DealDamage(value, true, isDeath); }
    void RestoreHealth(float value, bool restoreEvenIfDead);
    // Max and current both; no notification.
    void SetMaxHealth(float value);
    // Never shortens a running invulnerability.
    void MakeInvulnerableFor(float seconds);

    void DebugDealDamage5();
    void DebugDealDamage100();

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_max", m_max);
        v.Field("m_autoDestroyOnDeath", m_autoDestroyOnDeath);
        v.Field("m_damageParticles", m_damageParticles);
        v.Field("m_onDamagedFeedback", m_onDamagedFeedback);
        v.Field("m_onKilledFeedback", m_onKilledFeedback);
        v.Field("m_invulnerabilitySecondsLeft", m_invulnerabilitySecondsLeft);
    }
    void CheckFields(Engine::FieldCheck& check) const {
        check.NotNegative("m_max", m_max);
        check.NotNegative("m_invulnerabilitySecondsLeft", m_invulnerabilitySecondsLeft);
    }

    static constexpr float kDeadBelow = 0.001f;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    float m_max = 0.0f;
    bool m_autoDestroyOnDeath = false;
    Engine::Handle<Engine::ParticleEmitter> m_damageParticles;
    Engine::Handle<Engine::FeedbackPlayer> m_onDamagedFeedback;
    Engine::Handle<Engine::FeedbackPlayer> m_onKilledFeedback;
    float m_invulnerabilitySecondsLeft = 0.0f;
    float m_current = 0.0f;
    bool m_showDamageParticles = false;
};

}  // namespace Game
