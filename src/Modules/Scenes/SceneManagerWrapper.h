/*
 * Offers typed entry points over an untyped scene queue. The templates check the settings type at
 * compile time, turn the controller type into a SceneType and pass both to the Core methods, which
 * queue the request. Settings travel as a SceneSettings pointer and get their own type back in
 * OnSceneControllerLoaded, when the loaded scene's controller asks for them. Opening, claiming and
 * the engine events all work on the same queue and the same list of open popups.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Scenes/SceneManager.h"
#include "Modules/Scenes/SceneAttributesCache.h"
#include "Modules/Scenes/SceneManagerHelpers.h"
#include "Modules/Scenes/SceneQueueRules.h"
#include "Modules/Scenes/SceneSettings.h"

namespace Game {

// Keeps the queue of scene requests and loads them one at a time (component of "SceneManager").
class SceneManagerWrapper : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SceneManagerWrapper";

    struct QueuedScene {
        SceneType sceneType;
        std::string customSceneName;  // when not empty, loaded instead of the attribute's name
        bool asPopup = false;
        // May be null; the controller's Settings() then creates default ones.
        std::shared_ptr<SceneSettings> settings;
        Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None;
        Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single;
        // Null while the request waits. Once set, the controller can claim the request, and
        // changes of the activation flag reach it.
        std::shared_ptr<Engine::SceneLoadOperation> sceneLoadingOperation;
    };

    SceneManagerWrapper();

    template <class TController, class TSettings>
    void SwitchTo(std::shared_ptr<TSettings> settings, std::string customSceneName = {}) {
        CheckTypes<TSettings>();
        SwitchToCore(SceneType::Of<TController>(), std::move(settings), std::move(customSceneName));
    }

    template <class TController, class TSettings>
    void OpenAdditive(std::shared_ptr<TSettings> settings, bool asPopup, std::string customSceneName = {},
                      Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None) {
        CheckTypes<TSettings>();
        OpenAdditiveCore(SceneType::Of<TController>(), std::move(settings), asPopup, std::move(customSceneName),
                         localPhysicsMode);
    }

    template <class TController, class TSettings>
    void OpenPopup(std::shared_ptr<TSettings> settings, std::string customSceneName = {},
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None) {
        OpenAdditive<TController, TSettings>(std::move(settings), true, std::move(customSceneName), localPhysicsMode);
    }

    // The settings of the controller's request (taken out of the queue); null when they are of another type.
    template <class TController, class TSettings>
    std::shared_ptr<TSettings> OnSceneControllerLoaded() {
        CheckTypes<TSettings>();
        const SceneType type = SceneType::Of<TController>();
        std::shared_ptr<SceneSettings> settings;
        // The request leaves the queue even if the cast gives null, so mismatched settings don't
        // block later switches. The cast works because SceneSettings has a virtual destructor.
        if (TakeLoadedRequest(type, settings)) return std::dynamic_pointer_cast<TSettings>(settings);
        // A start-up controller may run without a request, so it gets default settings and no
        // warning.
        if (SceneManagerHelpers::IsSceneStartUp(type)) return std::make_shared<TSettings>();
        WarnNotQueued(type);
        return nullptr;
    }

    void SetAllowSceneActivation(bool allow);
    bool AllowSceneActivation() const { return m_allowSceneActivation; }
    bool IsSomeSceneCurrentlyLoading() const;
    // Stays false while the last request is loading, because a request leaves the queue when it is
    // claimed or dropped, not when its load starts.
    bool NothingToShow() const { return m_scenesToShow.empty(); }
    // Refers to the live queue: adding or removing a request can invalidate references to its
    // elements.
    const std::vector<QueuedScene>& ScenesToShow() const { return m_scenesToShow; }
    const std::vector<std::string>& OpenPopups() const { return m_cachedOpenPopups; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The base class is needed for the conversion to SceneSettings, the default constructor for
    // the settings made for start-up scenes.
    template <class TSettings>
    static void CheckTypes() {
        static_assert(std::is_base_of_v<SceneSettings, TSettings>, "TSettings must derive from SceneSettings");
        static_assert(std::is_default_constructible_v<TSettings>, "TSettings needs a parameterless constructor");
    }

    void SwitchToCore(SceneType type, std::shared_ptr<SceneSettings> settings, std::string customSceneName);
    void OpenAdditiveCore(SceneType type, std::shared_ptr<SceneSettings> settings, bool asPopup,
                          std::string customSceneName, Engine::LocalPhysicsMode localPhysicsMode);
    bool HasSceneName(SceneType type);
    // Returns false and leaves settings untouched when no started request of this type is queued.
    bool TakeLoadedRequest(SceneType type, std::shared_ptr<SceneSettings>& settings);
    static void WarnNotQueued(SceneType type);
    void TryShowNextScene();
    void RefreshOpenScenes();
    void DropFailedRequests();
    bool StartLoading(QueuedScene& scene);
    std::string LoadedSceneName(const QueuedScene& scene);

    std::vector<QueuedScene> m_scenesToShow;
    // Names of the loaded scenes, rebuilt at the start of each TryShowNextScene.
    std::vector<std::string> m_cachedOpenScenes;
    // Names of popups whose controllers have claimed their requests. While one remains, no other
    // popup is chosen; a name goes at the next refresh that finds no loaded scene called that.
    std::vector<std::string> m_cachedOpenPopups;
    // The caches hand out references that stay valid while entries are added, since
    // std::unordered_map doesn't move its elements.
    SceneAttributesCache<std::string> m_sceneNames;
    SceneAttributesCache<std::vector<SceneType>> m_popupLocations;
    SceneAttributesCache<int> m_priorities;
    bool m_allowSceneActivation = true;
    std::vector<SceneQueueRules::Request> m_requests;  // reused by the choice
    Engine::EventSubscription m_sceneLoaded;
    Engine::EventSubscription m_sceneUnloaded;
    Engine::EventSubscription m_sceneLoadFailed;
};

}  // namespace Game
