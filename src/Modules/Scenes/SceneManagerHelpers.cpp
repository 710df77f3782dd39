/*
 * Answers attribute questions by calling through the type's reader table; a null type gets an
 * empty name, no locations, priority 0 and no start-up right.
 */
#include "Modules/Scenes/SceneManagerHelpers.h"

namespace Game {

const std::string& SceneType::SimpleName() const {
    // Static, because the returned reference has to outlive the call.
    static const std::string empty;
    return m_readers ? m_readers->simpleName : empty;
}

// std::type_index has no empty state, so void stands for the null type.
std::type_index SceneType::Type() const { return m_readers ? m_readers->type : std::type_index(typeid(void)); }

std::string SceneManagerHelpers::GetSceneName(SceneType type) {
    return type.m_readers ? std::string(type.m_readers->sceneName()) : std::string();
}

std::vector<SceneType> SceneManagerHelpers::GetSceneLocations(SceneType type) {
    return type.m_readers ? type.m_readers->popupLocations() : std::vector<SceneType>();
}

int SceneManagerHelpers::GetScenePriority(SceneType type) { return type.m_readers ? type.m_readers->priority() : 0; }

bool SceneManagerHelpers::IsSceneStartUp(SceneType type) { return type.m_readers && type.m_readers->startUp(); }

}  // namespace Game
