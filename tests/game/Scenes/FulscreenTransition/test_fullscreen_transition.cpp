/*
 * Runs the fullscreen cover that hides a scene switch, from SwitchTo through loading to its own
 * destruction. The fixture writes a small scene and several cover templates into a temporary
 * assets folder, and the tests step the world frame by frame. The new scene may open only after
 * the cover reports that it has covered the screen, and the cover goes after it reports that it
 * has uncovered it. Plain covers have no animation, so the tests send those two reports by hand;
 * cube covers send them through their own actions.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RegisterUI.h"
#include "Engine/World.h"
#include "Game/RegisterSceneGameTypes.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"
#include "Game/Scenes/FulscreenTransition/FullscreenTransitionCubes.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/SceneController.h"
#include "Modules/Scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {

using Game::FullscreenTransition;
using Game::Scenes;

struct ArenaSettings : Game::SceneSettings {};

// The least a scene needs to be a target of SwitchTo. The type name has to match the component in
// Arena.json and the scene name has to match the file and its entry in the build list.
class ArenaController : public Game::SceneController<ArenaController, ArenaSettings> {
public:
    static constexpr std::string_view kTypeName = "Game.Tests.ArenaController";
    static constexpr std::string_view kSceneName = "Arena";
};

// Writes seven child objects with ids such as a0 to a6, each holding only a RectTransform.
std::string CubeColumns(const char* prefix) {
    std::string columns;
    for (int i = 0; i < 7; ++i) {
        if (i) columns += ',';
        columns += R"({"id":")" + std::string(prefix) + std::to_string(i) +
                   R"(","name":"Column","components":[{"type":"Engine.RectTransform"}]})";
    }
    return columns;
}

// References to the objects CubeColumns makes for the same prefix. Both loops must keep the same
// count, or a reference would name an id that is not there.
std::string CubeRefs(const char* prefix) {
    std::string refs;
    for (int i = 0; i < 7; ++i) {
        if (i) refs += ',';
        refs += R"({"$ref":")" + std::string(prefix) + std::to_string(i) + R"(","component":"Engine.RectTransform"})";
    }
    return refs;
}

class FullscreenTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is how the type names in the JSON below become components, so the types are
        // registered before a template or scene is built.
        auto& registry = Engine::ComponentRegistry::Global();
        registry.Register<ArenaController>();
        registry.Register<Engine::UI::RectTransform>();
        Game::RegisterSceneGameTypes(registry);
        const auto root = std::filesystem::path(m_assets.Path());
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "prefabs");
        std::ofstream(root / "scenes" / "Arena.json")
            << R"({"objects":[{"name":"Controller","components":[{"type":"Game.Tests.ArenaController"}]}]})";
        std::ofstream(root / "scenes" / "BuildList.json") << R"(["Arena"])";
        // The pause is kept as text because it serves twice, in the file name and as the JSON
        // number: "0.5" gives Plain0.5.json with a pause of 0.5.
        for (const char* pause : {"0", "0.001", "0.5"})
            std::ofstream(root / "prefabs" / (std::string("Plain") + pause + ".json"))
                << R"({"objects":[{"name":"Cover","components":[{"type":"Game.FullscreenTransition",)"
                << R"("fields":{"m_extraPauseAfterSceneLoad":)" << pause << "}}]}]}";
        // The start action of this cover runs the appearance of the cubes and the end action their
        // disappearance. The cubes refer back to the transition, so that they can tell it when
        // each run is over. The second root starts inactive.
        std::ofstream(root / "prefabs" / "Cubes.json")
            << R"({"objects":[{"id":"cover","name":"Cover","components":[)"
            << R"({"type":"Game.FullscreenTransition","fields":{"m_extraPauseAfterSceneLoad":0,)"
            << R"("m_unityAnimationStartAction":[{"target":{"$ref":"cover","component":"Game.FullscreenTransitionCubes"},"method":"RunAppearance"}],)"
            << R"("m_unityAnimationEndAction":[{"target":{"$ref":"cover","component":"Game.FullscreenTransitionCubes"},"method":"RunDisappearance"}]}},)"
            << R"({"type":"Game.FullscreenTransitionCubes","fields":{)"
            << R"("m_transition":{"$ref":"cover","component":"Game.FullscreenTransition"},)"
            << R"("m_rootAppearance":{"$ref":"in"},"m_rootDisappearance":{"$ref":"out"},)"
            << R"("m_cubeImagesAppearance":[)" << CubeRefs("a") << R"(],)"
            << R"("m_cubeImagesDisappearance":[)" << CubeRefs("d") << R"(]}}],)"
            << R"("children":[{"id":"in","name":"In","children":[)" << CubeColumns("a") << R"(]},)"
            << R"({"id":"out","name":"Out","active":false,"children":[)" << CubeColumns("d") << R"(]}]}]})";
        Engine::Assets::SetRoot(m_assets.Path());
        // Templates are cached, so one loaded by an earlier test from its own folder could
        // otherwise be used in place of the file just written.
        Engine::ClearTemplateCache();
    }
    void TearDown() override {
        Engine::ClearTemplateCache();
        Engine::Assets::SetRoot("assets");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_world.World().RunFrame();
    }
    // Frames run until `done` holds (at most `limit`); the count run.
    template <class F>
    int FramesUntil(F done, int limit = 600) {
        int frames = 0;
        // The condition is tested before each frame, so 0 is returned when it already holds. The
        // limit ends a wait that would not finish; the caller has to check the condition again to
        // tell the two apart.
        while (!done() && frames < limit) {
            m_world.World().RunFrame();
            ++frames;
        }
        return frames;
    }
    static bool ArenaIsOpen() { return Engine::SceneManager::GetSceneByName("Arena") != nullptr; }

    // Declared before the world and so destroyed after it: the folder still exists while the world
    // is taken down.
    TestSupport::TempDir m_assets;
    TestSupport::TestWorld m_world;
};

TEST_F(FullscreenTransitionTest, TheNewSceneActivatesOnlyOnceTheScreenIsCovered) {
    FullscreenTransition* cover = FullscreenTransition::SwitchTo<ArenaController>(
        Engine::TemplateRef("prefabs/Plain0.5"), std::make_shared<ArenaSettings>());
    ASSERT_NE(cover, nullptr);
    // The handle becomes false when the component is destroyed, which the raw pointer cannot show.
    Engine::Handle<FullscreenTransition> handle(cover);
    EXPECT_EQ(Game::ObjectTracker::GetAny<FullscreenTransition>(), cover);
    EXPECT_FALSE(Scenes::NothingToShow()) << "requested at once without late loading";

    // A full second of frames is ample time to load the small scene, so what holds it back is the
    // missing report that the screen is covered.
    Frames(60);
    EXPECT_FALSE(ArenaIsOpen());
    EXPECT_TRUE(Scenes::IsSomeSceneCurrentlyLoading());
    EXPECT_FALSE(cover->LoadingIsFinished());

    cover->OnStartAnimationFinished();
    FramesUntil([] { return ArenaIsOpen(); }, 10);
    EXPECT_TRUE(ArenaIsOpen());
    ASSERT_TRUE(handle) << "the cover survives the switch it hides";
    EXPECT_FALSE(cover->LoadingIsFinished()) << "the extra pause is still running";

    FramesUntil([&] { return cover->LoadingIsFinished(); });
    EXPECT_TRUE(cover->LoadingIsFinished());
    // The cover destroys itself after this report, and one frame is enough for that to take
    // effect.
    cover->OnEndAnimationFinished();
    Frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(FullscreenTransitionTest, LateLoadingRequestsTheSwitchOnlyWhenCovered) {
    // The last argument asks for late loading: the scene is not even requested until the screen is
    // covered, unlike in the test above, where it is loaded at once and held back.
    FullscreenTransition* cover = FullscreenTransition::SwitchTo<ArenaController>(
        Engine::TemplateRef("prefabs/Plain0"), std::make_shared<ArenaSettings>(), "", true);
    ASSERT_NE(cover, nullptr);
    Frames(30);
    EXPECT_TRUE(Scenes::NothingToShow());
    EXPECT_FALSE(cover->LoadingIsFinished()) << "waits for the cover first";

    cover->OnStartAnimationFinished();
    // No frame runs between the report and this check, so the request must be made inside the
    // call.
    EXPECT_FALSE(Scenes::NothingToShow());
    FramesUntil([&] { return cover->LoadingIsFinished(); });
    EXPECT_TRUE(ArenaIsOpen());
    EXPECT_TRUE(cover->LoadingIsFinished());
}

TEST_F(FullscreenTransitionTest, AnExtraPauseUpTo1msIsSkipped) {
    std::vector<int> frames;
    for (const char* pause : {"0", "0.001", "0.5"}) {
        FullscreenTransition* cover = FullscreenTransition::SwitchTo<ArenaController>(
            Engine::TemplateRef(std::string("prefabs/Plain") + pause), std::make_shared<ArenaSettings>());
        ASSERT_NE(cover, nullptr);
        cover->OnStartAnimationFinished();
        // Waits for the cover's own state and not for the scene, because after the first round
        // Arena is already open and would end the wait at once.
        frames.push_back(FramesUntil([&] { return cover->LoadingIsFinished(); }));
        cover->OnEndAnimationFinished();
        // Lets the finished cover go before the next one is made.
        Frames(1);
    }
    // A pause of exactly 0.001 still counts as none, so it costs no extra frame; 0.5 s has to add
    // at least 30.
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_GE(frames[2], frames[0] + 30) << "0.5 s at 60 frames per second";
}

TEST_F(FullscreenTransitionTest, ACubeCoverRunsThroughItsNotifications) {
    FullscreenTransition* cover = FullscreenTransition::SwitchTo<ArenaController>(
        Engine::TemplateRef("prefabs/Cubes"), std::make_shared<ArenaSettings>());
    ASSERT_NE(cover, nullptr);
    Engine::Handle<FullscreenTransition> handle(cover);
    // The first child is the root of the appearing cubes; its columns are measured below.
    Engine::SceneObject* in = cover->Owner()->GetTransform().Child(0)->Owner();

    const int coverFrames = FramesUntil([&] { return cover->StartAnimationIsFinished(); });
    EXPECT_TRUE(cover->StartAnimationIsFinished());
    // 55 visible cube steps of 5 ms at 60 frames per second.
    EXPECT_GE(coverFrames, 16);
    EXPECT_LE(coverFrames, 18);
    std::vector<Engine::UI::RectTransform*> columns;
    in->GetComponentsInChildren(columns, true);
    ASSERT_EQ(columns.size(), 7u);
    // Each column must have grown to its full height of seven cubes, 7 * 343 = 2401, by the time
    // the cover reports that it is closed.
    for (auto* column : columns) EXPECT_FLOAT_EQ(column->SizeDelta().y, 7 * 343.0f);

    // No report is sent by hand here: the cubes' disappearance has to end the transition, or the
    // wait runs into its limit and the handle is still set.
    FramesUntil([&] { return !handle; });
    EXPECT_FALSE(handle) << "uncovered and destroyed";
    EXPECT_TRUE(ArenaIsOpen());
}

TEST_F(FullscreenTransitionTest, TheShippedCubeCoverCoversAndUncovers) {
    // The game's real template is used here, so the full set of UI types is registered in addition
    // to the few that the fixture needs.
    Engine::RegisterUITypes(Engine::ComponentRegistry::Global());
    // Only the template is copied. The assets root stays on the temporary folder, so the cover
    // still switches to the test's Arena.
    std::filesystem::copy_file(std::filesystem::path(BW_ASSETS_DIR) / "prefabs" / "FullscreenTransition.json",
                               std::filesystem::path(m_assets.Path()) / "prefabs" / "FullscreenTransition.json");
    // Starts before the template is built, so errors logged while it is being read count as well
    // as those of the animation.
    Engine::LogCapture log;
    FullscreenTransition* cover = FullscreenTransition::SwitchTo<ArenaController>(
        Engine::TemplateRef("prefabs/FullscreenTransition"), std::make_shared<ArenaSettings>());
    ASSERT_NE(cover, nullptr);
    Engine::Handle<FullscreenTransition> handle(cover);
    FramesUntil([&] { return cover->StartAnimationIsFinished(); });
    EXPECT_TRUE(cover->StartAnimationIsFinished());
    FramesUntil([&] { return !handle; });
    EXPECT_FALSE(handle);
    EXPECT_TRUE(ArenaIsOpen());
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
}

TEST_F(FullscreenTransitionTest, ATemplateWithoutACoverSwitchesDirectly) {
    std::ofstream(std::filesystem::path(m_assets.Path()) / "prefabs" / "Empty.json")
        << R"({"objects":[{"name":"Nothing"}]})";
    Engine::LogCapture log;
    // With no cover to report anything, the switch must still happen: the call returns null and
    // logs one error, and the scene opens within a few frames.
    EXPECT_EQ(FullscreenTransition::SwitchTo<ArenaController>(Engine::TemplateRef("prefabs/Empty"),
                                                              std::make_shared<ArenaSettings>()),
              nullptr);
    EXPECT_EQ(log.Count("has no FullscreenTransition", Engine::LogLevel::Error), 1);
    FramesUntil([] { return ArenaIsOpen(); }, 10);
    EXPECT_TRUE(ArenaIsOpen());
}

}  // namespace
