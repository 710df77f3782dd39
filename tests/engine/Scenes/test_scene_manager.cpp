/*
 * Drives asynchronous scene loads and unloads frame by frame and checks their progress, their
 * order and what remains in the world. A component and two event listeners write to one shared
 * log, so comparing that log with an expected list fixes the exact sequence of creation,
 * destruction and notifications. Operations advance only when the world runs a frame: a load on
 * its own takes two, one to reach 0.9 and one to activate, and an unload takes one. The fixture
 * puts a three-scene build list in a temporary assets folder before any of this starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/World.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Global because the probes are made by the loader, which has no link to the fixture. It outlives
// each test, so the fixture clears it.
std::vector<std::string> g_log;

// Writes its callbacks to the log, named by its label.
class Probe : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Probe";
    std::string label;
    // The label comes from scene data and is set before OnCreate, which is why "create:a" can
    // already show it.
    template <class V> void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("label", label);
    }

protected:
    void OnCreate() override { g_log.push_back("create:" + label); }
    void OnDisable() override { g_log.push_back("disable:" + label); }
    void OnDestroy() override { g_log.push_back("destroy:" + label); }
};

// The label goes into the JSON twice, as object name and as field, without escaping, so it mustn't
// contain quotes or backslashes.
std::string SceneWith(const std::string& label) {
    return R"({"objects": [{"name": ")" + label + R"(", "components": [{"type": "Test.Probe", "fields": {"label": ")" +
           label + R"("}}]}]})";
}

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        ComponentRegistry::Global().Register<Probe>();
        Assets::SetRoot(m_assets.Path());
        // Positions in this array are the build indexes: Boot 0, A 1, B 2.
        Write("scenes/BuildList.json", R"(["Boot", "A", "B"])");
        Write("scenes/Boot.json", SceneWith("boot"));
        Write("scenes/A.json", SceneWith("a"));
        Write("scenes/B.json", SceneWith("b"));
        // Emptied before the listeners are added, so each test starts with no lines from the one
        // before.
        g_log.clear();
        m_loaded = SceneManager::SceneLoaded().Subscribe([](Scene* s, LoadSceneMode mode) {
            g_log.push_back("loaded:" + s->Name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
        });
        m_unloaded = SceneManager::SceneUnloaded().Subscribe([](Scene* s) { g_log.push_back("unloaded:" + s->Name()); });
    }
    ~SceneManagerTest() override { Assets::SetRoot(BW_ASSETS_DIR); }

    void Write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(m_assets.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    World& W() { return m_world.World(); }
    // Two frames are enough only if no earlier load is waiting, since loads run one after another.
    // On a failed load the result is null.
    Scene* LoadNow(std::string_view name, LoadSceneMode mode) {
        auto op = SceneManager::LoadAsync(name, mode);
        W().RunFrames(2);
        EXPECT_TRUE(op->IsDone());
        return op->GetScene();
    }

    TestSupport::TestWorld m_world;
    TestSupport::TempDir m_assets;
    EventSubscription m_loaded, m_unloaded;
};

TEST_F(SceneManagerTest, SingleLoadTakesFramesAndAdoptsObjectsMadeBeforeIt) {
    // Made before any scene is loaded; the Single load has to take it over instead of destroying
    // it.
    SceneObject* early = SceneObject::Create("Early");
    auto op = SceneManager::LoadAsync("A", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    W().RunFrame();
    EXPECT_FALSE(op->IsDone());
    // 0.9 means the load is ready but not activated. The empty log confirms that no component has
    // been created by then.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(g_log.empty());
    W().RunFrame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    Scene* scene = op->GetScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "A");
    EXPECT_EQ(scene->BuildIndex(), 1);
    EXPECT_EQ(SceneManager::ActiveScene(), scene);
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<Scene*>{scene});
    EXPECT_EQ(SceneManager::GetSceneByName("A"), scene);
    EXPECT_TRUE(early->IsAlive());
    EXPECT_EQ(SceneManager::SceneOf(early), scene);
    // The listener is told after the components exist, so it may look for them in the scene.
    EXPECT_EQ(g_log, (std::vector<std::string>{"create:a", "loaded:A:single"}));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadAsync("A", LoadSceneMode::Single);
    op->SetAllowActivation(false);
    // More frames than a load needs, so it is the held flag and not a lack of time that keeps it
    // at 0.9.
    W().RunFrames(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(op->GetScene(), nullptr);
    EXPECT_TRUE(g_log.empty());

    // a later load waits behind the held one
    auto next = SceneManager::LoadAsync("B", LoadSceneMode::Additive);
    W().RunFrames(3);
    EXPECT_FALSE(next->IsDone());
    // Still 0 after three frames: the queued load doesn't even begin its reading while the one
    // ahead is held.
    EXPECT_EQ(next->Progress(), 0.0f);

    op->SetAllowActivation(true);
    W().RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(next->IsDone());
    // One frame is enough for B here instead of two, so its first step was taken in the frame that
    // activated A.
    W().RunFrame();
    EXPECT_TRUE(next->IsDone());
    EXPECT_EQ(g_log, (std::vector<std::string>{"create:a", "loaded:A:single", "create:b", "loaded:B:additive"}));
}

TEST_F(SceneManagerTest, SingleSwitchRemovesOldObjectsBeforeCreatingNewOnes) {
    Scene* a = LoadNow("A", LoadSceneMode::Single);
    // A handle can be asked about its object after destruction, which a raw pointer can't.
    Handle<SceneObject> old(a->Roots().front());
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<Probe>()->label = "kept";
    KeepAcrossLoads(kept);
    // Drops what loading A and setting up the kept object logged, leaving the switch alone to be
    // compared.
    g_log.clear();

    Scene* b = LoadNow("B", LoadSceneMode::Single);
    // The old scene's components are gone before the new ones are created, but both notifications
    // come afterwards, unload first. A listener for "unloaded:A" therefore already finds B's
    // objects. The kept probe logs nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"disable:a", "destroy:a", "create:b", "unloaded:A", "loaded:B:single"}));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(SceneManager::SceneOf(kept), W().PersistentScene());
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<Scene*>{b});
    EXPECT_EQ(SceneManager::ActiveScene(), b);
    EXPECT_FALSE(a->IsLoaded());
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    Scene* a = LoadNow("A", LoadSceneMode::Single);
    Scene* b = LoadNow("B", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::LoadedScenes(), (std::vector<Scene*>{a, b}));
    // An additive load adds to the list but doesn't change the active scene.
    EXPECT_EQ(SceneManager::ActiveScene(), a);
    Handle<SceneObject> inB(b->Roots().front());
    g_log.clear();

    auto op = SceneManager::UnloadAsync("B");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    // Asking for the unload changes nothing yet; B's objects live until the next frame runs.
    EXPECT_TRUE(inB);
    W().RunFrame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(inB);
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<Scene*>{a});
    EXPECT_EQ(g_log, (std::vector<std::string>{"disable:b", "destroy:b", "unloaded:B"}));
}

TEST_F(SceneManagerTest, ListenerMayStartTheNextLoad) {
    // Declared before the subscription whose callback writes to it, so it is destroyed after that
    // subscription.
    std::shared_ptr<SceneLoadOperation> next;
    auto chain = SceneManager::SceneLoaded().Subscribe([&](Scene* s, LoadSceneMode) {
        // The name check matters: B's own load calls this listener too and would otherwise start
        // another load each time.
        if (s->Name() == "A") next = SceneManager::LoadAsync("B", LoadSceneMode::Additive);
    });
    LoadNow("A", LoadSceneMode::Single);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsDone());
    // The load was requested during the frame that activated A, and one more frame finishes it.
    W().RunFrame();
    EXPECT_TRUE(next->IsDone());
    EXPECT_NE(SceneManager::GetSceneByName("B"), nullptr);
}

TEST_F(SceneManagerTest, BuildListAndBuildIndexLoads) {
    EXPECT_EQ(SceneManager::BuildList(), (std::vector<std::string>{"Boot", "A", "B"}));
    EXPECT_EQ(SceneManager::BuildIndexOf("B"), 2);
    EXPECT_EQ(SceneManager::BuildIndexOf("Nope"), -1);
    // Index 2 is looked up in the build list and gives B, so the scene must report the same index
    // back.
    auto op = SceneManager::LoadAsync(2, LoadSceneMode::Single);
    W().RunFrames(2);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetScene()->Name(), "B");
    EXPECT_EQ(op->GetScene()->BuildIndex(), 2);
}

TEST_F(SceneManagerTest, UnknownScenesAndIndexesAreLoggedAndAnswerNull) {
    LogCapture log;
    // With three scenes the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(SceneManager::LoadAsync(3, LoadSceneMode::Single), nullptr);
    EXPECT_EQ(SceneManager::LoadAsync(-1, LoadSceneMode::Single), nullptr);
    EXPECT_EQ(SceneManager::LoadAsync("Nope", LoadSceneMode::Single), nullptr);
    // Joined to the scenes folder this path would lead back to the existing A.json, so the name
    // itself has to be refused.
    EXPECT_EQ(SceneManager::LoadAsync("../scenes/A", LoadSceneMode::Single), nullptr);
    EXPECT_EQ(SceneManager::UnloadAsync("Nope"), nullptr);
    // Each refusal is counted by its message: 3 and -1 are out of range, and the two bad names
    // can't be loaded.
    EXPECT_EQ(log.Count("out of range", LogLevel::Error), 2);
    EXPECT_EQ(log.Count("can't be loaded", LogLevel::Error), 2);
    EXPECT_EQ(log.Count("can't be unloaded", LogLevel::Error), 1);
}

TEST_F(SceneManagerTest, BadSceneDataIsLoggedAndTheLoadFails) {
    // Bad isn't in the build list, yet loading it by name returns an operation, unlike "Nope",
    // which has no file.
    Write("scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "Test.Missing"}]}]})");
    Scene* a = LoadNow("A", LoadSceneMode::Single);
    LogCapture log;
    auto op = SceneManager::LoadAsync("Bad", LoadSceneMode::Additive);
    W().RunFrames(2);
    // A failed load still counts as done, so code waiting on IsDone doesn't hang; Succeeded and
    // the null scene tell the difference.
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(op->GetScene(), nullptr);
    EXPECT_EQ(log.Count("scenes/Bad.json', object 'X', component 'Test.Missing', field 'type'", LogLevel::Error), 1);
    // The failed additive load leaves no empty scene in the list, and A stays loaded.
    EXPECT_EQ(SceneManager::LoadedScenes(), std::vector<Scene*>{a});
    EXPECT_EQ(SceneManager::GetSceneByName("Bad"), nullptr);
}

}  // namespace
