/*
 * Queues scene loads and unloads and works through them in order, with one queue per world.
 * LoadAsync and UnloadAsync check the request, queue an operation and return it at once; a posted
 * Pump does the work later. A load is read in one frame and activated in a later one, while an
 * unload runs as soon as the pump finds it at the head. An operation is marked done before its
 * events are raised, so handlers see the final state. The build list, which maps indices to scene
 * names, is cached separately for the whole process.
 */
#include "Engine/Scenes/SceneManager.h"

#include <deque>
#include <filesystem>

#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"

namespace Engine {

struct SceneManagerState {
    std::deque<std::shared_ptr<SceneLoadOperation>> queue;
    Event<Scene*, LoadSceneMode> loaded;
    Event<Scene*> unloaded;
    Event<const std::string&> failed;
    bool pumpPosted = false;

    // Creates the state on first use and keeps it in the current world's module slot, so queues
    // and event handlers of different worlds stay apart.
    static std::shared_ptr<SceneManagerState> Get() {
        auto& slot = World::Current().ModuleState(typeid(SceneManagerState));
        if (!slot) slot = std::make_shared<SceneManagerState>();
        return std::static_pointer_cast<SceneManagerState>(slot);
    }

    void Enqueue(std::shared_ptr<SceneLoadOperation> op) {
        queue.push_back(std::move(op));
        SchedulePump();
    }

    // pumpPosted keeps a single pump posted however many operations are queued. The weak pointer
    // lets a posted pump do nothing if the state is gone by then.
    void SchedulePump() {
        if (pumpPosted || queue.empty()) return;
        pumpPosted = true;
        std::weak_ptr<SceneManagerState> weak = Get();
        World::Current().Post([weak] {
            if (auto state = weak.lock()) state->Pump();
        });
    }

    // One step per frame for the operation at the head; finished ones let the next one go on.
    void Pump() {
        // Cleared first, so that an operation queued by a handler, or the call at the end, can
        // post the next pump.
        pumpPosted = false;
        World& world = World::Current();
        while (!queue.empty()) {
            std::shared_ptr<SceneLoadOperation> op = queue.front();
            if (op->m_kind == SceneLoadOperation::Kind::Unload) {
                queue.pop_front();
                RunUnload(*op);
                continue;
            }
            // Negative means not read yet. A file read in frame 10 is activated in frame 11 at the
            // earliest.
            if (op->m_readFrame < 0) {
                op->m_readFrame = world.FrameCount();
                try {
                    op->m_data = SceneData::Read("scenes/" + op->m_sceneName + ".json");
                } catch (const SceneDataError& e) {
                    Log::Error(e.what());
                    queue.pop_front();
                    Finish(*op, nullptr, false);
                    failed.Raise(op->m_sceneName);
                    continue;
                }
                op->m_progress = 0.9f;
                break;
            }
            // An operation that isn't allowed to activate stays at the head and holds back the
            // ones behind it, unloads included.
            if (world.FrameCount() <= op->m_readFrame || !op->m_allowActivation) break;
            queue.pop_front();
            Activate(*op);
        }
        SchedulePump();
    }

    // Progress ends at 1 for failures too; m_succeeded tells them apart. The operation lets go of
    // the parsed data here.
    static void Finish(SceneLoadOperation& op, Scene* scene, bool succeeded) {
        op.m_scene = scene;
        op.m_succeeded = succeeded;
        op.m_progress = 1.0f;
        op.m_done = true;
        op.m_data.reset();
    }

    void RunUnload(SceneLoadOperation& op) {
        // Looked up again, because an operation ahead in the queue may have unloaded the scene
        // since UnloadAsync checked it. In that case no event is raised.
        Scene* scene = SceneManager::GetSceneByName(op.m_sceneName);
        if (!scene) {
            Log::Error("Scene '" + op.m_sceneName + "' can't be unloaded: it is not loaded");
            Finish(op, nullptr, false);
            return;
        }
        World::Current().UnloadScene(scene);
        Finish(op, scene, true);
        unloaded.Raise(scene);
    }

    void Activate(SceneLoadOperation& op) {
        World& world = World::Current();
        Scene* active = world.ActiveScene();
        // The world's unnamed scene (objects made before the first load) becomes the loaded scene.
        const bool adopt = active && active->Name().empty() && !active->IsPersistent();
        // Collected before the target is created, so the target isn't among them, and before the
        // unloads, so that LoadedScenes isn't walked while scenes leave it.
        std::vector<Scene*> old;
        if (op.m_mode == LoadSceneMode::Single)
            for (Scene* s : world.LoadedScenes())
                if (!adopt || s != active) old.push_back(s);
        Scene* target;
        if (adopt) {
            target = active;
            target->SetName(op.m_sceneName);
            target->SetBuildIndex(op.m_buildIndex);
        } else {
            target = world.CreateScene(op.m_sceneName, op.m_buildIndex);
        }
        if (op.m_mode == LoadSceneMode::Single) {
            world.SetActiveScene(target);
            for (Scene* s : old) world.UnloadScene(s);
        }
        bool ok = true;
        try {
            SceneLoader::Build(*op.m_data, target);
        } catch (const SceneDataError& e) {
            Log::Error(e.what());
            ok = false;
            if (adopt) {
                // Back to an unnamed scene, so the next load can adopt it again. The builder has
                // already destroyed the objects of the failed build.
                target->SetName("");
                target->SetBuildIndex(-1);
            } else {
                world.UnloadScene(target);
            }
        }
        Finish(op, ok ? target : nullptr, ok);
        // Handlers hear of the old scenes before they hear of the new one or of the failure.
        for (Scene* s : old) unloaded.Raise(s);
        if (ok) loaded.Raise(target, op.m_mode);
        else failed.Raise(op.m_sceneName);
    }
};

namespace {

struct BuildListCache {
    std::string root;
    bool read = false;
    std::vector<std::string> names;
};

BuildListCache& Cache() {
    static BuildListCache cache;
    return cache;
}

}  // namespace

// Returns null and logs an error if the file isn't there. Bad content shows up later, in the pump,
// through the operation and the failed event.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string_view sceneName, LoadSceneMode mode,
                                                            LocalPhysicsMode physics) {
    // Copied because sceneName may point into the build list, which BuildIndexOf can clear and
    // read again.
    const std::string name(sceneName);
    if (name.empty() || !SceneData::Exists("scenes/" + name + ".json")) {
        Log::Error("Scene '" + name + "' can't be loaded: there is no file scenes/" + name + ".json");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_sceneName = name;
    op->m_buildIndex = BuildIndexOf(name);
    op->m_mode = mode;
    op->m_physics = physics;
    SceneManagerState::Get()->Enqueue(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(int buildIndex, LoadSceneMode mode) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("Build index " + std::to_string(buildIndex) + " is out of range: the build list has " +
                   std::to_string(list.size()) + " scenes");
        return nullptr;
    }
    return LoadAsync(list[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadAsync(std::string_view sceneName) {
    if (!GetSceneByName(sceneName)) {
        Log::Error("Scene '" + std::string(sceneName) + "' can't be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_kind = SceneLoadOperation::Kind::Unload;
    op->m_sceneName = std::string(sceneName);
    SceneManagerState::Get()->Enqueue(op);
    return op;
}

Scene* SceneManager::ActiveScene() { return World::Current().ActiveScene(); }

const std::vector<Scene*>& SceneManager::LoadedScenes() { return World::Current().LoadedScenes(); }

// Scenes may share a name, since the same one can be loaded additively twice; the first in the
// list is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* s : World::Current().LoadedScenes())
        if (s->Name() == name) return s;
    return nullptr;
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() { return SceneManagerState::Get()->loaded; }

Event<Scene*>& SceneManager::SceneUnloaded() { return SceneManagerState::Get()->unloaded; }

Event<const std::string&>& SceneManager::SceneLoadFailed() { return SceneManagerState::Get()->failed; }

const std::vector<std::string>& SceneManager::BuildList() {
    BuildListCache& cache = Cache();
    if (cache.read && cache.root == Assets::Root()) return cache.names;
    cache.root = Assets::Root();
    // Set before the read, so a failed read is remembered as an empty list and logged once, until
    // the assets root changes.
    cache.read = true;
    cache.names.clear();
    try {
        auto data = SceneData::Read("scenes/BuildList.json");
        const JsonValue& json = data->Json();
        if (!json.is_array()) throw SceneDataError(data->File(), "", "", "", "expected an array of scene names");
        for (const auto& item : json) {
            if (!item.is_string()) throw SceneDataError(data->File(), "", "", "", "expected an array of scene names");
            cache.names.push_back(item.get<std::string>());
        }
    } catch (const SceneDataError& e) {
        // A bad entry drops the names before it as well, so the list is either whole or empty.
        cache.names.clear();
        Log::Error(e.what());
    }
    return cache.names;
}

// Gives -1 for a scene outside the list, which can still be loaded by name. A name listed twice
// gives its first index.
int SceneManager::BuildIndexOf(std::string_view sceneName) {
    const auto& list = BuildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == sceneName) return static_cast<int>(i);
    return -1;
}

Scene* SceneManager::SceneOf(const SceneObject* object) { return object ? object->OwningScene() : nullptr; }

}  // namespace Engine
