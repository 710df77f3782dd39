#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Scenes/SceneManager.h"
#include "Modules/Scenes/SceneManagerHelpers.h"
#include "Modules/Scenes/SceneSettings.h"
#include "Modules/Scenes/Scenes.h"

namespace Game {

// Base of a scene's controller: takes its settings from the scene switch when created.
template <class TController, class TSettings>
class SceneController : public Engine::Component {
    static_assert(std::is_base_of_v<SceneSettings, TSettings>, "TSettings must derive from SceneSettings");
    static_assert(std::is_default_constructible_v<TSettings>, "TSettings needs a parameterless constructor");

public:
    using SettingsType = TSettings;

    // The settings; missing ones are logged once and replaced by new default settings.
    TSettings& Settings() {
        if (!m_settings) {
            Engine::Log::Warning("Settings for '" + SceneType::Of<TController>().SimpleName() +
                                 "' were not set, using default value...");
            m_settings = std::make_shared<TSettings>();
        }
        return *m_settings;
    }

    // The controller's scene is not the active scene.
    bool IsPopup() const {
        return Engine::SceneManager::SceneOf(Owner()) != Engine::SceneManager::ActiveScene();
    }

    template <class V>
    void VisitFields(V&) {}

    void UnloadScene() { Engine::SceneManager::UnloadAsync(SceneManagerHelpers::GetSceneName<TController>()); }

protected:
    void OnCreate() final {
        m_settings = Scenes::OnSceneControllerLoaded<TController, TSettings>();
        OnAwake();
    }
    // Runs once at creation, after the settings were taken.
    virtual void OnAwake() {}

    std::shared_ptr<TSettings> m_settings;
};

}  // namespace Game
