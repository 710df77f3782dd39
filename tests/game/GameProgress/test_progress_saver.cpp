/*
 * Checks when GameProgressSaver recalculates the progress record and when it commits it. Init
 * takes over or resets the record and marks a commit as pending; after that, events posted on the
 * bus refresh the record at once, while the commit waits for the next frame, the saver's
 * destruction or the world's quit. A counting storage shares one live record with the saver, so
 * the tests can edit it, watch it change and count the writes. The last test replaces that storage
 * with the real JSON one. Services have to be registered before a saver is started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Game/GameProgress/GameProgressSaver.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "support/TestWorld.h"

namespace {

using Engine::LogLevel;
using Game::GameProgressData;
using Game::GameProgressSaver;
using Game::TowerCard;
using Game::TowerType;

// The saver logs this line once per recalculation, so counting it tells how often the record was
// refreshed, apart from how often it was committed.
constexpr const char* kPending = "[GameProgress] New game progress save pending...";

// Hands out one live progress record and counts its commits.
class CountingStorage final : public Game::IStorage {
public:
    // GetRefCore hands out this same object for whatever type is asked, so a change made by a test
    // is seen by the saver at once and the other way round.
    std::shared_ptr<GameProgressData> record = std::make_shared<GameProgressData>();
    int commits = 0;
    // Copies taken at the moment of each commit; later changes to the live record do not alter
    // them.
    std::vector<GameProgressData> committed;

    void CommitEverything() override { ++commits; }

protected:
    std::shared_ptr<Game::IStorageData> GetRefCore(const Game::StorageRecordType&) override { return record; }
    void CommitCore(const Game::StorageRecordType&) override { ++commits; }
    void CommitCore(const Game::StorageRecordType&, Game::IStorageData& data) override {
        // The saver must commit the very record it was given, not a copy of it.
        EXPECT_EQ(&data, record.get());
        ++commits;
        committed.push_back(*record);
    }
    void OverrideCore(const Game::StorageRecordType&, std::shared_ptr<Game::IStorageData>) override {}
    void EraseCore(const Game::StorageRecordType&) override {}
};

// A slot with the drag and drawing parts stubbed out. Holding a card and posting its change stay
// with the base class, which is the part the saver depends on.
class TestSlot : public Game::TowerCardSlot {
public:
    float Distance(Game::DragPosition) override { return 0; }
    void UpdateVisuals() override {}
    void SetHighlight(Game::SlotHighlight) override {}
};

class ProgressSaverTest : public ::testing::Test {
protected:
    // Runs before a test makes its first saver, so the bus and the storage are already in place
    // when the saver looks for them.
    void SetUp() override {
        Game::Services::Set<Game::IEventBus>(m_bus);
        Game::Services::Set<Game::IStorage>(m_storage);
    }
    void TearDown() override {
        Game::Services::Set<Game::IStorage>(nullptr);
        Game::Services::Set<Game::IEventBus>(nullptr);
        Game::ObjectTracker::Clear();
    }

    GameProgressSaver* MakeSaver() { return Engine::SceneObject::Create("Saver")->AddComponent<GameProgressSaver>(); }
    GameProgressData& Record() { return *m_storage->record; }
    void Frame() { m_world.World().RunFrame(); }
    // Events are posted with default contents: the saver is expected to look up the present state
    // itself, not to read it from the event.
    template <class T>
    void Post() { m_bus->Post(T{}); }
    // The whole set of events the saver reacts to; FiveEventsInOneFrame posts the same five, with
    // the first coming from a real currency.
    void PostAllFive() {
        Post<Game::Currency::OnChanged>();
        Post<Game::Enemy::OnDied>();
        Post<Game::EnemySpawner::OnNewWaveStarted>();
        Post<Game::EnemySpawner::OnAllWavesCompleted>();
        Post<Game::TowerCardSlot::OnCardChanged>();
    }
    static Game::EnemySpawner* MakeSpawner(int wave) {
        auto* spawner = Engine::SceneObject::Create("Portal")->AddComponent<Game::EnemySpawner>();
        spawner->currentWaveNumber = wave;
        return spawner;
    }
    static Game::BelongsToWave* MakeTaggedEnemy(int wave) {
        auto* tag = Engine::SceneObject::Create("Robot")->AddComponent<Game::BelongsToWave>();
        tag->waveNumber = wave;
        return tag;
    }

    // Declared first and so destroyed last, when TearDown has already removed the services. Tests
    // that check the write on destruction therefore destroy the saver themselves.
    TestSupport::TestWorld m_world;
    std::shared_ptr<Game::DefaultEventBus> m_bus = std::make_shared<Game::DefaultEventBus>(true);
    std::shared_ptr<CountingStorage> m_storage = std::make_shared<CountingStorage>();
};

TEST_F(ProgressSaverTest, DoesNothingUntilStarted) {
    Engine::LogCapture log;
    GameProgressSaver* saver = MakeSaver();
    EXPECT_EQ(saver->LevelNumber(), GameProgressSaver::kNotStarted);
    EXPECT_FALSE(saver->IsAutoSaving());
    // A saver is tracked as soon as its component exists, even though it ignores events until
    // Init.
    EXPECT_EQ(Game::ObjectTracker::GetAny<GameProgressSaver>(), saver);
    PostAllFive();
    Frame();
    // Destroying a saver that was not started must not write a record it never filled.
    m_world.World().DestroyImmediate(saver->Owner());
    EXPECT_EQ(log.Count(kPending), 0);
    EXPECT_EQ(m_storage->commits, 0);
}

TEST_F(ProgressSaverTest, FreshRecordIsResetToTheStartedLevel) {
    Record().timestampSeconds = 5;
    GameProgressSaver* saver = MakeSaver();
    // The stored level is 0 and the started one 3, so the record is reset. The level and the time
    // are written into it at once, but the commit stays pending until the frame below.
    saver->Init(3);
    EXPECT_EQ(Record().levelNumber, 3);
    EXPECT_TRUE(saver->IsAutoSaving());
    EXPECT_TRUE(saver->HasPendingCommit());
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // The saver read the clock a little earlier than the test does, hence the tolerance of five
    // seconds. The planted value 5 would fail by far.
    EXPECT_NEAR(static_cast<double>(Record().timestampSeconds), static_cast<double>(now), 5.0);
    Frame();
    ASSERT_EQ(m_storage->commits, 1);
    EXPECT_EQ(m_storage->committed[0].levelNumber, 3);
    EXPECT_FALSE(saver->HasPendingCommit());
}

TEST_F(ProgressSaverTest, StoredLevelKeepsItsWaveWhileAnotherLevelStartsOver) {
    const struct {
        int started;
        int expectedWave;
    } cases[] = {{2, 3}, {5, 0}};
    // Level 2 is stored with wave 3. Starting level 2 continues it and keeps wave 3; starting
    // level 5 resets the record, so the wave is 0. Currency and panel cards are recalculated in
    // both cases, and with no currency or slots in the world they come out as 0 and empty.
    for (const auto& c : cases) {
        Record().levelNumber = 2;
        Record().levelWaveNumber = 3;
        Record().levelCurrency = 50;
        Record().towersPanel = {{2, TowerType::Laser}};
        Record().towersGameplay = {{1, TowerType::Sniper}};
        GameProgressSaver* saver = MakeSaver();
        saver->Init(c.started);
        EXPECT_EQ(Record().levelNumber, c.started);
        EXPECT_EQ(Record().levelWaveNumber, c.expectedWave) << c.started;
        EXPECT_EQ(Record().levelCurrency, 0) << "no currency tracked";
        EXPECT_TRUE(Record().towersPanel.empty()) << "refilled from the (no) slots";
        EXPECT_EQ(Record().towersGameplay.size(), c.started == 2 ? 1u : 0u) << "only a reset touches it";
        // Removes the saver so that it does not answer for the next case's record.
        m_world.World().DestroyImmediate(saver->Owner());
    }
}

TEST_F(ProgressSaverTest, WaveValueIsTheLowestLivingWaveCappedByTheLatestSpawnerWave) {
    EXPECT_EQ(GameProgressSaver::GetLowestWaveNumber(), 0) << "no spawner, no enemy";
    MakeTaggedEnemy(4);
    // The result is the smaller of the lowest living wave and the highest spawner wave: min(4, 0)
    // is 0 here.
    EXPECT_EQ(GameProgressSaver::GetLowestWaveNumber(), 0) << "no spawner caps at 0";
    MakeSpawner(3);
    MakeSpawner(5);
    // The spawners are at 3 and 5, and the later one sets the cap: min(4, 5) is 4. A cap taken
    // from the first spawner would give 3.
    EXPECT_EQ(GameProgressSaver::GetLowestWaveNumber(), 4);
    auto* wave2 = MakeTaggedEnemy(2);
    EXPECT_EQ(GameProgressSaver::GetLowestWaveNumber(), 2);
    m_world.World().DestroyImmediate(wave2->Owner());
    MakeTaggedEnemy(7);
    // With wave 2 gone, waves 4 and 7 are alive, so the lowest is 4 again; the newer enemy of wave
    // 7 does not raise it.
    EXPECT_EQ(GameProgressSaver::GetLowestWaveNumber(), 4);
}

TEST_F(ProgressSaverTest, StoredWaveNeverDecreases) {
    const struct {
        int stored;
        int expected;
    } cases[] = {{3, 3}, {1, 2}, {0, 2}};
    // The scene gives min(2, 5), which is 2, and the record keeps the larger of that and what it
    // holds: 3 stays 3, while 1 and 0 rise to 2.
    MakeSpawner(5);
    MakeTaggedEnemy(2);
    MakeTaggedEnemy(4);
    for (const auto& c : cases) {
        // The stored level equals the started one, so Init does not reset the record and the
        // stored wave takes part in the comparison.
        Record().levelNumber = 1;
        Record().levelWaveNumber = c.stored;
        GameProgressSaver* saver = MakeSaver();
        saver->Init(1);
        EXPECT_EQ(Record().levelWaveNumber, c.expected) << c.stored;
        m_world.World().DestroyImmediate(saver->Owner());
    }
}

TEST_F(ProgressSaverTest, FiveEventsInOneFrameGiveFiveRecalculationsAndOneCommit) {
    auto* currency = Engine::SceneObject::Create("Money")->AddComponent<Game::Currency>();
    GameProgressSaver* saver = MakeSaver();
    saver->Init(1);
    // Writes the commit that Init left pending, so the counts below start from a known 1.
    Frame();
    ASSERT_EQ(m_storage->commits, 1);

    Engine::LogCapture log;
    currency->AddMoney(7);  // one of the five, posted by the currency itself
    Post<Game::Enemy::OnDied>();
    Post<Game::EnemySpawner::OnNewWaveStarted>();
    Post<Game::EnemySpawner::OnAllWavesCompleted>();
    Post<Game::TowerCardSlot::OnCardChanged>();
    // Each event recalculates the record straight away, before a frame has run; the commits are
    // merged into the single one of the next frame.
    EXPECT_EQ(log.Count(kPending, LogLevel::Log), 5);
    EXPECT_EQ(Record().levelCurrency, currency->CurrentMoney());
    Frame();
    EXPECT_EQ(m_storage->commits, 2);
    Frame();
    EXPECT_EQ(m_storage->commits, 2) << "nothing new, nothing written";
}

TEST_F(ProgressSaverTest, PendingCommitIsWrittenWhenTheSaverGoes) {
    GameProgressSaver* saver = MakeSaver();
    saver->Init(2);
    // No frame has run since Init, so its commit is still pending and destruction is the last
    // chance to write it.
    m_world.World().DestroyImmediate(saver->Owner());
    EXPECT_EQ(m_storage->commits, 1);

    Engine::LogCapture log;
    Post<Game::Enemy::OnDied>();
    EXPECT_EQ(log.Count(kPending), 0) << "subscriptions dropped";
}

TEST_F(ProgressSaverTest, NothingPendingNothingWrittenOnDestroy) {
    GameProgressSaver* saver = MakeSaver();
    saver->Init(2);
    Frame();
    m_world.World().DestroyImmediate(saver->Owner());
    // The one commit is from the frame; destruction adds a second only when something is pending.
    EXPECT_EQ(m_storage->commits, 1);
}

TEST_F(ProgressSaverTest, PendingCommitIsWrittenOnQuit) {
    GameProgressSaver* saver = MakeSaver();
    saver->Init(2);
    Frame();
    Post<Game::Currency::OnChanged>();
    // The first commit came from the frame above. The event leaves another one pending, and
    // quitting must write it without waiting for a frame.
    m_world.World().Quit();
    EXPECT_EQ(m_storage->commits, 2);
    EXPECT_FALSE(saver->HasPendingCommit());
}

TEST_F(ProgressSaverTest, LevelMismatchStopsSavingWithAWarningPerEvent) {
    GameProgressSaver* saver = MakeSaver();
    saver->Init(2);
    Frame();
    // The saver remembers the level it was started with and compares it with the record. With 4
    // against 2 it must leave the record alone, because it now belongs to another level.
    Record().levelNumber = 4;  // changed behind the saver's back
    Record().levelCurrency = 99;
    EXPECT_FALSE(saver->IsAutoSaving());
    Engine::LogCapture log;
    Post<Game::Currency::OnChanged>();
    Post<Game::Enemy::OnDied>();
    EXPECT_EQ(log.Count("[GameProgress] Can't save progress - level number mismatch! 4 [save] != 2 [local]",
                        LogLevel::Warning),
              2);
    EXPECT_EQ(log.Count(kPending), 0);
    // Still 99: the check comes before the recalculation, which would have set it to 0 with no
    // currency in the world.
    EXPECT_EQ(Record().levelCurrency, 99);
    Frame();
    EXPECT_EQ(m_storage->commits, 1);

    // The started level and the stored one agree again, so the record is recalculated and the 99
    // becomes 0.
    saver->Init(4);  // a new start picks the record up again
    EXPECT_TRUE(saver->IsAutoSaving());
    EXPECT_EQ(Record().levelCurrency, 0);
}

TEST_F(ProgressSaverTest, CardsAreSavedInHierarchyOrderWithEmptySlotsAtLevelZero) {
    auto* panel = Engine::SceneObject::Create("Panel");
    std::vector<TestSlot*> slots;
    for (const char* name : {"A", "B", "C"}) {
        auto* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetParent(&panel->GetTransform());
        slots.push_back(object->AddComponent<TestSlot>());
    }
    // Puts the order on the panel at odds with the order of creation, so a list built in creation
    // order would fail.
    slots[2]->GetTransform().SetSiblingIndex(0);  // order on the panel: C, A, B
    slots[0]->SetNewCard({TowerType::Laser, 2});
    slots[2]->SetNewCard({TowerType::Rocket, 1});

    GameProgressSaver* saver = MakeSaver();
    saver->Init(1);
    ASSERT_EQ(Record().towersPanel.size(), 3u);
    // The order of members differs: a TowerInfo is level then type, while a card is type then
    // level. The empty slot B is saved as level 0 with the Basic type and keeps its place in the
    // list.
    const GameProgressData::TowerInfo expected[] = {{1, TowerType::Rocket}, {2, TowerType::Laser}, {0, TowerType::Basic}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Record().towersPanel[i].level, expected[i].level) << i;
        EXPECT_EQ(Record().towersPanel[i].type, expected[i].type) << i;
    }
    EXPECT_TRUE(Record().towersPanel[2].IsEmpty());

    slots[1]->TryAddCard({TowerType::Sniper, 3});  // posts OnCardChanged
    // Slot B is third on the panel, hence index 2. The record changes on the event itself, with no
    // frame in between.
    EXPECT_EQ(Record().towersPanel[2].level, 3);
    EXPECT_EQ(Record().towersPanel[2].type, TowerType::Sniper);
}

TEST(FillTowerCardSaveTest, ReplacesTheListContents) {
    std::vector<GameProgressData::TowerInfo> list = {{4, TowerType::Laser}, {1, TowerType::Basic}};
    // With no slots given, both old entries must go: the list is replaced, not appended to.
    GameProgressSaver::FillTowerCardSave({}, list);
    EXPECT_TRUE(list.empty());
}

// With the game's own storage: the committed record lands as JSON under its key.
TEST(ProgressSaverStorageTest, CommittedRecordIsStoredAsJson) {
    TestSupport::TestWorld world;
    auto bus = std::make_shared<Game::DefaultEventBus>(true);
    Game::Services::Set<Game::IEventBus>(bus);
    Game::Services::Set<Game::IStorage>(std::make_shared<Game::DefaultJsonStorage>());

    auto* currency = Engine::SceneObject::Create("Money")->AddComponent<Game::Currency>();
    auto* full = Engine::SceneObject::Create("Slot1")->AddComponent<TestSlot>();
    Engine::SceneObject::Create("Slot2")->AddComponent<TestSlot>();
    full->SetNewCard({TowerType::Laser, 2});
    auto* saver = Engine::SceneObject::Create("Saver")->AddComponent<GameProgressSaver>();
    saver->Init(3);
    // Changes the money after Init, so the stored currency has to come from the event and not from
    // the first calculation.
    currency->AddMoney(15);
    world.World().RunFrame();

    const std::string key = "Game.GameProgressData_storage_$^";
    // An absent record reads as an empty object, so the checks below fail with their default
    // values instead of a parse error.
    const auto stored = nlohmann::json::parse(Engine::KeyValueStore::Default().GetString(key, "{}"));
    EXPECT_EQ(stored.value("levelNumber", -1), 3);
    EXPECT_FALSE(stored.contains("levelWaveNumber")) << "zero members are left out";
    EXPECT_EQ(stored.value("levelCurrency", -1), currency->CurrentMoney());
    EXPECT_EQ(stored["towersGameplay"], nlohmann::json::array());
    EXPECT_EQ(stored["towersPanel"], nlohmann::json::parse(R"([{"level":2,"type":7},{}])"));
    // A lower bound in seconds that a stamp from the real clock exceeds and a missing one does
    // not.
    EXPECT_GT(stored.value("timestampSeconds", 0LL), 1'600'000'000LL);

    // This test has no fixture, so it clears the services and the tracker itself.
    Game::Services::Set<Game::IStorage>(nullptr);
    Game::Services::Set<Game::IEventBus>(nullptr);
    Game::ObjectTracker::Clear();
}

}  // namespace
