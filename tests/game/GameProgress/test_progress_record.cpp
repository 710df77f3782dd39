/*
 * Pins the stored form of the progress record: its key, its JSON text and what comes back from
 * that text. Records pass through DefaultJsonStorage into a default KeyValueStore that the fixture
 * replaces around each test. The remaining checks cover Reset and the rule for an empty tower
 * slot, which need no storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Serialization/Json.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Modules/Storage/DefaultJsonStorage.h"

namespace {

using Engine::KeyValueStore;
using Game::GameProgressData;
using Game::TowerType;

// Spelled out here so that a changed key, under which progress already stored would no longer be
// found, fails a test.
const std::string kRecordKey = "Game.GameProgressData_storage_$^";

class ProgressRecordTest : public ::testing::Test {
protected:
    void SetUp() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }
    void TearDown() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }
};

TEST_F(ProgressRecordTest, FreshRecordWritesOnlyItsEmptyLists) {
    EXPECT_EQ(Game::DefaultJsonStorage::RecordKey(GameProgressData::kTypeName), kRecordKey);
    // Numbers equal to zero are left out of the text, but the lists are written even when empty.
    EXPECT_EQ(Engine::Json::Write(GameProgressData{}), R"({"towersGameplay":[],"towersPanel":[]})");
}

TEST_F(ProgressRecordTest, CommittedRecordLeavesZeroMembersOutAndRestores) {
    {
        // This storage ends with the block, so the one below has no live record to hand out and
        // must read the stored text.
        Game::DefaultJsonStorage storage;
        auto record = storage.GetRef<GameProgressData>();
        EXPECT_EQ(record->levelNumber, 0);
        record->levelNumber = 3;
        record->levelCurrency = 120;
        record->towersPanel = {{2, TowerType::Laser}, {0, TowerType::Basic}, {1, TowerType::Basic}};
        // Too large for 32 bits, so a narrowed timestamp would not survive the round trip.
        record->timestampSeconds = 1'800'000'000'123;
        storage.Commit(*record);
    }
    // The slot {0, Basic} has only zero members and is written as {}, which keeps its place in the
    // list; Laser is stored as 7.
    EXPECT_EQ(KeyValueStore::Default().GetString(kRecordKey),
              R"({"levelNumber":3,"levelCurrency":120,"towersGameplay":[],)"
              R"("towersPanel":[{"level":2,"type":7},{},{"level":1}],"timestampSeconds":1800000000123})");

    Game::DefaultJsonStorage storage;
    auto restored = storage.GetRef<GameProgressData>();
    EXPECT_EQ(restored->levelNumber, 3);
    EXPECT_EQ(restored->levelWaveNumber, 0);
    ASSERT_EQ(restored->towersPanel.size(), 3u);
    EXPECT_EQ(restored->towersPanel[0].type, TowerType::Laser);
    EXPECT_TRUE(restored->towersPanel[1].IsEmpty());
    EXPECT_FALSE(restored->towersPanel[2].IsEmpty());
    EXPECT_EQ(restored->timestampSeconds, 1'800'000'000'123);
}

TEST_F(ProgressRecordTest, ResetKeepsTheTimestamp) {
    GameProgressData record;
    record.levelNumber = 4;
    record.levelWaveNumber = 2;
    record.levelCurrency = 9;
    record.towersGameplay.push_back({1, TowerType::Sniper});
    record.towersPanel.push_back({1, TowerType::Sniper});
    record.timestampSeconds = 77;
    record.Reset();
    EXPECT_EQ(Engine::Json::Write(record), R"({"towersGameplay":[],"towersPanel":[],"timestampSeconds":77})");
}

TEST(TowerInfoTest, LevelZeroOrLessIsAnEmptySlot) {
    for (auto [level, empty] : {std::pair{-1, true}, {0, true}, {1, false}})
        EXPECT_EQ((GameProgressData::TowerInfo{level, TowerType::Basic}.IsEmpty()), empty) << level;
}

}  // namespace
