// Start-up of a release build, headless for 120 frames: the late phase logs its time and no debug
// aid exists (no debug menu, performance overlay or log console). Linked with the release
// flavour of the start-up sequence. Exits 0 when all holds.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/World.h"
#include "Game/Debug/LogConsole.h"
#include "Game/Debug/PerformanceOverlay.h"
#include "Game/RegisterGameTypes.h"
#include "Game/Startup/Preloading.h"
#include "Modules/UDM/DebugMenuController.h"

namespace {

// Depth-first search that tests the object itself before its children, so a scene root with a
// listed name counts as well. Names must match exactly, and the search stops at the first hit.
bool HasNamed(Engine::SceneObject* object, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (object->Name() == name) return true;
    Engine::Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (HasNamed(t.Child(i)->Owner(), names)) return true;
    return false;
}

}  // namespace

int main() {
    const std::string data = (std::filesystem::temp_directory_path() / "bw-release-check").string();
    // Emptied before use, so the run begins like a first launch even if an earlier run ended
    // before its own removal at the bottom.
    std::filesystem::remove_all(data);
    Engine::DataFolder::SetPath(data);
    Engine::Assets::SetRoot(BW_ASSETS_DIR);
    Engine::KeyValueStore::SetDefault(std::make_shared<Engine::KeyValueStore>(Engine::Files::Join(data, "keyvalue.json")));
    std::vector<std::string> log;
    // Added before the world exists, so messages from the earliest start-up steps are caught too.
    Engine::Log::AddSink([&log](const Engine::LogEntry& entry) { log.push_back(entry.message); });

    int failures = 0;
    // Counts a failure and carries on, so one run can report several broken conditions; the exit
    // code depends on the total.
    auto check = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "release start-up: %s\n", what);
            ++failures;
        }
    };
    {
        // The inner block makes the world go out of scope before the default store is cleared and
        // the data folder is deleted.
        Engine::World world;
        world.SetFixedFrameTime(1.0 / 60.0);
        Game::RegisterGameTypes();
        Game::Preloading::BeforeSceneLoad();
        Engine::SceneManager::LoadAsync(0, Engine::LoadSceneMode::Single);
        // At 1/60 s a frame, 120 frames give the late phase 2 s of world time to log its line.
        world.RunFrames(120);

        check(!Game::Preloading::IsDebugMenuEnabled(), "the debug menu is enabled");
        bool late = false;
        // rfind with position 0 matches only at the start of the message, so a line that merely
        // quotes this text further on doesn't count.
        for (const std::string& line : log) late = late || line.rfind("[Startup] InitializeLate: ", 0) == 0;
        check(late, "no \"[Startup] InitializeLate\" line in the log");
        check(UDM::DebugMenuController::All().empty(), "a debug menu exists");
        check(Game::LogConsole::Instance() == nullptr, "a log console exists");
        check(Game::PerformanceOverlay::Instance() == nullptr, "a performance overlay exists");
        std::vector<Engine::Scene*> scenes = world.LoadedScenes();
        // The persistent scene is added by hand, so objects kept outside the loaded scenes are
        // searched too.
        scenes.push_back(world.PersistentScene());
        for (Engine::Scene* scene : scenes)
            for (Engine::SceneObject* root : scene->Roots())
                check(!HasNamed(root, {"DefaultDebugMenu", "LogConsole", "PerformanceOverlay"}),
                      "a debug aid's object is in the scenes");
        world.Quit();
    }
    Engine::KeyValueStore::SetDefault(nullptr);
    std::filesystem::remove_all(data);
    if (failures == 0) std::puts("release start-up ok");
    return failures == 0 ? 0 : 1;
}
