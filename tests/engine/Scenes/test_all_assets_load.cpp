/*
 * Walks the real assets folder and checks that every scene, template and configuration asset it
 * finds can be loaded by the engine with the game's types registered. A helper lists matching
 * files relative to the assets root, and the tests loop over that list with the file name in a
 * trace. Scenes and templates are built in a fresh world per file, while a log capture around that
 * world counts logged errors and exceptions, so a problem that is only logged fails the test too.
 * The fixture must supply types and services first, because level scenes expect them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Serialization/Json.h"
#include "Engine/World.h"
#include "Game/RegisterGameTypes.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "support/TestWorld.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Paths relative to the assets folder of every file under `folder` ending in `suffix`.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> out;
    const fs::path root(BW_ASSETS_DIR);
    if (!fs::is_directory(root / folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        // generic_string gives forward slashes on every platform, which later comparisons such as
        // the one with "scenes/BuildList.json" rely on.
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        // The length test comes first because the sizes are unsigned: a name shorter than the
        // suffix would make the subtraction wrap round.
        if (relative.size() >= suffix.size() && relative.compare(relative.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(relative);
    }
    // Directory iteration has no set order, so sorting keeps runs and their failure output
    // comparable.
    std::sort(out.begin(), out.end());
    return out;
}

class AllAssetsLoad : public ::testing::Test {
protected:
    // Level scenes expect the services the start-up sequence provides.
    AllAssetsLoad() {
        Game::RegisterGameTypes();
        Game::Services::Set<Game::IEventBus>(std::make_shared<Game::DefaultEventBus>(true));
        Game::Services::Set<Game::IStorage>(std::make_shared<Game::DefaultJsonStorage>());
    }
    // This body runs before m_world is destroyed, so both services are already gone when that
    // world is torn down.
    ~AllAssetsLoad() override {
        Game::Services::Set<Game::IStorage>(nullptr);
        Game::Services::Set<Game::IEventBus>(nullptr);
    }
    TestSupport::TestWorld m_world;
};

TEST_F(AllAssetsLoad, BuildListNamesExistingScenes) {
    const auto& list = SceneManager::BuildList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "StartUpScene");
    for (const auto& name : list) EXPECT_TRUE(SceneData::Exists("scenes/" + name + ".json")) << name;
}

TEST_F(AllAssetsLoad, EveryScene) {
    for (const auto& file : FilesUnder("scenes", ".json")) {
        // The build list is a plain array of scene names, not a scene, so Build can't take it.
        if (file == "scenes/BuildList.json") continue;
        SCOPED_TRACE(file);
        // Declared outside the inner block so that it still listens while the world is destroyed
        // at the block's end.
        LogCapture log;
        {
            World world;
            Scene* scene = world.CreateScene(fs::path(file).stem().string(), -1);
            // A data error is caught inside, so its message is reported; another exception type
            // reaches EXPECT_NO_THROW.
            EXPECT_NO_THROW({
                try {
                    SceneLoader::Build(*SceneData::Read(file), scene);
                } catch (const SceneDataError& e) {
                    ADD_FAILURE() << e.what();
                }
            });
        }
        EXPECT_EQ(log.Count("", LogLevel::Error) + log.Count("", LogLevel::Exception), 0);
    }
}

TEST_F(AllAssetsLoad, EveryTemplate) {
    for (const auto& file : FilesUnder("prefabs", ".json")) {
        SCOPED_TRACE(file);
        LogCapture log;
        {
            World world;
            // A template reference has no extension: "prefabs/Turret.json" becomes
            // "prefabs/Turret".
            const std::string path = file.substr(0, file.size() - std::string(".json").size());
            try {
                EXPECT_TRUE(Instantiate(TemplateRef(path), Vector3(0.0f), Quaternion(1, 0, 0, 0)));
            } catch (const SceneDataError& e) {
                ADD_FAILURE() << e.what();
            }
        }
        EXPECT_EQ(log.Count("", LogLevel::Error) + log.Count("", LogLevel::Exception), 0);
    }
}

TEST_F(AllAssetsLoad, EveryConfigurationAsset) {
    const auto& registry = ComponentRegistry::Global();
    for (const auto& file : FilesUnder("resources", ".asset.json")) {
        SCOPED_TRACE(file);
        std::ifstream in(fs::path(BW_ASSETS_DIR) / file);
        std::stringstream text;
        text << in.rdbuf();
        JsonValue json;
        ASSERT_NO_THROW(json = Json::Parse(text.str()));
        ASSERT_TRUE(json.is_object() && json.contains("$type") && json["$type"].is_string());
        const std::string type = json["$type"].get<std::string>();
        if (!registry.HasAssetType(type)) continue;  // parsed only
        // LoadAsset wants the name without folder and suffix. For "resources/Cfg.asset.json" that
        // is 24 - 10 - 11 = 3 characters from position 10, "Cfg".
        const std::string resource =
            file.substr(std::string("resources/").size(), file.size() - std::string("resources/").size() -
                                                              std::string(".asset.json").size());
        LogCapture log;
        EXPECT_TRUE(registry.LoadAsset(type, resource)) << type;
        EXPECT_EQ(log.Count("", LogLevel::Error), 0);
    }
}

}  // namespace
