// The sound manager made at start-up outlives the start-up scene, so levels have sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Game/Startup/Preloading.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/TestWorld.h"

namespace {

// Unregisters what preloading sets up, so neither an earlier test's services nor this one's leak
// into the next.
void ClearStartupServices() {
    Game::Services::Set<Game::IEventBus>(nullptr);
    Game::Services::Set<Game::IStorage>(nullptr);
    Game::Services::Set<Game::SessionTracker>(nullptr);
    Game::Services::Set<Game::BackButtonListener>(nullptr);
}

TEST(SoundManagerKept, SurvivesTheSwitchFromTheStartUpScene) {
    ClearStartupServices();
    TestSupport::TempDir assets;
    std::filesystem::create_directories(assets.Path() + "/scenes");
    // The stream is a temporary, closed at the end of this statement, so the level is fully on
    // disk before it is loaded.
    std::ofstream(assets.Path() + "/scenes/Level.json") << R"({"objects": [{"name": "Ground"}]})";
    {
        // The inner scope ends the world before the asset root is put back and the services are
        // cleared.
        TestSupport::TestWorld test;
        Engine::Assets::SetRoot(assets.Path());
        Engine::SceneObject::Create("Start-up object");
        Game::Preloading::BeforeSceneLoad();
        ASSERT_TRUE(Engine::SoundManager::Instance());
        // Belonging to the persistent scene is what keeps the manager alive through the Single
        // load below, which replaces the start-up scene.
        EXPECT_EQ(Engine::SoundManager::Instance()->Owner()->OwningScene(), test.World().PersistentScene());

        auto load = Engine::SceneManager::LoadAsync("Level", Engine::LoadSceneMode::Single);
        ASSERT_TRUE(load);
        // Loading advances with the frames; the limit of five makes a stuck load fail the next
        // check instead of hanging.
        for (int i = 0; i < 5 && !load->IsDone(); ++i) test.World().RunFrame();
        ASSERT_TRUE(load->Succeeded());
        EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Level");
        ASSERT_TRUE(Engine::SoundManager::Instance());
        EXPECT_TRUE(Engine::SoundManager::Instance()->IsActiveAndEnabled());
    }
    // The asset root is global, so later tests would otherwise look into the temporary folder.
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    ClearStartupServices();
}

}  // namespace
