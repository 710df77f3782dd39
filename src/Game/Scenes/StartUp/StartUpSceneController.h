#pragma once
#include <string_view>

#include "Engine/Scenes/TemplateRef.h"
#include "Game/Scenes/StartUp/StartUpSceneSettings.h"
#include "Modules/Scenes/SceneController.h"

namespace Game {

// The first scene of the build: opens the stored level behind the full-screen transition.
class StartUpSceneController : public SceneController<StartUpSceneController, StartUpSceneSettings> {
public:
    static constexpr std::string_view kTypeName = "Game.StartUpSceneController";
    static constexpr std::string_view kSceneName = "StartUpScene";
    static constexpr bool kSceneStartUp = true;

    template <class V>
    void VisitFields(V& v) {
        SceneController::VisitFields(v);
        v.Field("m_transitionPrefab", m_transitionPrefab);
    }

protected:
    void OnStart() override;

private:
    Engine::TemplateRef m_transitionPrefab;
};

}  // namespace Game
