/*
 * Scales an enemy to its level, hurts the goals when it arrives and pays out when it is killed.
 * The spawner calls SetLevel right after instantiating, which fixes reward and hit points. From
 * then on the life ends in one of two ways: OnUpdate sees the agent arrive, damages the goals and
 * destroys the object, or the health's onKilled leads to OnKilled. Only the second way pays money
 * and posts OnDied, so an arrival does not count as a kill.
 */
#include "Game/Scenes/Gameplay/Units/Enemy.h"

#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Math.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Game/Scenes/Gameplay/Units/EnemyCoinsGainedEffect.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

namespace {

// floor(value) as an int; values the int range can't hold come from bad balance data.
int FloorToInt(float value, std::string_view what) {
    const float floored = std::floor(value);
    // Floats just below 2^31 lie 128 apart, hence 2147483648 - 128. Casting a float that int can't
    // hold is undefined, so the range is checked before the cast.
    constexpr float kLimit = 2147483520.0f;  // largest float below 2^31
    if (!std::isfinite(floored) || floored > kLimit || floored < -kLimit) {
        // NaN and negative overflow become 0, positive overflow and +infinity the largest int.
        // Negative values within range are not clamped: -3.5 gives -4.
        const int clamped = (std::isnan(floored) || floored < 0) ? 0 : std::numeric_limits<int>::max();
        Engine::Log::Error(fmt::format("[Enemy] {} {} is out of range, using {}!", what, value, clamped));
        return clamped;
    }
    return static_cast<int>(floored);
}

}  // namespace

void Enemy::OnCreate() {
    ObjectTrackerExtensions::Track<Enemy>(this);
    if (m_physicsPathfindingAgent.IsNull()) {
        // The interface is no Component itself, so the found agent is cast across to one before a
        // handle can hold it.
        if (auto* agent = Owner()->GetComponent<IPathfindingAgent>())
            m_physicsPathfindingAgent = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(agent));
    } else if (!dynamic_cast<IPathfindingAgent*>(m_physicsPathfindingAgent.Get())) {
        Engine::Log::Error("[Enemy] '" + Owner()->Name() + "': m_physicsPathfindingAgent is not a path agent!");
        m_physicsPathfindingAgent.Reset();
    }
}

void Enemy::OnEnable() {
    // The callback captures this, so the subscription must not outlive the enabled time; OnDisable
    // drops it.
    if (m_health) m_killedSubscription = m_health->onKilled.Subscribe([this](bool fallDamage) { OnKilled(fallDamage); });
}

void Enemy::OnDisable() { m_killedSubscription.Reset(); }

IPathfindingAgent* Enemy::PathfindingAgent() const {
    Engine::Component* component = m_physicsPathfindingAgent.Get();
    // Checked before the cache is used, so a cached m_agent is not returned once the handle has
    // become empty.
    if (!m_physicsPathfindingAgent) return nullptr;
    if (component != m_agentCastFrom) {
        m_agentCastFrom = component;
        m_agent = dynamic_cast<IPathfindingAgent*>(component);
    }
    return m_agent;
}

bool Enemy::IsMoving() const {
    const IPathfindingAgent* agent = PathfindingAgent();
    return agent && agent->IsMoving();
}

void Enemy::SetLevel(int level) {
    // Starts from the base value, so calling this again does not compound the multipliers, and
    // without a config the base reward stands.
    m_moneyOnDeath = m_baseMoneyOnDeath;
    if (auto config = FindLevelGameConfig()) {
        // Rounded down: a base of 5 with a multiplier of 1.5 gives 7.5, so 7 is paid.
        m_moneyOnDeath = FloorToInt(config->RewardMultiplierForLevel(level) * static_cast<float>(m_baseMoneyOnDeath),
                                    "reward");
        const int hitPoints = FloorToInt(m_baseHealth * config->HealthMultiplierForLevel(level), "health");
        if (m_health) m_health->SetMaxHealth(static_cast<float>(hitPoints));
    }
    if (m_enemyLevelText) m_enemyLevelText->text = fmt::format("{0}", level);
}

void Enemy::OnUpdate() {
    const IPathfindingAgent* agent = PathfindingAgent();
    if (!agent || !agent->HasReachedDestination()) return;
    // One arrival damages every tracked goal whose health is alive, not just the goal reached.
    for (Goal* goal : ObjectTracker::Get<Goal>()) {
        if (Health* health = goal->GetHealth(); Engine::Object::IsAlive(health)) {
            bool isDeath = false;
            health->DealDamage(m_damageToGoal, false, isDeath);
        }
    }
    Engine::Destroy(Owner());
}

void Enemy::OnKilled(bool fallDamage) {
    (void)fallDamage;  // a death in the kill zone pays too
    Currency* currency = nullptr;
    if (ObjectTracker::TryGetAny<Currency>(currency)) currency->AddMoney(m_moneyOnDeath);
    ShowCoinsGained();
    if (_deathSfx) _deathSfx->Play();
    if (IPathfindingAgent* agent = PathfindingAgent()) agent->Disable();
    // The object is not destroyed here, so it has to leave the tracker by hand; otherwise the
    // spawners' AllEnemiesAreDefeated would still find it.
    ObjectTrackerExtensions::Untrack<Enemy>(this);
    if (auto* belongsToWave = GetComponent<BelongsToWave>()) ObjectTrackerExtensions::Untrack<BelongsToWave>(belongsToWave);
    SetEnabled(false);
    // Posted last, so listeners such as EnemySpawner::CountKill run when the money is paid and the
    // enemy is untracked.
    if (auto* eventBus = Services::Get<IEventBus>()) eventBus->Post(OnDied{});
}

void Enemy::ShowCoinsGained() {
    if (!m_coinsGainedEffect.IsSet()) return;
    const Engine::Vector3 position =
        m_coinsGainedEffectMarker ? m_coinsGainedEffectMarker->GetTransform().Position() : GetTransform().Position();
    Engine::SceneObject* effectObject = nullptr;
    // A template that fails to instantiate costs only the effect: the exception stops here and
    // OnKilled goes on to untrack and post.
    try {
        effectObject = Engine::Instantiate(m_coinsGainedEffect, position, Engine::Quaternion(1, 0, 0, 0));
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return;
    }
    if (auto* effect = effectObject->GetComponentInChildren<EnemyCoinsGainedEffect>(true)) effect->Init(m_moneyOnDeath);
    Engine::Destroy(effectObject, kCoinsEffectSeconds);
}

}  // namespace Game
