// A queued scene request whose load failed is dropped with an error, so later switches to that
// scene still happen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Modules/Scenes/SceneController.h"
#include "Modules/Scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

using Engine::LogLevel;

struct RoomSettings : Game::SceneSettings {
    int value = 0;
};

class RoomController : public Game::SceneController<RoomController, RoomSettings> {
public:
    // The scene files name the component by this text, so it must match the type written in the
    // fixture's JSON.
    static constexpr std::string_view kTypeName = "Game.Tests.RoomController";
    static constexpr std::string_view kSceneName = "Room";
    // Returns the raw pointer, so a test can tell missing settings from default ones and compare
    // addresses.
    RoomSettings* Received() const { return m_settings.get(); }
};

class FailedSceneRequest : public ::testing::Test {
protected:
    // Prepares two kinds of failure: Garbled is JSON cut off in the middle, while Broken parses
    // but names a component type that isn't registered.
    FailedSceneRequest() {
        Engine::ComponentRegistry::Global().Register<RoomController>();
        Put("Room", R"({"objects":[{"name":"Controller","components":[{"type":"Game.Tests.RoomController"}]}]})");
        Put("Garbled", R"({"objects": [)");
        Put("Broken", R"({"objects":[{"name":"X","components":[{"type":"Game.Tests.NoSuchType"}]}]})");
        Engine::Assets::SetRoot(m_assets.Path());
    }
    // The asset root is global and m_assets is destroyed after this body, so the root is moved off
    // the temporary folder first.
    ~FailedSceneRequest() override { Engine::Assets::SetRoot(BW_ASSETS_DIR); }

    void Put(const std::string& name, const std::string& text) {
        const auto folder = std::filesystem::path(m_assets.Path()) / "scenes";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json")) << text;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_world.World().RunFrame();
    }
    // Searches root objects only, which is enough because Put's Room scene holds its controller on
    // a root.
    static RoomController* FindRoom() {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (Engine::SceneObject* root : scene->Roots())
                if (auto* c = root->GetComponent<RoomController>()) return c;
        return nullptr;
    }
    static std::shared_ptr<RoomSettings> Settings(int value) {
        auto settings = std::make_shared<RoomSettings>();
        settings->value = value;
        return settings;
    }

    TestSupport::TempDir m_assets;
    TestSupport::TestWorld m_world;
};

TEST_F(FailedSceneRequest, IsDroppedSoALaterSwitchToTheSameSceneLoads) {
    for (const char* broken : {"Garbled", "Broken"}) {
        SCOPED_TRACE(broken);
        Engine::LogCapture log;
        // The second argument replaces the scene name Room, so the failing request and the later
        // one share a controller type, which is what the duplicate check could trip over.
        Game::Scenes::SwitchTo<RoomController>(Settings(1), broken);
        Frames(4);
        EXPECT_TRUE(Game::Scenes::NothingToShow());
        EXPECT_EQ(log.Count("[Scenes] Scene 'RoomController'", LogLevel::Error), 1);
        // That text belongs to the error for a loaded request still in the queue; a failed load
        // must not end up there.
        EXPECT_EQ(log.Count("Que pasa"), 0);

        auto later = Settings(2);
        Game::Scenes::SwitchTo<RoomController>(later);
        Frames(4);
        EXPECT_EQ(log.Count("Trying to load the same scene twice"), 0);
        ASSERT_NE(FindRoom(), nullptr);
        // Compared by address, because the first pass's settings also hold 2 and a value check
        // could not tell the new Room from the earlier one.
        EXPECT_EQ(FindRoom()->Received(), later.get());
        EXPECT_TRUE(Game::Scenes::NothingToShow());
    }
}

TEST_F(FailedSceneRequest, AFailedAdditiveLoadDoesNotBlockTheQueue) {
    Engine::LogCapture log;
    Game::Scenes::OpenAdditive<RoomController>(Settings(1), "Broken");
    Frames(4);
    EXPECT_TRUE(Game::Scenes::NothingToShow());
    EXPECT_FALSE(Game::Scenes::IsSomeSceneCurrentlyLoading());
    Game::Scenes::OpenAdditive<RoomController>(Settings(2));
    Frames(4);
    ASSERT_NE(FindRoom(), nullptr);
    // The failed request carried 1, so 2 shows that the settings came from the second request.
    EXPECT_EQ(FindRoom()->Received()->value, 2);
}

}  // namespace
