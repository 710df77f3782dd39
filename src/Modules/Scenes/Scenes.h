/*
 * Gives callers a static front to the scene manager. Each opening call takes the settings type
 * from the controller's SettingsType by default and queues a request. When the scene's controller
 * is created, it calls OnSceneControllerLoaded to collect the settings passed in that request.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Handle.h"
#include "Modules/Scenes/SceneManagerWrapper.h"

namespace Game {

// Scene switching by controller type. The first use creates the "SceneManager" object
// (kept across scene loads) in the current world.
class Scenes {
public:
    Scenes() = delete;

    // std::type_identity_t keeps the argument out of type deduction, so TSettings comes from the
    // controller, and nullptr or a pointer to derived settings converts.
    template <class TController, class TSettings = typename TController::SettingsType>
    static void SwitchTo(std::type_identity_t<std::shared_ptr<TSettings>> sceneSettings = nullptr,
                         std::string customSceneName = {}) {
        Manager().SwitchTo<TController, TSettings>(std::move(sceneSettings), std::move(customSceneName));
    }

    // Not marked as a popup, so an open popup doesn't hold it back.
    template <class TController, class TSettings = typename TController::SettingsType>
    static void OpenAdditive(std::type_identity_t<std::shared_ptr<TSettings>> sceneSettings = nullptr,
                             std::string customSceneName = {}) {
        Manager().OpenAdditive<TController, TSettings>(std::move(sceneSettings), false, std::move(customSceneName),
                                                       Engine::LocalPhysicsMode::None);
    }

    template <class TController, class TSettings = typename TController::SettingsType>
    static void OpenPopup(std::type_identity_t<std::shared_ptr<TSettings>> sceneSettings = nullptr,
                          std::string customSceneName = {}) {
        Manager().OpenPopup<TController, TSettings>(std::move(sceneSettings), std::move(customSceneName),
                                                    Engine::LocalPhysicsMode::None);
    }

    // Claims the request and removes it, so a second call can't return the same settings.
    template <class TController, class TSettings = typename TController::SettingsType>
    static std::shared_ptr<TSettings> OnSceneControllerLoaded() {
        return Manager().OnSceneControllerLoaded<TController, TSettings>();
    }

    static bool NothingToShow();
    static bool IsSomeSceneCurrentlyLoading();
    static void SetAllowSceneActivation(bool allow);

    // The manager of the current world (created on first use).
    static SceneManagerWrapper& Manager();

private:
    static Engine::Handle<SceneManagerWrapper> m_managerReference;
};

}  // namespace Game
