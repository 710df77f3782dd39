#pragma once
#include <string_view>

#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Units/Health.h"
#include "Game/Scenes/Gameplay/Units/IPathfindingAgent.h"

namespace Game {

// A robot walking from a spawner to the bases: level scaling, arrival damage and death reward.
// Tracked while alive; a killed enemy leaves the tracker (as Enemy and as BelongsToWave).
class Enemy : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Enemy";

    // Posted on the event bus once per killed enemy.
    struct OnDied {};

    static constexpr float kCoinsEffectSeconds = 3.0f;

    // Reward and hit points for the level (from the level's GameConfig when there is one).
    void SetLevel(int level);
    // Listener of the health's onKilled while enabled.
    void OnKilled(bool fallDamage);

    Health* GetHealth() const { return m_health.Get(); }
    // The movement agent on this object, or null.
    IPathfindingAgent* PathfindingAgent() const;
    Engine::Component* PathfindingAgentComponent() const { return m_physicsPathfindingAgent.Get(); }
    bool IsMoving() const;
    int MoneyOnDeath() const { return m_moneyOnDeath; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_physicsPathfindingAgent", m_physicsPathfindingAgent);
        v.Field("m_coinsGainedEffect", m_coinsGainedEffect);
        v.Field("m_coinsGainedEffectMarker", m_coinsGainedEffectMarker);
        v.Field("m_enemyLevelText", m_enemyLevelText);
        v.Field("m_health", m_health);
        v.Field("m_damageToGoal", m_damageToGoal);
        v.Field("m_baseMoneyOnDeath", m_baseMoneyOnDeath);
        v.Field("m_baseHealth", m_baseHealth);
        v.Field("_deathSfx", _deathSfx);
        v.Field("m_moneyOnDeath", m_moneyOnDeath);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ShowCoinsGained();

    // A component implementing IPathfindingAgent; taken from this object when empty.
    Engine::Handle<Engine::Component> m_physicsPathfindingAgent;
    // The agent's interface, cast once for the component it was cast from.
    mutable const Engine::Component* m_agentCastFrom = nullptr;
    mutable IPathfindingAgent* m_agent = nullptr;
    Engine::TemplateRef m_coinsGainedEffect;
    Engine::Handle<Engine::SceneObject> m_coinsGainedEffectMarker;
    Engine::Handle<Engine::WorldText> m_enemyLevelText;
    Engine::Handle<Health> m_health;
    float m_damageToGoal = 5.0f;
    int m_baseMoneyOnDeath = 5;
    float m_baseHealth = 5.0f;
    Engine::Handle<Engine::FeedbackPlayer> _deathSfx;
    int m_moneyOnDeath = 0;

    Engine::EventSubscription m_killedSubscription;
};

}  // namespace Game
