/*
 * Runs an entrance's waves as a coroutine and switches it by the number of kills. StartSpawner
 * replaces a running WaveRoutine, which spawns wave after wave, waits until the level is clear and
 * announces the end. CountKill, fed by the event bus, can stop the routine or start it at the next
 * wave. Spawners coordinate through the object tracker: they look there for living enemies, for
 * others still running waves, and for one that has already announced the end.
 */
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/LevelGameConfig.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Extensions/ComponentExtensions.h"

namespace Game {

namespace {

template <class T>
void PostOnBus(const T& someEvent) {
    if (auto* eventBus = Services::Get<IEventBus>()) eventBus->Post(someEvent);
}

const SingleWaveConfig& EmptyWave() {
    static const SingleWaveConfig wave;
    return wave;
}

}  // namespace

void EnemySpawner::OnCreate() {
    ObjectTrackerExtensions::Track<EnemySpawner>(this);
    // The bus carries the deaths of enemies from other spawners too, so each spawner counts the
    // kills of the whole level.
    if (auto* eventBus = Services::Get<IEventBus>())
        m_subscriptions.Subscribe<Enemy::OnDied>(*eventBus, [this](const Enemy::OnDied&) { CountKill(); });
    else
        Engine::Log::Error("[EnemySpawner] '" + Owner()->Name() + "' found no event bus; kills are not counted!");
}

void EnemySpawner::OnDestroy() { m_subscriptions.Unsubscribe(); }

void EnemySpawner::StartSpawner(int initialWaveNumber) {
    // Stopping first keeps two wave routines from running side by side. The kill count is not
    // reset.
    StopAllRoutines();
    m_waitingForEnd = false;
    m_announcedAllWaves = false;
    m_waveRoutine = StartRoutine(WaveRoutine(initialWaveNumber));
}

void EnemySpawner::TryRestartSpawner(int initialWaveNumber) {
    if (m_enemyKills >= m_requiredKillsToActivate) StartSpawner(initialWaveNumber);
}

void EnemySpawner::StopSpawner() { StopAllRoutines(); }

bool EnemySpawner::AllEnemiesAreDefeated() { return !ObjectTracker::Exists<Enemy>(); }

bool EnemySpawner::IsRunningWaves() const {
    // A spawner waiting for the end counts as not running; otherwise two finished spawners would
    // wait for each other forever.
    const auto& state = m_waveRoutine.State();
    return state && !state->finished && !state->stopRequested && !m_waitingForEnd;
}

bool EnemySpawner::MayAnnounceEnd() const {
    if (!AllEnemiesAreDefeated()) return false;
    for (EnemySpawner* other : ObjectTracker::Get<EnemySpawner>())
        if (other != this && other->IsRunningWaves()) return false;
    return true;
}

bool EnemySpawner::LevelAlreadyWon() {
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>())
        if (spawner->m_announcedAllWaves) return true;
    return false;
}

Engine::Routine EnemySpawner::WaveRoutine(int initialWaveNumber) {
    m_isActive = true;
    // Starting at 4 sets the number to 4 and enters the loop at index 3; starting at 1 or below
    // shows 0 until the initial delay is over and wave 1 begins.
    const int startWave = std::max(1, initialWaveNumber);
    currentWaveNumber = initialWaveNumber >= 2 ? initialWaveNumber : 0;

    std::shared_ptr<GameConfig> config = FindLevelGameConfig();
    if (!config) {
        Engine::Log::Error("[EnemySpawner] '" + Owner()->Name() + "' found no LevelSetup, using the default balance!");
        config = std::make_shared<GameConfig>();
    }
    if (m_waves.empty()) Engine::Log::Warning("[EnemySpawner] '" + Owner()->Name() + "' has no waves!");

    co_await Engine::Wait::Seconds(config->spawnDelayInitial);

    const int waveCount = TotalWavesNumber();
    for (int i = startWave - 1; i < waveCount; ++i) {
        currentWaveNumber = i + 1;
        PostOnBus(OnNewWaveStarted{});
        // Checked after the post, so a listener that disables the spawner ends the routine before
        // the wave's first enemy.
        if (!IsEnabled()) co_return;

        // This copy shares ownership, so the wave stays valid while the routine is suspended
        // between spawns.
        const std::shared_ptr<SingleWaveConfig> waveAsset = m_waves[static_cast<size_t>(i)];
        if (!waveAsset)
            Engine::Log::Error("[EnemySpawner] '" + Owner()->Name() + "' wave " + std::to_string(i + 1) +
                               " is empty!");
        // A missing wave is played as one without units, so the later waves still get their turn.
        const SingleWaveConfig& wave = waveAsset ? *waveAsset : EmptyWave();
        const int level = config->EnemiesLevel(currentWaveNumber);

        for (const SingleWaveConfig::WaveUnitInfo& unit : wave.units) {
            for (int k = 0; k < unit.enemiesCount; ++k) {
                SpawnEnemy(unit, currentWaveNumber, level);
                co_await Engine::Wait::Seconds(wave.spawnDelay);
            }
        }
        // The last spawn was already followed by spawnDelay, so it is taken off: with 10 seconds
        // between waves and a spawnDelay of 1.5, 8.5 remain. The final wave has no such pause.
        if (i < waveCount - 1) co_await Engine::Wait::Seconds(config->spawnDelayWaves - wave.spawnDelay);
        if (wave.waitAllEnemiesDefeated) {
            co_await Engine::Wait::Until(&EnemySpawner::AllEnemiesAreDefeated);
            co_await Engine::Wait::Seconds(wave.spawnDelay);
        }
        while (m_paused) co_await Engine::Wait::NextFrame();
    }

    // Must be set before the wait, since IsRunningWaves of this spawner is what the others check
    // in MayAnnounceEnd.
    m_waitingForEnd = true;
    co_await Engine::Wait::Until([this] { return MayAnnounceEnd(); });
    // Several spawners can pass the wait; the first sets its flag, and the others find it here and
    // leave, so the end is announced once.
    if (LevelAlreadyWon()) co_return;
    m_announcedAllWaves = true;
    PostOnBus(OnAllWavesCompleted{});
    onAllWavesCompleted.Raise();
}

void EnemySpawner::SpawnEnemy(const SingleWaveConfig::WaveUnitInfo& unit, int waveNumber, int level) {
    if (!unit.enemyPrefab.IsSet()) {
        Engine::Log::Error("[EnemySpawner] '" + Owner()->Name() + "' has a wave unit without an enemy template!");
        return;
    }
    Engine::Transform& transform = GetTransform();
    Engine::SceneObject* spawned = nullptr;
    try {
        // Created as a child of the spawner, which is why a zero local position below puts it
        // exactly on the entrance.
        spawned = Engine::Instantiate(unit.enemyPrefab, transform.Position(), transform.Rotation(), &transform);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
        return;
    }
    Enemy* enemy = spawned->GetComponent<Enemy>();
    if (enemy)
        enemy->SetLevel(level);
    else
        Engine::Log::Error("[EnemySpawner] template '" + unit.enemyPrefab.Path() + "' has no Enemy!");
    spawned->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    if (IPathfindingAgent* agent = enemy ? enemy->PathfindingAgent() : nullptr) {
        // Init clears destination progress, so it has to come before MoveTowards.
        agent->Init(m_startNode);
        agent->MoveTowards(m_destinationNode);
    } else if (enemy) {
        Engine::Log::Error("[EnemySpawner] template '" + unit.enemyPrefab.Path() + "' has no path agent!");
    }
    // Also reached when the template has no Enemy: the object stays in the level and gets its wave
    // tag.
    ComponentExtensions::GetOrAddComponent<BelongsToWave>(spawned)->waveNumber = waveNumber;
}

void EnemySpawner::CountKill() {
    ++m_enemyKills;
    if (m_isActive) {
        // A threshold of 0 means kills never switch the spawner off.
        if (m_requiredKillsToDeactivate > 0 && m_enemyKills >= m_requiredKillsToDeactivate) {
            m_isActive = false;
            StopAllRoutines();
        }
    } else if (m_enemyKills >= m_requiredKillsToActivate) {
        // After being switched off in wave 3 it resumes with wave 4; the unspawned rest of wave 3
        // is dropped. A spawner not yet started begins with wave 0 + 1 = 1. Finishing the waves
        // leaves m_isActive set, so later kills don't start a finished spawner again.
        StartSpawner(currentWaveNumber + 1);
    }
}

}  // namespace Game
