/*
 * Keeps scene requests in one queue and loads them one after another. A request is appended,
 * TryShowNextScene picks one by the queue rules and StartLoading attaches a load operation to it.
 * The request stays queued during its load, until the new scene's controller claims it through
 * TakeLoadedRequest or a failed load gets it dropped. The engine's loaded, unloaded and failed
 * events run the choice again, so waiting requests move on without polling.
 */
#include "Modules/Scenes/SceneManagerWrapper.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Scene.h"

namespace Game {

// Lambdas are needed because each lookup name is overloaded with a template, and std::function
// can't be built from an overload set.
SceneManagerWrapper::SceneManagerWrapper()
    : m_sceneNames([](SceneType t) { return SceneManagerHelpers::GetSceneName(t); }),
      m_popupLocations([](SceneType t) { return SceneManagerHelpers::GetSceneLocations(t); }),
      m_priorities([](SceneType t) { return SceneManagerHelpers::GetScenePriority(t); }) {}

void SceneManagerWrapper::OnCreate() {
    m_sceneLoaded = Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene*, Engine::LoadSceneMode) {
        TryShowNextScene();
    });
    m_sceneUnloaded = Engine::SceneManager::SceneUnloaded().Subscribe([this](Engine::Scene*) { TryShowNextScene(); });
    m_sceneLoadFailed =
        Engine::SceneManager::SceneLoadFailed().Subscribe([this](const std::string&) { TryShowNextScene(); });
}

// The handlers capture this, so the subscriptions must not outlive the component.
void SceneManagerWrapper::OnDestroy() {
    m_sceneLoaded.Reset();
    m_sceneUnloaded.Reset();
    m_sceneLoadFailed.Reset();
}

// Tests the attribute's name, so a controller without one is refused even when the caller passes a
// custom scene name.
bool SceneManagerWrapper::HasSceneName(SceneType type) {
    if (!m_sceneNames.Get(type).empty()) return true;
    Engine::Log::Error("[Scenes] Scene controller '" + type.SimpleName() + "' doesn't specify scene name!");
    return false;
}

void SceneManagerWrapper::SwitchToCore(SceneType type, std::shared_ptr<SceneSettings> settings,
                                       std::string customSceneName) {
    if (!HasSceneName(type)) return;
    // Matches any queued request for this controller, whether waiting, loading or additive. The
    // new request is then dropped together with its settings. OpenAdditiveCore has no such test,
    // so one controller can be queued there several times.
    const bool queued = std::any_of(m_scenesToShow.begin(), m_scenesToShow.end(),
                                    [type](const QueuedScene& scene) { return scene.sceneType == type; });
    if (queued) {
        Engine::Log::Warning("Trying to load the same scene twice: '" + m_sceneNames.Get(type) +
                             "', probably a mistake.");
        return;
    }
    QueuedScene scene;
    scene.sceneType = type;
    scene.customSceneName = std::move(customSceneName);
    scene.settings = std::move(settings);
    scene.loadSceneMode = Engine::LoadSceneMode::Single;
    m_scenesToShow.push_back(std::move(scene));
    // Starts the load at once if nothing is loading; otherwise the request waits for a later
    // engine event.
    TryShowNextScene();
}

void SceneManagerWrapper::OpenAdditiveCore(SceneType type, std::shared_ptr<SceneSettings> settings, bool asPopup,
                                           std::string customSceneName, Engine::LocalPhysicsMode localPhysicsMode) {
    if (!HasSceneName(type)) return;
    QueuedScene scene;
    scene.sceneType = type;
    scene.customSceneName = std::move(customSceneName);
    scene.asPopup = asPopup;
    scene.settings = std::move(settings);
    scene.localPhysicsMode = localPhysicsMode;
    scene.loadSceneMode = Engine::LoadSceneMode::Additive;
    m_scenesToShow.push_back(std::move(scene));
    TryShowNextScene();
}

bool SceneManagerWrapper::TakeLoadedRequest(SceneType type, std::shared_ptr<SceneSettings>& settings) {
    auto it = std::find_if(m_scenesToShow.begin(), m_scenesToShow.end(), [type](const QueuedScene& scene) {
        // Requests that still wait are skipped: with two queued for one controller and just the
        // first started, the first is claimed and the second stays for its own load.
        return scene.sceneType == type && scene.sceneLoadingOperation != nullptr;
    });
    if (it == m_scenesToShow.end()) return false;
    // The name actually loaded, so that a popup under a custom name counts as open too.
    if (it->asPopup) m_cachedOpenPopups.push_back(LoadedSceneName(*it));
    // Has to come before the erase, which destroys the queue entry.
    settings = std::move(it->settings);
    m_scenesToShow.erase(it);
    return true;
}

void SceneManagerWrapper::WarnNotQueued(SceneType type) {
    Engine::Log::Warning("[Scenes] Scene '" + type.SimpleName() +
                         "' was not found in the scenes queue. Did you load it outside of 'Scenes' module?");
}

void SceneManagerWrapper::SetAllowSceneActivation(bool allow) {
    // Remembered for loads that start later; the loop passes it on to those already started.
    m_allowSceneActivation = allow;
    for (QueuedScene& scene : m_scenesToShow)
        if (scene.sceneLoadingOperation) scene.sceneLoadingOperation->SetAllowActivation(allow);
}

// A finished operation whose request is still queued doesn't count as loading.
bool SceneManagerWrapper::IsSomeSceneCurrentlyLoading() const {
    return std::any_of(m_scenesToShow.begin(), m_scenesToShow.end(), [](const QueuedScene& scene) {
        return scene.sceneLoadingOperation && !scene.sceneLoadingOperation->IsDone();
    });
}

// The scene list is rebuilt first because the popup filter reads it. With "Level1" loaded and
// "Menu" remembered as a popup, "Menu" is forgotten, and the next popup may open.
void SceneManagerWrapper::RefreshOpenScenes() {
    m_cachedOpenScenes.clear();
    for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        if (scene && scene->IsLoaded()) m_cachedOpenScenes.push_back(scene->Name());
    std::erase_if(m_cachedOpenPopups, [this](const std::string& name) {
        return std::find(m_cachedOpenScenes.begin(), m_cachedOpenScenes.end(), name) == m_cachedOpenScenes.end();
    });
}

// A failed load never activates a controller to take its request; left queued, it would block
// every later switch to that controller.
void SceneManagerWrapper::DropFailedRequests() {
    std::erase_if(m_scenesToShow, [this](const QueuedScene& scene) {
        const auto& operation = scene.sceneLoadingOperation;
        // Requests that wait, still load or have succeeded stay; the last kind is left for its
        // controller to claim.
        if (!operation || !operation->IsDone() || operation->Succeeded()) return false;
        Engine::Log::Error("[Scenes] Scene '" + scene.sceneType.SimpleName() + "' ('" + LoadedSceneName(scene) +
                           "') failed to load; its request is dropped.");
        return true;
    });
}

// Failed requests go before the choice, since the rules log an error for a finished request they
// still find. The loop repeats only after a refused load: with A and B queued and A refused, A is
// erased and the next pass can choose B.
void SceneManagerWrapper::TryShowNextScene() {
    RefreshOpenScenes();
    DropFailedRequests();
    while (!m_scenesToShow.empty()) {
        // Rebuilt in queue order on every pass, so the chosen index is valid for m_scenesToShow as
        // well.
        m_requests.clear();
        for (const QueuedScene& scene : m_scenesToShow)
            m_requests.push_back({scene.sceneType, scene.asPopup,
                                  scene.sceneLoadingOperation && scene.sceneLoadingOperation->IsDone()});
        SceneAttributeLookups lookups{m_sceneNames, m_popupLocations, m_priorities};
        const int choice =
            SceneQueueRules::Choose(m_requests, m_cachedOpenScenes, !m_cachedOpenPopups.empty(), lookups);
        if (IsSomeSceneCurrentlyLoading() || choice < 0) return;
        if (StartLoading(m_scenesToShow[static_cast<size_t>(choice)])) return;
        // The engine refused the load (logged): drop the request so it can't block the others.
        m_scenesToShow.erase(m_scenesToShow.begin() + choice);
    }
}

std::string SceneManagerWrapper::LoadedSceneName(const QueuedScene& scene) {
    return scene.customSceneName.empty() ? m_sceneNames.Get(scene.sceneType) : scene.customSceneName;
}

bool SceneManagerWrapper::StartLoading(QueuedScene& scene) {
    const std::string name = LoadedSceneName(scene);
    if (name.empty()) throw std::logic_error("No scene name specified for scene " + scene.sceneType.SimpleName() + "!");
    auto operation = Engine::SceneManager::LoadAsync(name, scene.loadSceneMode, scene.localPhysicsMode);
    // The request keeps its null operation, and the caller erases it.
    if (!operation) return false;
    // A hold on activation set before this load began must cover it too.
    operation->SetAllowActivation(m_allowSceneActivation);
    scene.sceneLoadingOperation = std::move(operation);
    return true;
}

}  // namespace Game
