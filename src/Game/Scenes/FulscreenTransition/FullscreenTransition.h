#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/Scenes/TemplateRef.h"
#include "Modules/Scenes/Scenes.h"

namespace Game {

// A full-screen cover that hides a scene switch: covers the screen, holds the new scene's
// activation until covered and loaded, waits a short pause, uncovers and destroys itself.
class FullscreenTransition : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.FullscreenTransition";

    // Raised when the screen is covered.
    Engine::Event<> onTransitionAnimationWaiting;

    // Makes a cover from `transitionPrefab` and switches to TController's scene behind it; with
    // `lateLoading` the switch is requested only once the screen is covered. Returns the new cover
    // (null when the template has none: the error is logged and the switch requested at once).
    template <class TController, class TSettings = typename TController::SettingsType>
    static FullscreenTransition* SwitchTo(const Engine::TemplateRef& transitionPrefab,
                                          std::type_identity_t<std::shared_ptr<TSettings>> sceneSettings = nullptr,
                                          std::string customSceneName = {}, bool lateLoading = false) {
        FullscreenTransition* transition = CreateCover(transitionPrefab);
        if (!transition) {
            Scenes::SwitchTo<TController, TSettings>(std::move(sceneSettings), std::move(customSceneName));
            return nullptr;
        }
        Scenes::SetAllowSceneActivation(false);
        transition->onTransitionAnimationWaiting.AddListener(
            [lateLoading, sceneSettings, customSceneName] {
                Scenes::SetAllowSceneActivation(true);
                if (lateLoading) Scenes::SwitchTo<TController, TSettings>(sceneSettings, customSceneName);
            });
        if (!lateLoading) Scenes::SwitchTo<TController, TSettings>(sceneSettings, customSceneName);
        transition->Begin(lateLoading);
        return transition;
    }

    void StartTransition(bool lateLoading);
    // The screen is covered.
    void OnStartAnimationFinished();
    void SetLoadingIsFinished(bool finished);
    // The uncovering ended.
    void OnEndAnimationFinished();

    bool LoadingIsFinished() const { return m_loadingIsFinished; }
    bool StartAnimationIsFinished() const { return m_startAnimationIsFinished; }
    float ExtraPauseAfterSceneLoad() const { return m_extraPauseAfterSceneLoad; }
    void SetExtraPauseAfterSceneLoad(float seconds) { m_extraPauseAfterSceneLoad = seconds; }
    Engine::BoundEvent& StartAction() { return m_unityAnimationStartAction; }
    Engine::BoundEvent& EndAction() { return m_unityAnimationEndAction; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_unityAnimation", m_unityAnimation);
        v.Field("m_unityAnimationStart", m_unityAnimationStart);
        v.Field("m_unityAnimationEnd", m_unityAnimationEnd);
        v.Field("m_unityAnimationStartAction", m_unityAnimationStartAction);
        v.Field("m_unityAnimationEndAction", m_unityAnimationEndAction);
        v.Field("m_extraPauseAfterSceneLoad", m_extraPauseAfterSceneLoad);
        v.Field("m_autoDestroyWhenFinished", m_autoDestroyWhenFinished);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static FullscreenTransition* CreateCover(const Engine::TemplateRef& transitionPrefab);
    void Begin(bool lateLoading);
    Engine::Routine WaitForLoading();
    void TryFinish();
    void Play(const std::shared_ptr<Engine::AnimationClip>& clip);

    Engine::Handle<Engine::AnimationPlayer> m_unityAnimation;
    std::shared_ptr<Engine::AnimationClip> m_unityAnimationStart;
    std::shared_ptr<Engine::AnimationClip> m_unityAnimationEnd;
    Engine::BoundEvent m_unityAnimationStartAction;
    Engine::BoundEvent m_unityAnimationEndAction;
    float m_extraPauseAfterSceneLoad = 0.5f;
    bool m_autoDestroyWhenFinished = true;
    bool m_loadingIsFinished = false;
    bool m_startAnimationIsFinished = false;
    bool m_isLateSceneLoading = false;
};

}  // namespace Game
