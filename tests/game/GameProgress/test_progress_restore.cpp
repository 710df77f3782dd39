// Stored progress with values out of their range is mended on restore, and each mend is logged.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Modules/Storage/DefaultJsonStorage.h"

namespace {

using Engine::KeyValueStore;
using Engine::LogCapture;
using Engine::LogLevel;
using Game::GameProgressData;
using Game::TowerType;

class ProgressRestoreTest : public ::testing::Test {
protected:
    void SetUp() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }
    void TearDown() override { KeyValueStore::SetDefault(std::make_shared<KeyValueStore>("")); }

    std::shared_ptr<GameProgressData> Restore(const std::string& text) {
        KeyValueStore::Default().SetString(Game::DefaultJsonStorage::RecordKey(GameProgressData::kTypeName), text);
        m_storage = std::make_unique<Game::DefaultJsonStorage>();
        return m_storage->GetRef<GameProgressData>();
    }

    std::unique_ptr<Game::DefaultJsonStorage> m_storage;
};

TEST_F(ProgressRestoreTest, ValuesOutOfRangeAreLoggedAndMended) {
    LogCapture log;
    auto record = Restore(
        R"({"levelNumber":-4,"levelWaveNumber":-1,"levelCurrency":-30,)"
        R"("towersPanel":[{"level":2,"type":42},{"level":-3,"type":1},{"level":3,"type":-1},{"level":1,"type":8}],)"
        R"("towersGameplay":[{"level":2147483647,"type":2}]})");
    EXPECT_EQ(record->levelNumber, 0);
    EXPECT_EQ(record->levelWaveNumber, 0);
    EXPECT_EQ(record->levelCurrency, 0);
    ASSERT_EQ(record->towersPanel.size(), 4u);  // the list keeps its slots
    EXPECT_TRUE(record->towersPanel[0].IsEmpty());
    EXPECT_EQ(record->towersPanel[0].type, TowerType::Basic);
    EXPECT_EQ(record->towersPanel[1].level, 0);
    EXPECT_TRUE(record->towersPanel[2].IsEmpty());
    EXPECT_EQ(record->towersPanel[2].type, TowerType::Basic);
    EXPECT_EQ(record->towersPanel[3].level, 1);
    EXPECT_EQ(record->towersPanel[3].type, TowerType::Sniper);
    // Merging raises a card's level by one: only a level that would overflow is clamped.
    ASSERT_EQ(record->towersGameplay.size(), 1u);
    EXPECT_EQ(record->towersGameplay[0].level, INT_MAX - 1);
    EXPECT_EQ(record->towersGameplay[0].type, TowerType::Explosive);

    EXPECT_EQ(log.Count("[GameProgress]", LogLevel::Warning), 7);
    EXPECT_TRUE(log.Contains("levelNumber"));
    EXPECT_TRUE(log.Contains("towersPanel[0].type"));
    EXPECT_TRUE(log.Contains("towersGameplay[0].level"));
}

TEST_F(ProgressRestoreTest, LargeLevelsStayValid) {
    LogCapture log;
    auto record = Restore(R"({"levelNumber":1000000,"levelWaveNumber":5000,"towersPanel":[{"level":90000,"type":7}]})");
    EXPECT_EQ(record->levelNumber, 1000000);  // general levels repeat for ever
    EXPECT_EQ(record->levelWaveNumber, 5000);
    EXPECT_EQ(record->towersPanel[0].level, 90000);
    EXPECT_EQ(log.Count("[GameProgress]"), 0);

    // The level after the last one must still fit: the highest level reads one lower.
    EXPECT_EQ(Restore(R"({"levelNumber":2147483647})")->levelNumber, INT_MAX - 1);
}

}  // namespace
