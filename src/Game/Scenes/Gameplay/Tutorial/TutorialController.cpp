/*
 * Builds the tutorial as a queue of stages and plays it from the front. OnStart first completes
 * the links, then fills the queue and starts the first stage, unless a consent popup is up.
 * OnUpdate then steps the front stage and, when it is done, finishes it, removes it and starts the
 * next. Stages get their own copy of the links, so a link must be resolved before the stage that
 * uses it starts.
 */
#include "Game/Scenes/Gameplay/Tutorial/TutorialController.h"

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial2_Bridge.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial4_Buy.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialMessage.h"
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialWait.h"
#include "Game/Startup/UserConsentService.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/Utility/Extensions/TransformExtensions.h"

namespace Game {

namespace {

void Assign(Engine::Handle<Engine::SceneObject>& handle, Engine::SceneObject* found) {
    handle = Engine::Handle<Engine::SceneObject>(found);
}
// For component links: the handle stays empty when the object is not found or has no T. Plain
// object links pick the overload above.
template <class T>
void Assign(Engine::Handle<T>& handle, Engine::SceneObject* found) {
    handle = Engine::Handle<T>(found ? found->GetComponent<T>() : nullptr);
}

}  // namespace

void TutorialController::ResolveLinksInCopies() {
    for (const LinkInCopy& entry : m_linksInCopies) {
        Engine::SceneObject* found = entry.spawner ? TransformExtensions::FindDescendant(entry.spawner->Owner(), entry.path)
                                                   : nullptr;
        // Takes any handle type, so one lambda serves object and component links alike. It
        // overwrites the link even when nothing was found, and logs that.
        auto set = [&](auto& handle) {
            Assign(handle, found);
            if (!handle)
                Engine::Log::Errorf("[Tutorial] Link '{0}': nothing at '{1}' in the spawned copy", entry.link, entry.path);
        };
        if (entry.link == "finger") set(m_links.finger);
        else if (entry.link == "buyButton") set(m_links.buyButton);
        else if (entry.link == "bridge") set(m_links.bridge);
        else if (entry.link == "text") set(m_links.text);
        else if (entry.link == "wavesCounter") set(m_links.wavesCounter);
        else if (entry.link == "controller") set(m_links.controller);
        else Engine::Log::Errorf("[Tutorial] '{0}' is not a tutorial link", entry.link);
    }
}

void TutorialController::OnCreate() { ObjectTrackerExtensions::Track<TutorialController>(this); }

void TutorialController::OnStart() {
    // Has to run first, since the wave counter hidden below may itself be a link into a spawned
    // copy.
    ResolveLinksInCopies();
    // Shown again when the last stage ends.
    if (m_links.wavesCounter) m_links.wavesCounter->SetActive(false);
    if (const std::string missing = m_links.Missing(); !missing.empty())
        Engine::Log::Errorf("[Tutorial] '{0}' has links that are not set: {1}", Owner()->Name(), missing);

    // The timed stages add up to 50.5 s of scaled time; the two bridge stages last until a
    // platform event instead. Clearing first keeps a repeated start from queueing the stages
    // twice.
    m_stages.clear();
    m_stages.push_back(std::make_unique<TutorialMessage>("Enemies appear from the portal", 4.5f));
    m_stages.push_back(std::make_unique<TutorialMessage>("Don't let them reach your base!", 4.5f));
    m_stages.push_back(std::make_unique<Tutorial2_Bridge>());
    m_stages.push_back(std::make_unique<TutorialWait>(3.0f));
    m_stages.push_back(std::make_unique<TutorialMessage>(
        "Towers only shoot when they are on the path from portal to the base", 7.0f));
    m_stages.push_back(std::make_unique<TutorialWait>(4.0f));
    m_stages.push_back(std::make_unique<Tutorial2_Bridge2>());
    m_stages.push_back(std::make_unique<TutorialWait>(3.0f));
    m_stages.push_back(std::make_unique<TutorialMessage>("You've earned some gold", 4.5f));
    m_stages.push_back(std::make_unique<Tutorial4_Buy>());

    // A first launch opens the tutorial under the legal popup: the first caption waits for it to close.
    m_waitingForConsent = UserConsentService::AnyPopupShown();
    if (!m_waitingForConsent) m_stages.front()->OnStart(m_links);
}

void TutorialController::OnUpdate() {
    if (m_waitingForConsent) {
        if (UserConsentService::AnyPopupShown()) return;
        m_waitingForConsent = false;
        m_stages.front()->OnStart(m_links);
        // The first stage gets its first Step on the next update, not in the frame it starts.
        return;
    }
    if (m_stages.empty() || m_stages.front()->Step()) return;
    m_stages.front()->OnFinish();
    m_stages.pop_front();
    // The next stage starts in the same frame, right after the old one's OnFinish, so what the old
    // stage cleared is not cleared again over the new caption or finger.
    if (!m_stages.empty()) m_stages.front()->OnStart(m_links);
}

}  // namespace Game
