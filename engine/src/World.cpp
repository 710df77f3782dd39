// The world: its lifetime, scenes, time and the frame loop.
#include "Engine/World.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Prefetch.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"

namespace Engine {
namespace {
// The newest world is the current one; each remembers its predecessor in m_previous, so worlds can
// be nested.
World* g_current = nullptr;
}  // namespace

World::World(std::shared_ptr<IClock> clock) : m_clock(clock ? std::move(clock) : std::make_shared<SteadyClock>()) {
    m_previous = g_current;
    g_current = this;
    m_startRealtime = m_clock->Seconds();
    m_lastFrameRealtime = m_startRealtime;
    // Built directly instead of through CreateScene, so it is not entered in m_loadedScenes. Its
    // m_persistent flag makes SetActiveScene and UnloadScene refuse it.
    m_persistentScene = std::make_unique<Scene>("KeptAcrossLoads", -1, 0);
    m_persistentScene->m_persistent = true;
    // Objects created before the first scene load land here; the first load adopts it.
    m_activeScene = CreateScene("", -1);
}

World::~World() {
    World* saved = g_current;
    // Made current for the teardown, so callbacks that use World::Current() reach the world being
    // destroyed. The last line of the destructor puts back whichever world was current.
    g_current = this;
    // Tear down with callbacks so registries outside the world let go of its components.
    for (int pass = 0; pass < 4 && !m_objects.empty(); ++pass) {
        // Collected first because DestroyObjectNow reorders and shrinks m_objects. The passes
        // repeat since a callback may create new objects; the limit of four stops callbacks that
        // keep doing so.
        std::vector<SceneObject*> roots;
        for (auto& o : m_objects)
            if (o->IsAlive() && o->GetTransform().Parent() == nullptr) roots.push_back(o.get());
        for (SceneObject* r : roots)
            if (r->IsAlive()) DestroyObjectNow(r);
    }
    for (auto& s : m_routines) s->Destroy();
    m_routines.clear();
    m_startQueue.clear();
    m_destroyQueue.clear();
    m_timedDestroys.clear();
    for (auto& o : m_objects) o->m_components.clear();
    m_objects.clear();
    g_current = (saved == this) ? m_previous : saved;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

World* World::TryCurrent() { return g_current; }

ModuleStates& World::DetachedState() {
    static ModuleStates states;
    return states;
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(std::string name, int buildIndex) {
    // m_scenes owns the scene. UnloadScene takes it out of m_loadedScenes but not out of here, so
    // a Scene pointer held elsewhere can still be asked whether it is loaded.
    m_scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex, m_nextSceneHandle++));
    Scene* scene = m_scenes.back().get();
    m_loadedScenes.push_back(scene);
    return scene;
}

void World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->m_loaded || scene->m_persistent) throw std::invalid_argument("scene");
    m_activeScene = scene;
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene->m_persistent || !scene->m_loaded) return;
    // Iterates over a copy, because destroying a root erases it from m_roots.
    std::vector<SceneObject*> roots = scene->m_roots;
    for (SceneObject* r : roots)
        if (r->IsAlive()) DestroyObjectNow(r);
    scene->m_loaded = false;
    scene->m_roots.clear();
    m_loadedScenes.erase(std::remove(m_loadedScenes.begin(), m_loadedScenes.end(), scene), m_loadedScenes.end());
    if (m_activeScene == scene) m_activeScene = m_loadedScenes.empty() ? nullptr : m_loadedScenes.front();
    // Keeps m_activeScene non-null, which AttachRoot relies on when no scene is given.
    if (!m_activeScene) m_activeScene = CreateScene("", -1);
}

int World::SceneIndex(const Scene* scene) const {
    for (int i = static_cast<int>(m_loadedScenes.size()) - 1; i >= 0; --i)
        if (m_loadedScenes[static_cast<size_t>(i)] == scene) return i;
    return -1;
}

// ---------------------------------------------------------------- time

void World::SetTimeScale(float scale) {
    // Zero is allowed and freezes scaled time: the frame delta becomes 0 and no fixed steps run.
    if (scale < 0.0f) throw std::invalid_argument("scale");
    m_timeScale = scale;
}

void World::SetFixedDeltaTime(float step) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(step > 0.0f)) throw std::invalid_argument("step");
    m_fixedDeltaTime = step;
}

void World::SetFixedFrameTime(double seconds) {
    if (seconds <= 0) {
        m_fixedFrameTime = 0;
        return;
    }
    m_fixedFrameTime = seconds;
    if (!m_fixedFrameClock) {
        m_fixedFrameClock = std::make_shared<ManualClock>();
        // Starts at the old clock's reading, so realtime does not jump at the switch. Later calls
        // find the manual clock in place and change only the step.
        m_fixedFrameClock->Set(m_clock->Seconds());
        m_clock = m_fixedFrameClock;
        m_lastFrameRealtime = m_clock->Seconds();
    }
}

// ---------------------------------------------------------------- frame

template <class F>
void World::ForEachComponent(int phase, F&& fn) {
    auto& list = m_phaseLists[phase];
    // Fetched ahead in three steps, each a few components apart: the header (with the component's
    // fetch size), then its hot lines, then what it reaches through pointers.
    constexpr size_t kAhead = 4;
    // Walks by index, since callbacks may add components and move the list's storage. One added
    // during the walk is reached but skipped, as it has not been started.
    for (size_t i = 0; i < list.size(); ++i) {
        const size_t n = list.size();  // callbacks may add components
        // At i = 0 this touches entry 12, then entry 8 and entry 4 in the next two steps, so a
        // component's header is already on its way when its m_fetchLines is read.
        if (i + 3 * kAhead < n) PrefetchLines(list[i + 3 * kAhead], 2);
        if (i + 2 * kAhead < n)
            if (const Component* next = list[i + 2 * kAhead]) PrefetchLines(next, next->m_fetchLines);
        if (i + kAhead < n)
            if (const Component* next = list[i + kAhead]; next && next->m_fetchDependents) next->PrefetchDependents();
        Component* c = list[i];
        // Null slots belong to components unregistered since the last Compact.
        if (!c || !c->m_enableCalled || !c->m_started) continue;
        // One failing component must not stop the frame for the others.
        try {
            fn(c);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

// OnStart may enable further components; they join the end of the queue and are started in the
// same call. The queue's shared pointers keep each component alive until the final clear.
void World::RunStarts() {
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i].get();
        // Reset even when the component is skipped, so one disabled before its turn can be queued
        // again when re-enabled.
        c->m_inStartQueue = false;
        if (c->IsAlive() && c->m_enableCalled && !c->m_started) {
            // Set before the call, so an OnStart that throws is not repeated.
            c->m_started = true;
            try {
                c->OnStart();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
    m_startQueue.clear();
}

void World::RunFrame() {
    m_inFrame = true;
    if (m_frameBeginHook) m_frameBeginHook();

    double dt;
    if (m_fixedFrameTime > 0) {
        m_fixedFrameClock->Advance(m_fixedFrameTime);
        dt = m_fixedFrameTime;
        m_lastFrameRealtime = m_clock->Seconds();
    } else {
        double now = m_clock->Seconds();
        // A clock that steps backwards gives a delta of 0, not a negative one.
        dt = std::max(0.0, now - m_lastFrameRealtime);
        m_lastFrameRealtime = now;
    }
    ++m_frameCount;
    m_keys.BeginFrame();
    m_pointers.BeginFrame();

    m_unscaledDeltaTime = static_cast<float>(dt);
    // The cap limits scaled time only. With dt 0.5, a maximum of 0.1 and scale 2, frameDelta is
    // 0.2 while unscaled time advances by 0.5.
    float capped = std::min(static_cast<float>(dt), m_maximumDeltaTime);
    float frameDelta = capped * m_timeScale;
    m_unscaledTime += dt;

    // Runs before the fixed steps so that components enabled since the last frame get OnStart
    // before their first OnFixedStep.
    RunStarts();

    // Fixed steps from a scaled-time accumulator.
    m_fixedAccumulator += frameDelta;
    int steps = 0;
    double scaledBefore = m_scaledTime;
    // The small tolerance stops rounding from delaying a step that is due. With a step of 0.02, a
    // frame of 0.05 runs two steps and carries 0.01; another such frame then runs three.
    while (m_timeScale > 0.0f && m_fixedAccumulator + 1e-9 >= m_fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        m_fixedAccumulator -= m_fixedDeltaTime;
        ++steps;
        m_deltaTime = m_fixedDeltaTime;
        ForEachComponent(kFixedPhase, [](Component* c) { c->OnFixedStep(); });
        if (m_fixedStepHook) m_fixedStepHook(m_fixedDeltaTime);
        RunStarts();
    }
    // After hitting the limit the backlog is dropped, otherwise one long frame would make the
    // following ones run extra steps as well.
    if (steps == kMaxFixedStepsPerFrame && m_fixedAccumulator >= m_fixedDeltaTime) m_fixedAccumulator = 0;

    // Fixed steps saw the fixed delta; from here on callbacks see the frame's own. Scaled time
    // also advances only now, after the fixed steps.
    m_deltaTime = frameDelta;
    m_scaledTime = scaledBefore + frameDelta;

    RunStarts();
    ForEachComponent(kUpdatePhase, [](Component* c) { c->OnUpdate(); });
    ResumeRoutines(false);
    RunPosted();
    ForEachComponent(kLatePhase, [](Component* c) { c->OnLateUpdate(); });
    if (m_renderHook) m_renderHook();
    ResumeRoutines(true);
    // Timed destroys come before the queue, so objects that expire now can still be handled this
    // frame. Compact follows last, when no phase list is being walked.
    ProcessTimedDestroys();
    ProcessDestroyQueue();
    Compact();
    m_inFrame = false;
}

// Closes the null slots left by unregistering, keeping the order. Each moved component gets its
// new index, because UnregisterComponent finds its slot by it: [A, null, B] becomes [A, B] and B
// goes from 2 to 1.
void World::Compact() {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    size_t w = 0;
    for (size_t r = 0; r < m_components.size(); ++r) {
        Component* c = m_components[r];
        if (!c) continue;
        c->m_worldIndex = static_cast<int>(w);
        m_components[w++] = c;
    }
    m_components.resize(w);
    for (int p = 0; p < kPhaseCount; ++p) {
        auto& list = m_phaseLists[p];
        size_t out = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            Component* c = list[r];
            if (!c) continue;
            c->m_phaseIndex[p] = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
    for (auto& o : m_objects) {
        if (!o->m_listDirty) continue;
        o->m_listDirty = false;
        auto& list = o->m_components;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
}

void World::SetApplicationPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        // Does not look at m_enableCalled: a disabled component is told too, provided it was
        // created and its object is active.
        if (c && c->IsAlive() && c->m_created && c->m_owner->IsActiveInHierarchy()) c->OnApplicationPause(paused);
    }
}

void World::Quit() {
    if (m_quitDone) return;
    m_quitDone = true;
    // Components see a pause before the quit callback, unless the application was already paused.
    if (!m_paused) SetApplicationPaused(true);
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->IsAlive() && c->m_created && c->m_owner->IsActiveInHierarchy()) c->OnApplicationQuit();
    }
}

// ---------------------------------------------------------------- shortcuts

void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
// Like the shortcuts beside it, throws std::logic_error through World::Current() when no world is
// running.
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void KeepAcrossLoads(SceneObject* object) { World::Current().KeepAcrossLoads(object); }

}  // namespace Engine
