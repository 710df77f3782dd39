/*
 * Runs the start-up scene against a stored progress record and follows what it asks the scene
 * manager to open. One test inspects the pending request for several records, one follows the
 * whole transition frame by frame until its cover is destroyed, and one removes the levels
 * configuration to see the scene stay put. Services and the template cache outlive a single test,
 * so the fixture resets them on both sides. Within a test the record is stored first, then
 * BeforeSceneLoad runs, and only then is scene 0 loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Transform.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Game/Startup/Preloading.h"
#include "Modules/Elusive/ElusiveIntJsonConverter.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/SceneManagerWrapper.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/BackButtonListener.h"
#include "support/TestWorld.h"

using namespace Game;

namespace {

// Empties the process-wide service slots, so that no test finds a service left by the one before
// it.
void ClearServices() {
    Services::Set<IEventBus>(nullptr);
    Services::Set<IStorage>(nullptr);
    Services::Set<SessionTracker>(nullptr);
    Services::Set<BackButtonListener>(nullptr);
    Services::Set<LevelsConfig>(nullptr);
}

// Writes the progress record as an earlier run would have left it.
void StoreLevel(TestSupport::TestWorld& test, int levelNumber) {
    {
        // The inner block destroys this storage before the store is reopened, so the code under
        // test gets the record from the store and not from this object.
        DefaultJsonStorage storage({std::make_shared<ElusiveIntJsonConverter>()});
        storage.GetRef<GameProgressData>()->levelNumber = levelNumber;
        storage.Commit<GameProgressData>();
    }
    test.ReopenStore();
}

// Returns the number of frames run. The condition is tested before each frame, so one that already
// holds gives 0. A result equal to the limit normally means a timeout, though it also occurs when
// the condition first holds after the last allowed frame.
template <class F>
int FramesUntil(TestSupport::TestWorld& test, F done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
        test.World().RunFrame();
        ++frames;
    }
    return frames;
}

bool IsActive(const char* name) {
    Engine::Scene* active = Engine::SceneManager::ActiveScene();
    return active && active->Name() == name;
}

// Boots as the app does: the start-up sequence, then the first scene of the build.
class StartUpScene : public ::testing::Test {
protected:
    void SetUp() override {
        ClearServices();
        RegisterGameTypes();
        Engine::ClearTemplateCache();
    }
    void TearDown() override {
        ClearServices();
        Engine::ClearTemplateCache();
    }
};

TEST_F(StartUpScene, ChoosesTheLevelFromTheStoredRecord) {
    // One stored record and the request it must lead to. Stored level 0 stands for a new player:
    // level 1 is opened and no progress is passed on. Levels count from 1, so stored level 3 picks
    // the third entry of the custom tutorial list, "Level1".
    struct Case {
        int stored;
        std::vector<std::string> tutorial;
        int expectedLevel;
        bool expectProgress;
        std::string expectedScene;
    };
    // An empty tutorial list keeps the shipped configuration; the other one tells level 3 from level 1.
    for (const Case& c : {Case{0, {}, 1, false, "Tutorial1"}, Case{3, {}, 3, true, "Level2"},
                          Case{3, {"StartUpScene", "StartUpScene", "Level1"}, 3, true, "Level1"}}) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        TestSupport::TestWorld test;
        ClearServices();
        StoreLevel(test, c.stored);
        Preloading::BeforeSceneLoad();
        ASSERT_TRUE(Services::Has<LevelsConfig>()) << "loaded from the resources";
        // The replacement has to come after BeforeSceneLoad, which sets its own configuration, and
        // before the scene that reads it is loaded.
        if (!c.tutorial.empty()) {
            auto levels = std::make_shared<LevelsConfig>();
            levels->levelsTutorial = c.tutorial;
            levels->levelsGeneral = {"StartUpScene"};
            Services::Set<LevelsConfig>(levels);
        }
        Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);

        SceneManagerWrapper& manager = Scenes::Manager();
        FramesUntil(test, [&] { return !manager.ScenesToShow().empty(); }, 30);
        // A wait that ran out shows up here as an empty list, and the assert keeps front() from
        // being called on it.
        ASSERT_EQ(manager.ScenesToShow().size(), 1u);
        const auto& request = manager.ScenesToShow().front();
        EXPECT_EQ(request.sceneType, SceneType::Of<GameplaySceneController>());
        EXPECT_EQ(request.customSceneName, c.expectedScene);
        EXPECT_EQ(request.loadSceneMode, Engine::LoadSceneMode::Single);
        EXPECT_TRUE(request.sceneLoadingOperation) << "requested at once, not after the cover";

        // The cast gives null if the request carries settings of another type.
        auto settings = std::dynamic_pointer_cast<GameplaySceneSettings>(request.settings);
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->levelNumber, c.expectedLevel);
        if (c.expectProgress)
            EXPECT_EQ(settings->levelProgress, Services::Get<IStorage>()->GetRef<GameProgressData>())
                << "the stored record itself";
        else
            EXPECT_EQ(settings->levelProgress, nullptr);
        // Drops the services while this case's test world still exists, since the world is
        // destroyed at the end of the iteration.
        ClearServices();
    }
}

TEST_F(StartUpScene, OpensTheFirstLevelBehindTheCubeCover) {
    TestSupport::TestWorld test;
    Engine::LogCapture log;
    StoreLevel(test, 0);
    Preloading::BeforeSceneLoad();
    Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);

    ASSERT_LT(FramesUntil(test, [] { return ObjectTracker::GetAny<FullscreenTransition>() != nullptr; }, 30), 30);
    FullscreenTransition* cover = ObjectTracker::GetAny<FullscreenTransition>();
    // The cover destroys itself during the loop, which leaves the raw pointer dangling. The handle
    // turns false at that point and has to be tested before each use of the cover or its child.
    Engine::Handle<FullscreenTransition> handle(cover);
    EXPECT_TRUE(IsActive("StartUpScene"));
    // The cover's second child becomes active when uncovering starts, which the loop uses as its
    // signal.
    Engine::SceneObject* disappearance = cover->Owner()->GetTransform().Child(1)->Owner();

    // Each variable keeps the first frame at which its event was seen, and -1 means not seen yet.
    // Frames count from 1, so the later checks for a value above 0 prove that the event happened.
    int frame = 0, coveredAt = -1, levelAt = -1, loadedAt = -1, uncoverSeenAt = -1, goneAt = -1;
    while (frame < 600 && goneAt < 0) {
        test.World().RunFrame();
        ++frame;
        if (!handle) {
            goneAt = frame;
            break;
        }
        // Recorded before the level check below, so covering and activation seen in the same frame
        // still count as the right order.
        if (coveredAt < 0 && cover->StartAnimationIsFinished()) coveredAt = frame;
        if (levelAt < 0 && IsActive("Tutorial1")) {
            levelAt = frame;
            EXPECT_GE(coveredAt, 0) << "the first level became active before the screen was covered";
        }
        if (loadedAt < 0 && cover->LoadingIsFinished()) loadedAt = frame;
        if (uncoverSeenAt < 0 && disappearance->IsActiveSelf()) uncoverSeenAt = frame;
    }

    ASSERT_GT(coveredAt, 0);
    ASSERT_GT(levelAt, 0);
    ASSERT_GT(loadedAt, 0);
    ASSERT_GT(goneAt, 0) << "the cover destroys itself";
    EXPECT_LE(coveredAt, levelAt);
    // If the level became active at frame 40, loading may not be reported as finished before frame
    // 65.
    EXPECT_GE(loadedAt, levelAt + 25) << "the half-second pause after the load";
    EXPECT_GE(uncoverSeenAt, loadedAt) << "uncovering starts once the loading is finished";
    EXPECT_GT(goneAt, uncoverSeenAt + 5) << "destroyed at the end of the uncovering, not at its start";

    // The single-mode load must have unloaded the start-up scene, not just deactivated it.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("StartUpScene"), nullptr);
    EXPECT_TRUE(Scenes::NothingToShow());
    EXPECT_FALSE(Scenes::IsSomeSceneCurrentlyLoading());

    // The level's controller received the start-up scene's settings.
    auto* controller = ObjectTracker::GetAny<GameplaySceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Engine::SceneManager::SceneOf(controller->Owner()), Engine::SceneManager::ActiveScene());
    EXPECT_EQ(controller->LevelNumber(), 1);
    EXPECT_EQ(controller->Settings().levelProgress, nullptr);
    EXPECT_FALSE(log.Contains("were not set"));
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Exception), 0);
}

TEST_F(StartUpScene, WithoutLevelsConfigurationItLogsAndStays) {
    TestSupport::TestWorld test;
    Engine::LogCapture log;
    Preloading::BeforeSceneLoad();
    // BeforeSceneLoad has just set this service, so it can only be removed afterwards.
    Services::Set<LevelsConfig>(nullptr);
    Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);
    FramesUntil(test, [] { return IsActive("StartUpScene"); }, 30);
    // Extra frames in which a wrongly requested level or cover would have time to appear.
    test.World().RunFrames(5);
    EXPECT_TRUE(IsActive("StartUpScene"));
    EXPECT_TRUE(Scenes::NothingToShow());
    EXPECT_EQ(ObjectTracker::GetAny<FullscreenTransition>(), nullptr);
    // Exactly one entry: the error must not be repeated on each frame.
    EXPECT_EQ(log.Count("LevelsConfig", Engine::LogLevel::Error), 1);
}

}  // namespace
