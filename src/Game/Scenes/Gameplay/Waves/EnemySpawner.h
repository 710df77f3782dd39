#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Game/Configs/GameConfig.h"
#include "Game/Scenes/Gameplay/Waves/SingleWaveConfig.h"
#include "Modules/EventBus/Subscriptions.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Game {

class PathNode;
class Enemy;

// Releases the waves of one entrance: spawns their enemies at its position, sends them from its
// start node to its destination node, and announces each new wave and the end of all waves.
// Tracked. Kills of the level (Enemy::OnDied) switch it on and off by its thresholds.
class EnemySpawner : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.EnemySpawner";

    struct OnNewWaveStarted {};
    struct OnAllWavesCompleted {};

    // 1-based number of the wave in progress (0 before the first).
    int currentWaveNumber = 0;
    // Raised after OnAllWavesCompleted was posted.
    Engine::Event<> onAllWavesCompleted;

    // Restarts the wave routine from the given 1-based wave (below 2: wave 1).
    void StartSpawner(int initialWaveNumber);
    // StartSpawner when the kills of the level reached the activation threshold.
    void TryRestartSpawner(int initialWaveNumber);
    // Stops the routine; flags stay.
    void StopSpawner();
    // The routine waits between waves while paused.
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

    // No enemy is tracked, from any spawner.
    static bool AllEnemiesAreDefeated();

    int TotalWavesNumber() const { return static_cast<int>(m_waves.size()); }
    int EnemyKills() const { return m_enemyKills; }
    bool IsActive() const { return m_isActive; }
    // Still starting or spawning waves (started, not stopped, not yet waiting for the end).
    bool IsRunningWaves() const;
    bool HasAnnouncedAllWaves() const { return m_announcedAllWaves; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_startNode", m_startNode);
        v.Field("m_destinationNode", m_destinationNode);
        v.Field("m_waves", m_waves);
        v.Field("m_requiredKillsToActivate", m_requiredKillsToActivate);
        v.Field("m_requiredKillsToDeactivate", m_requiredKillsToDeactivate);
    }
    void CheckFields(Engine::FieldCheck& check) const {
        check.NotNegative("m_requiredKillsToActivate", m_requiredKillsToActivate);
        check.NotNegative("m_requiredKillsToDeactivate", m_requiredKillsToDeactivate);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine WaveRoutine(int initialWaveNumber);
    void SpawnEnemy(const SingleWaveConfig::WaveUnitInfo& unit, int waveNumber, int level);
    void CountKill();
    // All enemies are gone and no other spawner of the level still runs its waves.
    bool MayAnnounceEnd() const;
    static bool LevelAlreadyWon();

    Engine::Handle<PathNode> m_startNode;
    Engine::Handle<PathNode> m_destinationNode;
    std::vector<std::shared_ptr<SingleWaveConfig>> m_waves;
    int m_requiredKillsToActivate = 0;
    int m_requiredKillsToDeactivate = 0;

    Subscriptions m_subscriptions;
    bool m_paused = false;
    int m_enemyKills = 0;
    bool m_isActive = false;
    bool m_waitingForEnd = false;
    bool m_announcedAllWaves = false;
    Engine::RoutineHandle m_waveRoutine;
};

}  // namespace Game
