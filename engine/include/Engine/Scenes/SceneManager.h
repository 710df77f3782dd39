#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"

namespace Engine {

class Scene;
class SceneData;
class SceneObject;

enum class LoadSceneMode { Single, Additive };
enum class LocalPhysicsMode { None, Physics3D };

// An asynchronous scene load or unload, advanced at the task point of later frames.
class SceneLoadOperation {
public:
    bool IsDone() const { return m_done; }
    // 0 until the file is read, 0.9 while held at the activation gate, 1 when done.
    float Progress() const { return m_progress; }
    bool AllowActivation() const { return m_allowActivation; }
    void SetAllowActivation(bool allow) { m_allowActivation = allow; }
    // The scene, once activated (null for a failed load).
    Scene* GetScene() const { return m_scene; }
    // False when the load failed (bad data, logged).
    bool Succeeded() const { return m_succeeded; }

private:
    friend class SceneManager;
    friend struct SceneManagerState;
    enum class Kind { Load, Unload };
    Kind m_kind = Kind::Load;
    std::string m_sceneName;
    int m_buildIndex = -1;
    LoadSceneMode m_mode = LoadSceneMode::Single;
    LocalPhysicsMode m_physics = LocalPhysicsMode::None;
    std::shared_ptr<const SceneData> m_data;
    int64_t m_readFrame = -1;
    bool m_done = false;
    bool m_succeeded = true;
    bool m_allowActivation = true;
    float m_progress = 0.0f;
    Scene* m_scene = nullptr;
};

// Scene loading over the current world. Scene files are <assets>/scenes/<Name>.json; the build
// list is <assets>/scenes/BuildList.json (an array of names; index 0 is the first scene).
// Operations run one at a time in request order; a held load blocks the ones after it.
class SceneManager {
public:
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view sceneName, LoadSceneMode mode,
                                                         LocalPhysicsMode physics = LocalPhysicsMode::None);
    static std::shared_ptr<SceneLoadOperation> LoadAsync(int buildIndex, LoadSceneMode mode);
    static std::shared_ptr<SceneLoadOperation> UnloadAsync(std::string_view sceneName);

    static Scene* ActiveScene();
    static const std::vector<Scene*>& LoadedScenes();
    static Scene* GetSceneByName(std::string_view name);

    // Raised after the new scene's components were created.
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
    // Raised with the scene's name after a load failed (its file unreadable or its data bad; logged).
    static Event<const std::string&>& SceneLoadFailed();

    static const std::vector<std::string>& BuildList();
    // Position of the name in the build list, -1 when absent.
    static int BuildIndexOf(std::string_view sceneName);
    static Scene* SceneOf(const SceneObject* object);
};

}  // namespace Engine
