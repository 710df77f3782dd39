#pragma once
#include <string_view>

#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/Gameplay/GameplaySceneSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Game {

// The controller of a level scene; a level scene may also open on its own.
class GameplaySceneController : public SceneController<GameplaySceneController, GameplaySceneSettings> {
public:
    static constexpr std::string_view kTypeName = "Game.GameplaySceneController";
    static constexpr std::string_view kSceneName = "Level1";
    static constexpr bool kSceneStartUp = true;

    int LevelNumber() { return Settings().levelNumber; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_transitionPrefab", m_transitionPrefab);
    }

protected:
    void OnAwake() override;

private:
    Engine::TemplateRef m_transitionPrefab;
};

}  // namespace Game
