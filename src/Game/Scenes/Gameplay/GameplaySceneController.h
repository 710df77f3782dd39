#pragma once
#include <string_view>

#include "Engine/Handle.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Game/GameProgress/GameProgressSaver.h"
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

    // Enables (false) or disables (true) the agents of the tracked enemies and pauses the tracked spawners.
    void SetPaused(bool paused);
    // True while the first wave waits for a consent popup to close.
    bool AreWavesHeld() const { return m_wavesHeld; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_gameProgressSaver", m_gameProgressSaver);
        v.Field("m_transitionPrefab", m_transitionPrefab);
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void StartWaves();
    // Starts saving the progress of this level (the set saver, else any tracked one).
    void StartProgressSaver();

    Engine::Handle<GameProgressSaver> m_gameProgressSaver;
    Engine::TemplateRef m_transitionPrefab;
    bool m_wavesHeld = false;
};

}  // namespace Game
