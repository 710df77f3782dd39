/*
 * Runs enemy spawners frame by frame against small wave assets and checks what appears, when, and
 * when the level counts as won. The fixture writes templates and waves, builds portals from JSON,
 * and listens on the event bus for wave starts and the end of the waves. Step runs one frame and
 * finds new enemies by watching each portal's child count, so time must be advanced through Step
 * or StepSeconds for the spawn list to stay true. The expected times come from a two-second delay
 * after a start, the wave's own spawn delay between units, and ten seconds from a wave's last
 * spawn to the next wave.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "support/CombatFixture.h"

using Game::BelongsToWave;
using Game::Enemy;
using Game::EnemySpawner;
using TestSupport::FakePathAgent;

namespace {

std::string RobotTemplate(const std::string& name) {
    // The enemy finds its health through the "hp" reference inside the same object. The maximum of
    // 5 is the base value the level tests compare with.
    return R"({"objects": [{"name": ")" + name + R"(", "components": [
        {"type": "Game.Health", "id": "hp", "fields": {"m_max": 5}},
        {"type": "Test.FakePathAgent"},
        {"type": "Game.Enemy", "fields": {"m_health": {"$ref": "hp"}}}]}]})";
}

// A wave asset: units as (template, count) pairs.
std::string Wave(float spawnDelay, const std::vector<std::pair<std::string, int>>& units, bool waitAll = false) {
    std::string text = R"({"$type": "Game.SingleWaveConfig", "spawnDelay": )" + std::to_string(spawnDelay) +
                       R"(, "waitAllEnemiesDefeated": )" + (waitAll ? "true" : "false") + R"(, "units": [)";
    for (size_t i = 0; i < units.size(); ++i) {
        if (i) text += ", ";
        text += R"({"enemyPrefab": {"$template": "prefabs/)" + units[i].first +
                R"("}, "enemiesCount": )" + std::to_string(units[i].second) + "}";
    }
    return text + "]}";
}

struct Spawned {
    std::string name;
    double time;
    int wave;
    EnemySpawner* spawner;
};

class SpawnerTest : public TestSupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        WriteAsset("prefabs/A.json", RobotTemplate("A"));
        WriteAsset("prefabs/B.json", RobotTemplate("B"));
        WriteAsset("resources/Waves/AAB.asset.json", Wave(1.5f, {{"A", 2}, {"B", 1}}));
        WriteAsset("resources/Waves/A.asset.json", Wave(1.5f, {{"A", 1}}));
        // Its 12-second spawn delay is longer than the ten-second pause between waves, which is
        // the case one test needs.
        WriteAsset("resources/Waves/SlowB.asset.json", Wave(12.0f, {{"B", 1}}));
        WriteAsset("resources/Waves/Empty.asset.json", Wave(1.5f, {}));
        WriteAsset("resources/Waves/ClearFirst.asset.json", Wave(1.0f, {{"A", 1}}, true));
        config = AddLevelSetup();
        nodes = Build(R"({"objects": [
            {"name": "Start", "components": [{"type": "Game.PathNode"}]},
            {"name": "Base", "components": [{"type": "Game.PathNode"}]}]})");
        // Bus events are counted for the whole level, whichever spawner raised them; tests that
        // need one spawner's own event subscribe to it directly.
        busSubscriptions.Subscribe<EnemySpawner::OnNewWaveStarted>(
            Bus(), [this](const EnemySpawner::OnNewWaveStarted&) { waveStarts.push_back(World().ScaledTime()); });
        busSubscriptions.Subscribe<EnemySpawner::OnAllWavesCompleted>(
            Bus(), [this](const EnemySpawner::OnAllWavesCompleted&) { ++completions; });
    }
    void TearDown() override {
        // The listeners capture this fixture and hang on its bus, so they go before the base class
        // takes its world down.
        busSubscriptions.Unsubscribe();
        CombatFixture::TearDown();
    }

    EnemySpawner* MakeSpawner(const std::vector<std::string>& waves, int killsToActivate = 0,
                              int killsToDeactivate = 0, const Engine::Vector3& position = {5, 0, 1}) {
        // Joins the wave names into a JSON list; an empty vector gives "[]", which is a valid
        // spawner without waves.
        std::string list;
        for (const std::string& w : waves) list += (list.empty() ? "" : ", ") + (R"({"$asset": "Waves/)" + w + R"("})");
        // Each spawner gets its own start and base node. The order of the objects matters: the
        // lines below take nodes from 0 and 1 and the portal from 2.
        auto objects = Build(R"({"objects": [
            {"name": "Start", "id": "s", "components": [{"type": "Game.PathNode", "id": "sn"}]},
            {"name": "Base", "id": "b", "components": [{"type": "Game.PathNode", "id": "bn"}]},
            {"name": "Portal", "transform": {"position": {"x": )" +
                             std::to_string(position.x) + R"(, "y": )" + std::to_string(position.y) + R"(, "z": )" +
                             std::to_string(position.z) + R"(}}, "components": [{"type": "Game.EnemySpawner", "fields": {
                "m_startNode": {"$ref": "sn"}, "m_destinationNode": {"$ref": "bn"},
                "m_waves": [)" + list + R"(], "m_requiredKillsToActivate": )" +
                             std::to_string(killsToActivate) + R"(, "m_requiredKillsToDeactivate": )" +
                             std::to_string(killsToDeactivate) + "}}]}]}");
        auto* spawner = objects[2]->GetComponent<EnemySpawner>();
        startNodes.push_back(objects[0]->GetComponent<Game::PathNode>());
        baseNodes.push_back(objects[1]->GetComponent<Game::PathNode>());
        spawners.push_back(spawner);
        return spawner;
    }

    // One frame, noting the enemies that appeared in it.
    void Step() {
        World().RunFrame();
        for (EnemySpawner* spawner : spawners) {
            Engine::Transform& t = spawner->GetTransform();
            // Spawned enemies become children of the portal, so children past the remembered count
            // are new. A portal not met before starts at 0 through the map's default.
            for (int i = seen[spawner]; i < t.ChildCount(); ++i) {
                auto* object = t.Child(i)->Owner();
                // The time is read after the frame has run, hence the tolerances of a frame or so
                // in the tests.
                spawned.push_back({object->Name(), World().ScaledTime(), object->GetComponent<BelongsToWave>()->waveNumber,
                                   spawner});
            }
            seen[spawner] = t.ChildCount();
        }
    }
    void StepSeconds(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding one more frame.
        const double end = World().ScaledTime() + seconds - 1e-9;
        while (World().ScaledTime() < end) Step();
    }
    void KillAll() {
        // Copied first, because a death may change the tracker's list while it is being walked.
        std::vector<Enemy*> alive;
        for (Enemy* enemy : Game::ObjectTracker::Get<Enemy>()) alive.push_back(enemy);
        for (Enemy* enemy : alive) {
            bool isDeath = false;
            // 100 is far above the 5 or 7 health of the enemies used here, so one hit kills.
            enemy->GetHealth()->DealDamage(100.0f, isDeath);
        }
    }

    static constexpr double kFrame = 1.0 / 60.0;

    std::shared_ptr<Game::GameConfig> config;
    std::vector<Engine::SceneObject*> nodes;
    std::vector<EnemySpawner*> spawners;
    std::vector<Game::PathNode*> startNodes;
    std::vector<Game::PathNode*> baseNodes;
    std::map<EnemySpawner*, int> seen;
    std::vector<Spawned> spawned;
    std::vector<double> waveStarts;
    int completions = 0;
    Game::Subscriptions busSubscriptions;
};

// With delays of 1.5 the first wave spawns at 2.0, 3.5 and 5.0, and the second ten seconds after
// the last of these, at 15.0. The wave number reads 0 until the first wave begins.
TEST_F(SpawnerTest, SpawnsWavesInOrderWithTheirDelays) {
    EnemySpawner* spawner = MakeSpawner({"AAB", "A"});
    spawner->StartSpawner(1);
    EXPECT_EQ(spawner->currentWaveNumber, 0);
    EXPECT_TRUE(spawner->IsActive());
    StepSeconds(20);

    ASSERT_EQ(spawned.size(), 4u);
    const char* names[] = {"A", "A", "B", "A"};
    const double times[] = {2.0, 3.5, 5.0, 15.0};
    const int waves[] = {1, 1, 1, 2};
    for (size_t i = 0; i < spawned.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawned[i].name, names[i]);
        EXPECT_NEAR(spawned[i].time, times[i], 1.5 * kFrame);
        EXPECT_EQ(spawned[i].wave, waves[i]);
    }
    ASSERT_EQ(waveStarts.size(), 2u);
    EXPECT_NEAR(waveStarts[0], 2.0, 1.5 * kFrame);
    EXPECT_NEAR(waveStarts[1], 15.0, 1.5 * kFrame);
    EXPECT_EQ(spawner->currentWaveNumber, 2);
    EXPECT_EQ(completions, 0) << "enemies are still on the field";
}

TEST_F(SpawnerTest, SpawnedEnemyStandsAtThePortalAndIsSentToTheBase) {
    EnemySpawner* spawner = MakeSpawner({"A"});
    spawner->StartSpawner(1);
    StepSeconds(2.1);
    ASSERT_EQ(spawned.size(), 1u);
    Engine::SceneObject* enemy = spawner->GetTransform().Child(0)->Owner();
    EXPECT_EQ(enemy->GetTransform().Position(), Engine::Vector3(5, 0, 1));
    auto* agent = enemy->GetComponent<FakePathAgent>();
    // Both nodes must be the ones built for this portal, and the agent must be set up and sent off
    // exactly once.
    EXPECT_EQ(agent->from.Get(), startNodes[0]);
    EXPECT_EQ(agent->destination.Get(), baseNodes[0]);
    EXPECT_EQ(agent->initCalls, 1);
    EXPECT_EQ(agent->moveCalls, 1);
    EXPECT_EQ(Game::ObjectTracker::Count<BelongsToWave>(), 1);
}

struct StartCase {
    int initialWave;
    int readsDuringDelay;
    int firstWave;
};

// Start values below 1 are read as wave 1. During the opening delay the number reads 0 for a start
// from the first wave, but already 3 for a start from wave 3.
TEST_F(SpawnerTest, StartWave) {
    const StartCase cases[] = {{0, 0, 1}, {1, 0, 1}, {-4, 0, 1}, {3, 3, 3}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.initialWave);
        spawned.clear();
        seen.clear();
        EnemySpawner* spawner = MakeSpawner({"A", "A", "A"});
        spawner->StartSpawner(c.initialWave);
        StepSeconds(1.0);
        EXPECT_EQ(spawner->currentWaveNumber, c.readsDuringDelay);
        // Together with the second above this makes 2.1, just past the opening delay, so one enemy
        // is out and the next wave is far off.
        StepSeconds(1.1);
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0].wave, c.firstWave);
        // Stopped and dropped from the watched list, so that its later waves cannot leak into the
        // next case.
        spawner->StopSpawner();
        spawners.clear();
    }
}

TEST_F(SpawnerTest, EnemyLevelFollowsTheWaveNumber) {
    EnemySpawner* spawner = MakeSpawner({"A", "A", "A", "A"});
    spawner->StartSpawner(3);
    // Wave 3 spawns at 2.0 and wave 4 at 12.0, so both are out by 12.1.
    StepSeconds(2.1 + 10);
    ASSERT_EQ(spawned.size(), 2u);
    auto* third = spawner->GetTransform().Child(0)->Owner()->GetComponent<Enemy>();
    auto* fourth = spawner->GetTransform().Child(1)->Owner()->GetComponent<Enemy>();
    // Wave 3 still has the template's 5 health; wave 4 is the first on the next level, which adds
    // 2.
    EXPECT_FLOAT_EQ(third->GetHealth()->Max(), 5.0f);
    EXPECT_FLOAT_EQ(fourth->GetHealth()->Max(), 7.0f);
    EXPECT_EQ(fourth->MoneyOnDeath(), 6);
}

TEST_F(SpawnerTest, ZeroWavesPerEnemyLevelIsLoggedAndReadAsOne) {
    // Changed before the spawner is started. Read as one wave per level, wave 2 is already a level
    // up, so its enemy has 7 health instead of 5.
    config->wavesPerEnemyLevel = 0;
    Engine::LogCapture log;
    EnemySpawner* spawner = MakeSpawner({"A", "A"});
    spawner->StartSpawner(2);
    StepSeconds(2.1);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_FLOAT_EQ(spawner->GetTransform().Child(0)->Owner()->GetComponent<Enemy>()->GetHealth()->Max(), 7.0f);
    EXPECT_GE(log.Count("wavesPerEnemyLevel", Engine::LogLevel::Error), 1);
}

// The opening delay still runs in full; then the end is announced once on the bus and once on the
// spawner, without a wave start.
TEST_F(SpawnerTest, StartBeyondTheLastWaveOnlyWaitsForTheEnd) {
    EnemySpawner* spawner = MakeSpawner({"A"});
    int raised = 0;
    auto listener = spawner->onAllWavesCompleted.Subscribe([&] { ++raised; });
    spawner->StartSpawner(5);
    StepSeconds(2.0 + 2 * kFrame);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(waveStarts.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(raised, 1);
}

TEST_F(SpawnerTest, EmptyWaveListIsLoggedAndEndsTheLevel) {
    // Capturing begins before the start, since the warning comes from StartSpawner itself and not
    // from a later frame.
    Engine::LogCapture log;
    EnemySpawner* spawner = MakeSpawner({});
    spawner->StartSpawner(1);
    EXPECT_EQ(log.Count("has no waves", Engine::LogLevel::Warning), 1);
    StepSeconds(2.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpawnerTest, SpawnDelayLongerThanTheWaveDelayGoesOnNextFrame) {
    EnemySpawner* spawner = MakeSpawner({"SlowB", "A"});
    spawner->StartSpawner(1);
    StepSeconds(2.0 + 12.0 + 3 * kFrame);
    ASSERT_EQ(spawned.size(), 2u);
    // The ten seconds have passed by the time the 12-second spawn delay ends, so the waits are not
    // added up: the gap is 12 seconds and about one frame, not 22.
    EXPECT_NEAR(spawned[1].time - spawned[0].time, 12.0 + kFrame, 1.5 * kFrame);
}

TEST_F(SpawnerTest, WaveThatWaitsForTheFieldToClear) {
    EnemySpawner* spawner = MakeSpawner({"ClearFirst", "A"});
    spawner->StartSpawner(1);
    // Without the wait for a clear field, the next wave would have come at about 12 seconds.
    StepSeconds(30);
    EXPECT_EQ(spawned.size(), 1u);
    KillAll();
    // Too short for another ten-second pause, so that pause is not served again after the field is
    // cleared.
    StepSeconds(1.0 + 2 * kFrame);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1].wave, 2);
}

TEST_F(SpawnerTest, PauseHoldsOnlyAtTheWaveBoundary) {
    EnemySpawner* spawner = MakeSpawner({"AAB", "A"});
    spawner->StartSpawner(1);
    // Only the first of three units is out here; the others follow at 3.5 and 5.0 despite the
    // pause.
    StepSeconds(2.1);
    spawner->SetPaused(true);
    StepSeconds(30);
    EXPECT_EQ(spawned.size(), 3u) << "the wave in progress goes on";
    EXPECT_EQ(waveStarts.size(), 1u);
    spawner->SetPaused(false);
    // The time between waves ran out during the pause, so two frames are enough for wave 2 to
    // start and spawn.
    StepSeconds(2 * kFrame);
    EXPECT_EQ(waveStarts.size(), 2u);
    EXPECT_EQ(spawned.size(), 4u);
}

TEST_F(SpawnerTest, RestartBeginsAgainFromTheGivenWave) {
    EnemySpawner* spawner = MakeSpawner({"A", "A", "A"});
    spawner->StartSpawner(1);
    StepSeconds(2.1 + 10);
    ASSERT_EQ(spawned.size(), 2u);
    // The wave number jumps to 2 at once, but the two-second opening delay is served again:
    // nothing at 1.9, one enemy by 2.1.
    spawner->StartSpawner(2);
    EXPECT_EQ(spawner->currentWaveNumber, 2);
    StepSeconds(1.9);
    EXPECT_EQ(spawned.size(), 2u);
    StepSeconds(0.2);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[2].wave, 2);
}

TEST_F(SpawnerTest, ActivationAndDeactivationByKills) {
    EnemySpawner* first = MakeSpawner({"A", "A", "A"});
    // Needs one kill to start and stops at the second.
    EnemySpawner* second = MakeSpawner({"A", "A"}, 1, 2);
    first->TryRestartSpawner(1);
    second->TryRestartSpawner(1);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive()) << "needs one kill first";

    StepSeconds(2.1);
    KillAll();  // kill 1: the second spawner starts with wave 1
    EXPECT_TRUE(second->IsActive());
    StepSeconds(2.1);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[1].spawner, second);
    EXPECT_EQ(spawned[1].wave, 1);

    KillAll();  // kill 2: the second spawner stops; the first never does
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(first->IsActive());
    // Each spawner counts kills across the field: one victim came from each portal, yet both read
    // 2. The second also counted the kill made before it was active.
    EXPECT_EQ(first->EnemyKills(), 2);
    EXPECT_EQ(second->EnemyKills(), 2);
    // Long enough for the first spawner's wave 2 at 12.0, whose enemy is the victim of kill 3.
    StepSeconds(15);
    for (size_t i = 2; i < spawned.size(); ++i) EXPECT_EQ(spawned[i].spawner, first);

    KillAll();  // kill 3: already past its threshold, it goes on with the next wave
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->currentWaveNumber, 2);
    // Ends at about 21.3, before the first spawner's third wave at 22.0, so the newest entry
    // belongs to the second.
    StepSeconds(2.1);
    EXPECT_EQ(spawned.back().spawner, second);
    EXPECT_EQ(spawned.back().wave, 2);
}

TEST_F(SpawnerTest, EndWaitsForOtherSpawnersAndTheLevelIsWonOnce) {
    EnemySpawner* shortOne = MakeSpawner({"A"});
    EnemySpawner* longOne = MakeSpawner({"A", "A"});
    int raised = 0;
    auto l1 = shortOne->onAllWavesCompleted.Subscribe([&] { ++raised; });
    auto l2 = longOne->onAllWavesCompleted.Subscribe([&] { ++raised; });
    shortOne->StartSpawner(1);
    longOne->StartSpawner(1);
    StepSeconds(2.1);
    KillAll();
    // At 7.1 the short spawner is done and the field is empty, but the long one still has a wave
    // due at 12.0.
    StepSeconds(5);
    EXPECT_EQ(completions, 0) << "the other spawner is between its waves";
    EXPECT_TRUE(longOne->IsRunningWaves());
    EXPECT_FALSE(shortOne->IsRunningWaves());

    StepSeconds(6);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(completions, 0) << "an enemy is on the field";
    KillAll();
    // The last spawn came at 12.0 and its delay of 1.5 ends at 13.5: this step stops at 13.4, the
    // next at 13.6.
    StepSeconds(0.3);
    EXPECT_EQ(completions, 0) << "the last spawn's delay still runs";
    StepSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(raised, 1);
    // Exactly one of the two makes the announcement; which one is left open.
    EXPECT_TRUE(shortOne->HasAnnouncedAllWaves() != longOne->HasAnnouncedAllWaves());
    StepSeconds(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SpawnerTest, CorpsesDoNotHoldTheEnd) {
    EnemySpawner* spawner = MakeSpawner({"A"});
    spawner->StartSpawner(1);
    StepSeconds(2.1);
    KillAll();
    // Reaches 3.6, just past the 1.5 delay that follows the spawn at 2.0. The dead enemy is no
    // longer tracked, although its object remains a child of the portal.
    StepSeconds(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spawner->GetTransform().ChildCount(), 1) << "the body is still there";
    EXPECT_EQ(Game::ObjectTracker::Count<BelongsToWave>(), 0);
}

TEST_F(SpawnerTest, MissingLevelSetupFallsBackToDefaults) {
    // Removes the setup that SetUp added, before the spawner is built. The start logs one error
    // and still spawns after the usual two seconds.
    Engine::DestroyImmediate(Game::ObjectTracker::GetAny<Game::LevelSetup>()->Owner());
    Engine::LogCapture log;
    EnemySpawner* spawner = MakeSpawner({"A"});
    spawner->StartSpawner(1);
    EXPECT_EQ(log.Count("found no LevelSetup", Engine::LogLevel::Error), 1);
    StepSeconds(2.1);
    EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace

TEST_F(SpawnerTest, TheLevelControllerRestartsEverySpawnerAndPausesThem) {
    auto* first = MakeSpawner({"A", "A"});
    auto* second = MakeSpawner({"A"}, 0, 0, {-5, 0, 1});
    // No test code starts the spawners here; adding the controller is what sets both going.
    Engine::SceneObject::Create("Controller")->AddComponent<Game::GameplaySceneController>();
    StepSeconds(2.0);
    EXPECT_TRUE(first->IsRunningWaves());
    EXPECT_TRUE(second->IsRunningWaves());
    ASSERT_EQ(spawned.size(), 2u);  // wave 1 of each spawner

    auto* controller = Game::ObjectTracker::GetAny<Game::GameplaySceneController>();
    ASSERT_NE(controller, nullptr);
    controller->SetPaused(true);
    // A pause through the controller also disables the path agents of enemies already out, which
    // pausing a spawner alone is not shown to do.
    for (Enemy* enemy : Game::ObjectTracker::Get<Enemy>()) EXPECT_FALSE(enemy->PathfindingAgentComponent()->IsEnabled());
    EXPECT_TRUE(first->IsPaused());
    EXPECT_TRUE(second->IsPaused());
    controller->SetPaused(false);
    for (Enemy* enemy : Game::ObjectTracker::Get<Enemy>()) EXPECT_TRUE(enemy->PathfindingAgentComponent()->IsEnabled());
    EXPECT_FALSE(first->IsPaused());
}
