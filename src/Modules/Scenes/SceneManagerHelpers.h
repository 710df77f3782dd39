#pragma once
#include <string>
#include <vector>

#include "Modules/Scenes/Attributes/SceneAttributes.h"

namespace Game {

// Scene attribute lookups by controller type.
class SceneManagerHelpers {
public:
    SceneManagerHelpers() = delete;

    // The scene name, or "" (no attribute, no name or a null type).
    static std::string GetSceneName(SceneType type);
    static std::vector<SceneType> GetSceneLocations(SceneType type);
    static int GetScenePriority(SceneType type);
    static bool IsSceneStartUp(SceneType type);

    template <class T> static std::string GetSceneName() { return GetSceneName(SceneType::Of<T>()); }
    template <class T> static std::vector<SceneType> GetSceneLocations() { return GetSceneLocations(SceneType::Of<T>()); }
    template <class T> static int GetScenePriority() { return GetScenePriority(SceneType::Of<T>()); }
    template <class T> static bool IsSceneStartUp() { return IsSceneStartUp(SceneType::Of<T>()); }
};

}  // namespace Game
