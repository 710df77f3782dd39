/*
 * Tests scene requests on three levels: the attributes read from a scene type's static members,
 * the rule that picks the next request from the queue, and the manager loading real scene files.
 * The first two need no world and work on plain structs. For the third, the fixture writes JSON
 * scenes to a temporary folder, and a request runs through queue, load and activation until its
 * controller receives the settings. Controllers add their scene name to a shared list as they
 * awake, and the tests read the load order from it. That list and the asset root outlive a test,
 * so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "Game/RegisterSceneGameTypes.h"
#include "Game/Scenes/Gameplay/GameplaySceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/SceneController.h"
#include "Modules/Scenes/SceneManagerHelpers.h"
#include "Modules/Scenes/SceneQueueRules.h"
#include "Modules/Scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

using Engine::LogLevel;
using Game::SceneManagerHelpers;
using Game::SceneQueueRules;
using Game::SceneType;

struct MenuScene {
    static constexpr std::string_view kTypeName = "Game.Tests.MenuScene";
    static constexpr std::string_view kSceneName = "Menu";
    static constexpr bool kSceneStartUp = true;
};
struct LevelScene {
    static constexpr std::string_view kTypeName = "Game.Tests.LevelScene";
    static constexpr std::string_view kSceneName = "Level";
};
// Declares no scene name, so lookups give an empty one. It also serves as a popup location that
// can never be matched.
struct NamelessScene {
    static constexpr std::string_view kTypeName = "Game.Tests.NamelessScene";
};
struct AnyPopup {
    static constexpr std::string_view kTypeName = "Game.Tests.AnyPopup";
    static constexpr std::string_view kSceneName = "AnyPopup";
};
// Inherits the scene name AnyPopup but hides the type name and adds a priority, so inherited and
// own members are looked up on one type.
struct UrgentPopup : AnyPopup {
    static constexpr std::string_view kTypeName = "Game.Tests.UrgentPopup";
    static constexpr int kScenePriority = 2;
};
// Has no kTypeName; SceneType::Of still accepts it, since a type can be identified without one.
struct LowPopup {
    static constexpr std::string_view kSceneName = "LowPopup";
    static constexpr int kScenePriority = 1;
};
struct LevelPopup {
    static constexpr std::string_view kTypeName = "Game.Tests.LevelPopup";
    static constexpr std::string_view kSceneName = "LevelPopup";
    // The nameless location comes first on purpose: the rules must step over it and still find
    // Level.
    static std::vector<SceneType> ScenePopupLocations() { return Game::SceneTypes<NamelessScene, LevelScene>(); }
};
// Declares nothing itself, which shows that the location function is found through the base as
// well.
struct LevelPopupChild : LevelPopup {};

TEST(SceneAttributesTest, LookupsReadStaticMembersIncludingInheritedOnes) {
    EXPECT_EQ(SceneManagerHelpers::GetSceneName<MenuScene>(), "Menu");
    EXPECT_EQ(SceneManagerHelpers::GetSceneName<NamelessScene>(), "");
    EXPECT_EQ(SceneManagerHelpers::GetSceneName<UrgentPopup>(), "AnyPopup") << "inherited";
    // A default-constructed SceneType stands for no type and gives an empty name instead of
    // failing.
    EXPECT_EQ(SceneManagerHelpers::GetSceneName(SceneType()), "");

    EXPECT_TRUE(SceneManagerHelpers::IsSceneStartUp<MenuScene>());
    EXPECT_FALSE(SceneManagerHelpers::IsSceneStartUp<LevelScene>());

    EXPECT_EQ(SceneManagerHelpers::GetScenePriority<UrgentPopup>(), 2);
    // Without kScenePriority the priority is 0, so a popup that declares 1 already goes ahead of
    // it.
    EXPECT_EQ(SceneManagerHelpers::GetScenePriority<AnyPopup>(), 0);

    // An empty list means no restriction: such a popup may open over any scene.
    EXPECT_TRUE(SceneManagerHelpers::GetSceneLocations<AnyPopup>().empty());
    EXPECT_EQ(SceneManagerHelpers::GetSceneLocations<LevelPopupChild>(),
              (std::vector<SceneType>{SceneType::Of<NamelessScene>(), SceneType::Of<LevelScene>()}));

    EXPECT_EQ(SceneType::Of<UrgentPopup>().SimpleName(), "UrgentPopup");
    // Identity follows the type, not the scene name: both of these are named AnyPopup, yet they
    // are different requests.
    EXPECT_NE(SceneType::Of<UrgentPopup>(), SceneType::Of<AnyPopup>());
    EXPECT_EQ(SceneType::Of<LevelScene>(), SceneType::Of<LevelScene>());
}

TEST(SceneAttributesTest, CacheCallsTheGetterOncePerType) {
    int calls = 0;
    // The counter sits in the getter, so it rises only when the cache has no stored value for the
    // type.
    Game::SceneAttributesCache<int> cache([&](SceneType type) {
        ++calls;
        return SceneManagerHelpers::GetScenePriority(type);
    });
    EXPECT_EQ(cache.Get(SceneType::Of<UrgentPopup>()), 2);
    EXPECT_EQ(cache.Get(SceneType::Of<UrgentPopup>()), 2);
    EXPECT_EQ(cache.Get(SceneType::Of<LowPopup>()), 1);
    // Three reads over two types: the second UrgentPopup read came from the cache.
    EXPECT_EQ(calls, 2);
}

class SceneQueueRulesTest : public ::testing::Test {
protected:
    using Request = SceneQueueRules::Request;

    // The second field marks a popup; both helpers build requests whose load isn't done yet.
    template <class T>
    static Request Normal() { return {SceneType::Of<T>(), false, false}; }
    template <class T>
    static Request Popup() { return {SceneType::Of<T>(), true, false}; }

    // Returns the index of the request to load next, or -1 if none may load now. By default only
    // Menu is open and no popup is.
    int Choose(const std::vector<Request>& requests, const std::vector<std::string>& open = {"Menu"},
               bool popupOpen = false) {
        return SceneQueueRules::Choose(requests, open, popupOpen, m_lookups);
    }

    Game::SceneAttributesCache<std::string> m_names{[](SceneType t) { return SceneManagerHelpers::GetSceneName(t); }};
    Game::SceneAttributesCache<std::vector<SceneType>> m_locations{
        [](SceneType t) { return SceneManagerHelpers::GetSceneLocations(t); }};
    Game::SceneAttributesCache<int> m_priorities{[](SceneType t) { return SceneManagerHelpers::GetScenePriority(t); }};
    // Built from the three caches, so it has to be declared after them.
    Game::SceneAttributeLookups m_lookups{m_names, m_locations, m_priorities};
};

TEST_F(SceneQueueRulesTest, ChoiceTable) {
    struct Case {
        const char* what;
        std::vector<Request> queue;
        std::vector<std::string> open;
        bool popupOpen;
        int expected;
    };
    const std::vector<std::string> menu = {"Menu"};
    const std::vector<std::string> level = {"Menu", "Level"};
    // Normal requests win wherever they stand in the queue, and the first of them goes first.
    // Popups compete only when no normal request waits and no popup is open. A popup needs one of
    // its locations among the open scenes, unless it lists none. Higher priority wins and a tie
    // keeps the earlier one: LowPopup (1) before UrgentPopup (2) gives index 1, the reverse order
    // gives 0. An open scene with an empty name doesn't match the nameless location.
    const Case cases[] = {
        {"empty queue", {}, menu, false, -1},
        {"normal request queued after a popup loads first", {Popup<AnyPopup>(), Normal<LevelScene>()}, menu, false, 1},
        {"earlier normal request on equal priority", {Normal<LevelScene>(), Normal<MenuScene>()}, menu, false, 0},
        {"popup priority 2 beats 1", {Popup<LowPopup>(), Popup<UrgentPopup>()}, menu, false, 1},
        {"popup priority 1 loses to an earlier 2", {Popup<UrgentPopup>(), Popup<LowPopup>()}, menu, false, 0},
        {"equal popup priorities keep the earlier", {Popup<AnyPopup>(), Popup<LevelPopup>()}, level, false, 0},
        {"popup over a location that isn't open waits", {Popup<LevelPopup>()}, menu, false, -1},
        {"nameless location never counts", {Popup<LevelPopup>()}, {"Menu", ""}, false, -1},
        {"popup over an open location", {Popup<LevelPopup>()}, level, false, 0},
        {"popup without locations opens over any scene", {Popup<AnyPopup>()}, menu, false, 0},
        {"no popup while another popup is open", {Popup<AnyPopup>(), Popup<LevelPopup>()}, level, true, -1},
        {"a normal request still loads while a popup is open", {Popup<AnyPopup>(), Normal<LevelScene>()}, menu, true,
         1},
        {"waiting popup doesn't block a later one", {Popup<LevelPopup>(), Popup<AnyPopup>()}, menu, false, 1},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(Choose(c.queue, c.open, c.popupOpen), c.expected) << c.what;
    // Waiting is an ordinary outcome, so not even the -1 cases may log anything.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SceneQueueRulesTest, ALoadedRequestStillQueuedIsPassedOverWithAnError) {
    Request loaded = Normal<LevelScene>();
    // As a normal request at index 0 this would win; marked as loaded it is skipped, and the popup
    // at index 1 is chosen instead.
    loaded.loadDone = true;
    Engine::LogCapture log;
    EXPECT_EQ(Choose({loaded, Popup<AnyPopup>()}), 1);
    EXPECT_EQ(log.Count("[Scenes] Scene 'LevelScene' was already loaded but was not deleted from the queue. Que pasa?",
                        LogLevel::Error),
              1);
}

// ---- the manager over real scene loads

struct TestSettings : Game::SceneSettings {
    // Gives each request's settings a recognisable number; 0 is what a default-made object holds.
    int value = 0;
};
// Shares only the base with TestSettings, so a controller expecting TestSettings cannot use it.
struct OtherSettings : Game::SceneSettings {};

// One list for all controller types, created on first use. It lasts for the whole process, which
// is why SetUp clears it.
std::vector<std::string>& Created() {
    static std::vector<std::string> created;
    return created;
}

// Derived controllers pass themselves as T, so the base can read their static scene attributes.
template <class T>
class TestController : public Game::SceneController<T, TestSettings> {
public:
    // m_settings lives in a base that depends on T, so the name is found only through this->. The
    // pointer may be null, unlike the result of Settings().
    TestSettings* Received() const { return this->m_settings.get(); }

protected:
    // Runs once per controller instance, so the list shows the order of activation and would also
    // reveal a scene loaded twice.
    void OnAwake() override { Created().push_back(std::string(T::kSceneName)); }
};

class MenuController : public TestController<MenuController> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.MenuController";
    static constexpr std::string_view kSceneName = "Menu";
};
class LevelController : public TestController<LevelController> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.LevelController";
    static constexpr std::string_view kSceneName = "Level";
};
// The start-up flag lets this controller appear without a request and receive default settings
// silently.
class StartController : public TestController<StartController> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.StartController";
    static constexpr std::string_view kSceneName = "Start";
    static constexpr bool kSceneStartUp = true;
};
// Is neither registered nor given a scene file, because its requests must be turned down before
// any load.
class NamelessController : public TestController<NamelessController> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.NamelessController";
};
class LowPriorityPopup : public TestController<LowPriorityPopup> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.LowPriorityPopup";
    static constexpr std::string_view kSceneName = "LowPopup";
    static constexpr int kScenePriority = 1;
};
class HighPriorityPopup : public TestController<HighPriorityPopup> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.HighPriorityPopup";
    static constexpr std::string_view kSceneName = "HighPopup";
    static constexpr int kScenePriority = 2;
};
// May open only while Level is loaded, so its request can wait in the queue with nothing else
// ahead of it.
class LevelOnlyPopup : public TestController<LevelOnlyPopup> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.LevelOnlyPopup";
    static constexpr std::string_view kSceneName = "LevelPopup";
    static std::vector<SceneType> ScenePopupLocations() { return Game::SceneTypes<LevelController>(); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // Types are registered before any scene loads, since the scene files refer to components by
    // type name.
    void SetUp() override {
        auto& registry = Engine::ComponentRegistry::Global();
        registry.Register<MenuController>();
        registry.Register<LevelController>();
        registry.Register<StartController>();
        registry.Register<LowPriorityPopup>();
        registry.Register<HighPriorityPopup>();
        registry.Register<LevelOnlyPopup>();
        Game::RegisterSceneGameTypes(registry);
        for (const char* scene : {"Menu", "Level", "Start", "LowPopup", "HighPopup", "LevelPopup"})
            PutScene(scene, std::string("Game.Tests.") + ControllerOf(scene));
        PutScene("Level1", "Game.GameplaySceneController");
        // Written after PutScene, which creates the scenes folder; an ofstream doesn't create
        // missing directories.
        std::ofstream(std::filesystem::path(m_assets.Path()) / "scenes" / "BuildList.json") << R"(["Start", "Level1"])";
        Engine::Assets::SetRoot(m_assets.Path());
        // Names left by an earlier test would break the exact list comparisons.
        Created().clear();
    }
    // Runs before m_assets is destroyed, so the global root stops pointing at the temporary folder
    // while that still exists.
    void TearDown() override { Engine::Assets::SetRoot("assets"); }

    static const char* ControllerOf(std::string_view scene) {
        if (scene == "Menu") return "MenuController";
        if (scene == "Level") return "LevelController";
        if (scene == "Start") return "StartController";
        if (scene == "LowPopup") return "LowPriorityPopup";
        if (scene == "HighPopup") return "HighPriorityPopup";
        // Also the answer for any unknown scene, so a scene added to SetUp's list needs its own
        // line above.
        return "LevelOnlyPopup";
    }
    // The type name goes into the JSON unescaped, so it must not contain quotes or backslashes.
    // The controller sits on a root object, where Find looks.
    void PutScene(const std::string& name, const std::string& controllerType) {
        const auto folder = std::filesystem::path(m_assets.Path()) / "scenes";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".json"))
            << R"({"objects":[{"name":"Controller","components":[{"type":")" << controllerType << R"("}]}]})";
    }
    // Runs frames until the manager has nothing loading (at most `limit` frames).
    void Settle(int limit = 10) {
        // A frame runs before the first check, so one call can also start a request that was
        // waiting. Reaching the limit isn't reported; the caller's checks have to show it.
        for (int i = 0; i < limit; ++i) {
            m_world.World().RunFrame();
            if (!Game::Scenes::IsSomeSceneCurrentlyLoading()) return;
        }
    }
    // Unlike Settle it never stops early, which suits checks that something does not happen.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_world.World().RunFrame();
    }
    static std::shared_ptr<TestSettings> Settings(int value) {
        auto settings = std::make_shared<TestSettings>();
        settings->value = value;
        return settings;
    }
    // Looks at root objects of the loaded scenes and returns the first match, or null if there is
    // none.
    template <class T>
    static T* Find() {
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            for (Engine::SceneObject* root : scene->Roots())
                if (auto* c = root->GetComponent<T>()) return c;
        return nullptr;
    }

    TestSupport::TempDir m_assets;
    TestSupport::TestWorld m_world;
};

TEST_F(SceneManagerTest, TheControllerReceivesTheQueuedSettings) {
    auto settings = Settings(7);
    Game::Scenes::SwitchTo<MenuController>(settings);
    // No frame has run yet: the request counts as queued and loading as soon as SwitchTo returns.
    EXPECT_FALSE(Game::Scenes::NothingToShow());
    EXPECT_TRUE(Game::Scenes::IsSomeSceneCurrentlyLoading());
    Engine::LogCapture log;
    Settle();
    auto* menu = Find<MenuController>();
    ASSERT_NE(menu, nullptr);
    // Comparing addresses shows that the controller shares the very object that was queued, not a
    // copy of it.
    EXPECT_EQ(menu->Received(), settings.get());
    EXPECT_EQ(&menu->Settings(), settings.get());
    EXPECT_FALSE(menu->IsPopup());
    EXPECT_TRUE(Game::Scenes::NothingToShow());
    EXPECT_EQ(log.Count("", LogLevel::Warning), 0);
}

TEST_F(SceneManagerTest, ASecondSwitchToTheSameControllerIsWarnedAndIgnored) {
    auto first = Settings(1);
    Game::Scenes::SwitchTo<LevelController>(first);
    Engine::LogCapture log;
    // The first request is still in the queue here, so this one is dropped together with its
    // settings.
    Game::Scenes::SwitchTo<LevelController>(Settings(2));
    EXPECT_EQ(log.Count("Trying to load the same scene twice: 'Level', probably a mistake.", LogLevel::Warning), 1);
    EXPECT_EQ(Game::Scenes::Manager().ScenesToShow().size(), 1u);
    Settle();
    ASSERT_NE(Find<LevelController>(), nullptr);
    // Both requests name the same scene, so only the settings' address tells which of them was
    // served.
    EXPECT_EQ(Find<LevelController>()->Received(), first.get());
    EXPECT_EQ(Created(), (std::vector<std::string>{"Level"}));
}

TEST_F(SceneManagerTest, AControllerWithoutSceneNameQueuesNothing) {
    Engine::LogCapture log;
    Game::Scenes::SwitchTo<NamelessController>(Settings(1));
    Game::Scenes::OpenPopup<NamelessController>(Settings(1));
    // Counted twice because SwitchTo and OpenPopup each refuse the controller and log it.
    EXPECT_EQ(log.Count("[Scenes] Scene controller 'NamelessController' doesn't specify scene name!", LogLevel::Error),
              2);
    EXPECT_TRUE(Game::Scenes::NothingToShow());
}

TEST_F(SceneManagerTest, NormalRequestsLoadBeforePopupsAndPopupsByPriority) {
    Game::Scenes::SwitchTo<MenuController>(Settings(0));
    Game::Scenes::OpenPopup<LowPriorityPopup>(Settings(0));
    Game::Scenes::OpenPopup<HighPriorityPopup>(Settings(0));
    // Queued last but loaded second: an additive request counts as a normal one and goes ahead of
    // both popups. Being additive, it also leaves Menu open.
    Game::Scenes::OpenAdditive<LevelController>(Settings(0));
    // One call per expected load: Menu, Level, then HighPopup, whose priority 2 beats the earlier
    // LowPopup's 1.
    Settle();
    Settle();
    Settle();
    EXPECT_EQ(Created(), (std::vector<std::string>{"Menu", "Level", "HighPopup"}));
    EXPECT_TRUE(Find<HighPriorityPopup>()->IsPopup());
    EXPECT_EQ(Game::Scenes::Manager().OpenPopups(), (std::vector<std::string>{"HighPopup"}));

    // Gives LowPopup several frames in which it could open wrongly; it has to stay queued, so
    // NothingToShow remains false.
    Frames(5);
    EXPECT_EQ(Created().size(), 3u) << "no popup while another popup is open";
    EXPECT_FALSE(Game::Scenes::NothingToShow());

    // Closing the open popup is what lets the waiting one in, with no new request.
    Find<HighPriorityPopup>()->UnloadScene();
    Settle();
    Settle();
    EXPECT_EQ(Created(), (std::vector<std::string>{"Menu", "Level", "HighPopup", "LowPopup"}));
    EXPECT_TRUE(Game::Scenes::NothingToShow());
}

TEST_F(SceneManagerTest, APopupWaitsUntilOneOfItsLocationsIsOpen) {
    Game::Scenes::SwitchTo<MenuController>(Settings(0));
    Settle();
    // Only Menu is open, so the popup keeps its place in the queue through the five frames below.
    Game::Scenes::OpenPopup<LevelOnlyPopup>(Settings(0));
    Frames(5);
    EXPECT_EQ(Created(), (std::vector<std::string>{"Menu"}));

    // The waiting popup must not hold up this later request, which opens the very location it
    // needs.
    Game::Scenes::SwitchTo<LevelController>(Settings(0));
    // The first call loads Level; the second loads the popup that Level has made possible.
    Settle();
    Settle();
    EXPECT_EQ(Created(), (std::vector<std::string>{"Menu", "Level", "LevelPopup"}));
    EXPECT_TRUE(Game::Scenes::NothingToShow());
}

TEST_F(SceneManagerTest, AHeldActivationKeepsTheSceneLoadingUntilTheGateOpens) {
    // Closed before the request is made, so the load can get no further than waiting for
    // activation.
    Game::Scenes::SetAllowSceneActivation(false);
    Game::Scenes::SwitchTo<MenuController>(Settings(0));
    Frames(10);
    EXPECT_TRUE(Game::Scenes::IsSomeSceneCurrentlyLoading());
    // The controller awakes only on activation, so a held scene has created nothing visible yet.
    EXPECT_TRUE(Created().empty());

    Game::Scenes::SetAllowSceneActivation(true);
    Settle();
    EXPECT_FALSE(Game::Scenes::IsSomeSceneCurrentlyLoading());
    EXPECT_EQ(Created(), (std::vector<std::string>{"Menu"}));
}

TEST_F(SceneManagerTest, ControllersWithoutARequest) {
    Engine::LogCapture log;
    // Added directly, bypassing the queue. No frame runs before the checks, so the settings are
    // already decided inside AddComponent.
    auto* start = Engine::SceneObject::Create("Start")->AddComponent<StartController>();
    ASSERT_NE(start->Received(), nullptr) << "a start-up controller gets default settings";
    EXPECT_EQ(start->Received()->value, 0);
    EXPECT_TRUE(log.Entries().empty());

    auto* level = Engine::SceneObject::Create("Level")->AddComponent<LevelController>();
    // Without the start-up flag the pointer stays null and a warning is logged; defaults are made
    // only when Settings() is called.
    EXPECT_EQ(level->Received(), nullptr);
    EXPECT_EQ(log.Count("[Scenes] Scene 'LevelController' was not found in the scenes queue. Did you load it outside "
                        "of 'Scenes' module?",
                        LogLevel::Warning),
              1);
    EXPECT_EQ(level->Settings().value, 0);
    // Called again only to show that the warning below appears once: the first call has already
    // put the default in place.
    level->Settings();
    EXPECT_EQ(log.Count("Settings for 'LevelController' were not set, using default value...", LogLevel::Warning), 1);
}

TEST_F(SceneManagerTest, SettingsOfAnotherTypeArriveAsNull) {
    // The settings type is given explicitly, so the mismatch with the controller's TestSettings
    // compiles and shows only at run time.
    Game::Scenes::SwitchTo<MenuController, OtherSettings>(std::make_shared<OtherSettings>());
    Settle();
    ASSERT_NE(Find<MenuController>(), nullptr);
    // The scene still loads; the unsuitable settings become null rather than a pointer of the
    // wrong type.
    EXPECT_EQ(Find<MenuController>()->Received(), nullptr);
}

TEST_F(SceneManagerTest, AMissingSceneFileDropsTheRequest) {
    Engine::LogCapture log;
    // The missing file is noticed within the call: the error and the empty queue are checked
    // without running a frame.
    Game::Scenes::SwitchTo<MenuController>(Settings(0), "NoSuchScene");
    EXPECT_EQ(log.Count("NoSuchScene", LogLevel::Error), 1);
    EXPECT_TRUE(Game::Scenes::NothingToShow());
}

TEST_F(SceneManagerTest, TheGameplayControllerIsTrackedWithItsLevelNumber) {
    auto settings = std::make_shared<Game::GameplaySceneSettings>();
    // Differs from the 1 in the scene name Level1, so the number read below must come from the
    // settings.
    settings->levelNumber = 3;
    Game::Scenes::SwitchTo<Game::GameplaySceneController>(settings);
    Settle();
    // Found through the tracker, not by searching the scenes, so this also shows that the
    // controller registered itself there.
    auto* controller = Game::ObjectTracker::GetAny<Game::GameplaySceneController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->LevelNumber(), 3);
    EXPECT_EQ(controller->Owner()->OwningScene()->Name(), "Level1");
}

}  // namespace
