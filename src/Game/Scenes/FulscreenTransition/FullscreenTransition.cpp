/*
 * Runs the cover through its phases with two flags: one set when the covering animation ends, one
 * when loading and the extra pause are over. Either may come first, and TryFinish starts the
 * uncovering only when both are set. Begin starts the loading wait and the covering animation side
 * by side, and the end of the uncovering destroys the object.
 */
#include "Game/Scenes/FulscreenTransition/FullscreenTransition.h"

#include "Engine/Log.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/SceneDataError.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/Utility/Extensions/AnimationExtensions.h"

namespace Game {

FullscreenTransition* FullscreenTransition::CreateCover(const Engine::TemplateRef& transitionPrefab) {
    Engine::SceneObject* object = nullptr;
    try {
        object = Engine::Instantiate(transitionPrefab, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    } catch (const Engine::SceneDataError& e) {
        Engine::Log::Error(e.what());
        // Null tells SwitchTo to switch scenes without a cover, so a broken template does not
        // block the switch.
        return nullptr;
    }
    auto* transition = object ? object->GetComponent<FullscreenTransition>() : nullptr;
    if (!transition) {
        Engine::Log::Error("[Scenes] Transition template '" + transitionPrefab.Path() +
                           "' has no FullscreenTransition, switching without it.");
        // The instance already exists at this point and would stay in the world if it were not
        // destroyed.
        if (object) Engine::Destroy(object);
        return nullptr;
    }
    transition->m_autoDestroyWhenFinished = true;
    // The cover must outlive the scene it hides, or it would vanish in the middle of the switch.
    Engine::KeepAcrossLoads(object);
    return transition;
}

void FullscreenTransition::OnCreate() { ObjectTrackerExtensions::Track<FullscreenTransition>(this); }

void FullscreenTransition::OnDestroy() {
    // References to sibling components would otherwise keep the dead cover in memory.
    m_unityAnimation.Reset();
    m_unityAnimationStartAction.Clear();
    m_unityAnimationEndAction.Clear();
    onTransitionAnimationWaiting.Clear();
}

void FullscreenTransition::Begin(bool lateLoading) {
    m_isLateSceneLoading = lateLoading;
    StartRoutine(WaitForLoading());
    StartTransition(lateLoading);
}

Engine::Routine FullscreenTransition::WaitForLoading() {
    co_await Engine::Wait::Seconds(0.2);
    // In late mode the switch is requested only once the screen is covered. Without this wait the
    // loop below could find nothing loading yet and report the load as finished too early.
    if (m_isLateSceneLoading)
        while (!m_startAnimationIsFinished) co_await Engine::Wait::Seconds(0.01);
    while (Scenes::IsSomeSceneCurrentlyLoading()) co_await Engine::Wait::Seconds(0.01);
    // A pause of 0.001 s or less is skipped; the default of 0.5 s is waited in full.
    if (m_extraPauseAfterSceneLoad > 0.001f) co_await Engine::Wait::Seconds(m_extraPauseAfterSceneLoad);
    SetLoadingIsFinished(true);
}

void FullscreenTransition::Play(const std::shared_ptr<Engine::AnimationClip>& clip) {
    if (!m_unityAnimation) return;
    AnimationExtensions::SetAndAutoPlay(m_unityAnimation.Get(), clip, 1.0f);
}

void FullscreenTransition::StartTransition(bool lateLoading) {
    m_isLateSceneLoading = lateLoading;
    Play(m_unityAnimationStart);
    m_unityAnimationStartAction.Invoke();
}

void FullscreenTransition::OnStartAnimationFinished() {
    m_startAnimationIsFinished = true;
    // Raised before TryFinish, so SwitchTo's listener has allowed scene activation, and in late
    // mode requested the switch, before any uncovering can start.
    onTransitionAnimationWaiting.Raise();
    TryFinish();
}

void FullscreenTransition::SetLoadingIsFinished(bool finished) {
    m_loadingIsFinished = finished;
    TryFinish();
}

void FullscreenTransition::TryFinish() {
    if (!m_loadingIsFinished || !m_startAnimationIsFinished) return;
    Play(m_unityAnimationEnd);
    m_unityAnimationEndAction.Invoke();
}

void FullscreenTransition::OnEndAnimationFinished() {
    if (m_autoDestroyWhenFinished) Engine::Destroy(Owner());
}

}  // namespace Game
