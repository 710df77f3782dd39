// Game data that can't be meant is a data error naming the file and the field: negative counts,
// delays and health, and a wave whose enemy template doesn't load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Serialization/Assets.h"
#include "Game/Configs/GameConfig.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/Gameplay/Waves/SingleWaveConfig.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Engine::Assets;
using Engine::LogCapture;
using Engine::LogLevel;

// Gives every test its own world and temporary assets root, holding one enemy template that loads.
// Tests write assets with Put and read the outcome through LoadError or a capture of their own.
class ConfigChecks : public ::testing::Test {
protected:
    ConfigChecks() {
        Game::RegisterGameTypes();
        Assets::SetRoot(m_root.Path());
        // The one template present. Cases that name prefabs/Enemies/Missing rely on nothing else
        // being there.
        Put("prefabs/Enemies/Bot.json", R"({"objects": [{"name": "Bot"}]})");
    }
    // The assets root and the template cache are global. The root is pointed back while m_root
    // still exists, since members are destroyed after this body, and the cache is cleared so that
    // Bot isn't handed to later tests.
    ~ConfigChecks() override {
        Assets::SetRoot(BW_ASSETS_DIR);
        Engine::ClearTemplateCache();
    }

    // The stream is a temporary, so the file is flushed and closed at the end of its statement,
    // before anything can load it. Clearing the cache then makes the next Load read the new text
    // even under a name used before.
    void Put(const std::string& relative, const std::string& text) {
        const fs::path file = fs::path(m_root.Path()) / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        Assets::ClearCache();
    }

    // The error logged for the asset, or "" when it loaded.
    template <class T>
    std::string LoadError(const std::string& text) {
        // Assets live under resources/ and are loaded by the name without that prefix or the
        // suffix, while templates are named by their path from the root. Each call overwrites the
        // same Cfg file.
        Put("resources/Cfg.asset.json", text);
        LogCapture log;
        auto asset = Assets::Load<T>("Cfg");
        if (asset) return "";
        // A failure that logged nothing gets a text of its own, so it can't pass for a successful
        // load. Otherwise the last entry is taken as the error.
        return log.Entries().empty() ? "(nothing logged)" : log.Entries().back().message;
    }

    // Both members are built before the constructor body runs, which needs the path of m_root.
    TestSupport::TestWorld m_world;
    TestSupport::TempDir m_root;
};

TEST_F(ConfigChecks, WavesCheckTheirCountsDelaysAndTemplatesWhenTheyLoad) {
    struct Case {
        const char* units;
        const char* field;
    };
    // The second case has a good first unit and a second one without a prefab, so the expected
    // index 1 shows that the path names the failing unit and not simply the first.
    const Case cases[] = {
        {R"("units": [{"enemyPrefab": {"$template": "prefabs/Enemies/Missing"}, "enemiesCount": 2}])",
         "units[0].enemyPrefab"},
        {R"("units": [{"enemyPrefab": {"$template": "prefabs/Enemies/Bot"}}, {"enemiesCount": 2}])",
         "units[1].enemyPrefab"},
        {R"("units": [{"enemyPrefab": {"$template": "prefabs/Enemies/Bot"}, "enemiesCount": -1}])",
         "units[0].enemiesCount"},
        {R"("spawnDelay": -0.5, "units": [])", "spawnDelay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const std::string error =
            LoadError<Game::SingleWaveConfig>(std::string(R"({"$type": "Game.SingleWaveConfig", )") + c.units + "}");
        EXPECT_NE(error.find("Cfg.asset.json"), std::string::npos) << error;
        // The quotes are part of the search, so the name must match as a whole: 'spawnDelay' would
        // not be found inside a longer field path.
        EXPECT_NE(error.find("field '" + std::string(c.field) + "'"), std::string::npos) << error;
    }
    // Zero is the limit that still passes, for the delay as well as the count.
    EXPECT_EQ(LoadError<Game::SingleWaveConfig>(
                  R"({"$type": "Game.SingleWaveConfig", "spawnDelay": 0, "units": [)"
                  R"({"enemyPrefab": {"$template": "prefabs/Enemies/Bot"}, "enemiesCount": 0}]})"),
              "");
}

TEST_F(ConfigChecks, GameConfigRefusesNegativeDelaysAndLogsAnEmptyTowerList) {
    // One field at a time is set to -1. The empty tower list beside it does not fail a load, as
    // the end of this test shows, so the error has to come from the field.
    const char* fields[] = {"spawnDelayUnits", "spawnDelayWaves", "spawnDelayInitial", "offlineIncomePerHour"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        const std::string error = LoadError<Game::GameConfig>(std::string(R"({"$type": "Game.GameConfig", ")") +
                                                              field + R"(": -1, "towersConfig": []})");
        EXPECT_NE(error.find("field '" + std::string(field) + "'"), std::string::npos) << error;
    }
    // Negative values nested in attack entries, down to a list element. A rocket amount of -2 set
    // in code is read as 1 with a warning, but in data it refuses the load.
    const char* attacks[] = {
        R"({"$type": "Game.AttackButtonConfig", "secondsCooldown": -5})",
        R"({"$type": "Game.LaserAttackButtonConfig", "attackDelay": -0.1})",
        R"({"$type": "Game.RocketsAttackButtonConfig", "delayBetweenRockets": -1})",
        R"({"$type": "Game.RocketsAttackButtonConfig", "sizePerLevel": [1], "rocketsAmountPerLevel": [-2]})",
    };
    for (const char* attack : attacks) {
        SCOPED_TRACE(attack);
        const std::string error = LoadError<Game::GameConfig>(
            std::string(R"({"$type": "Game.GameConfig", "attackButtonConfig": [)") + attack + "]}");
        EXPECT_NE(error.find("must not be negative"), std::string::npos) << error;
        EXPECT_NE(error.find("Cfg.asset.json"), std::string::npos) << error;
    }
    // Written and loaded by hand, because LoadError returns an empty text for a successful load
    // and drops its capture, and with it the warning checked here.
    Put("resources/Cfg.asset.json", R"({"$type": "Game.GameConfig", "towersConfig": []})");
    LogCapture log;
    EXPECT_TRUE(Assets::Load<Game::GameConfig>("Cfg"));
    EXPECT_EQ(log.Count("towersConfig", LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("Cfg.asset.json", LogLevel::Warning), 1);
}

TEST_F(ConfigChecks, NegativeHealthAndKillCountsInScenesAreErrors) {
    struct Case {
        const char* component;
        const char* field;
    };
    const Case cases[] = {
        {R"({"type": "Game.Health", "fields": {"m_max": -10}})", "m_max"},
        {R"({"type": "Game.EnemySpawner", "fields": {"m_requiredKillsToActivate": -1}})", "m_requiredKillsToActivate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // Holds a copy of the error, since the caught reference ends with its handler. It stays
        // empty if Build doesn't throw, which the ASSERT below reports.
        std::optional<Engine::SceneDataError> error;
        try {
            // The scene comes from text in memory; the path is just the name handed over with it,
            // and no such file is written. Problems in scene data arrive as exceptions, unlike the
            // logged asset errors above.
            Engine::SceneLoader::Build(*Engine::SceneData::FromText(
                "scenes/Bad.json", std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component +
                                       "]}]}"));
        } catch (const Engine::SceneDataError& e) {
            error = e;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->ObjectName(), "Thing");
        EXPECT_EQ(error->FieldName(), c.field) << error->what();
    }
}

}  // namespace
