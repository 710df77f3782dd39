#include "Engine/World.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"

namespace Engine {
namespace {
World* g_current = nullptr;
World::ReferenceReleaserFn g_releaseReferences = nullptr;

void ReleaseReferences(Component* component) {
    if (g_releaseReferences && component) g_releaseReferences(component);
}
}  // namespace

void World::SetReferenceReleaser(ReferenceReleaserFn fn) { g_releaseReferences = fn; }

World::World(std::shared_ptr<IClock> clock) : m_clock(clock ? std::move(clock) : std::make_shared<SteadyClock>()) {
    m_previous = g_current;
    g_current = this;
    m_startRealtime = m_clock->Seconds();
    m_lastFrameRealtime = m_startRealtime;
    m_persistentScene = std::make_unique<Scene>("KeptAcrossLoads", -1, 0);
    m_persistentScene->m_persistent = true;
    // Objects created before the first scene load land here; the first load adopts it.
    m_activeScene = CreateScene("", -1);
}

World::~World() {
    World* saved = g_current;
    g_current = this;
    // Tear down with callbacks so registries outside the world let go of its components.
    for (int pass = 0; pass < 4 && !m_objects.empty(); ++pass) {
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

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, Scene* scene) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    object->m_world = this;
    object->m_worldIndex = static_cast<int>(m_objects.size());
    m_objects.push_back(object);
    AttachRoot(object.get(), scene ? scene : m_activeScene);
    return object.get();
}

void World::AttachRoot(SceneObject* object, Scene* scene) {
    if (!scene) scene = m_activeScene;
    scene->m_roots.push_back(object);
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->m_scene = scene;
        for (Transform* c : o->GetTransform().m_children) stack.push_back(c->Owner());
    }
}

void World::DetachRoot(SceneObject* object) {
    Scene* scene = object->m_scene;
    if (!scene) return;
    auto& roots = scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

void World::KeepAcrossLoads(SceneObject* object) {
    if (!Object::IsAlive(object)) return;
    SceneObject* root = object->GetTransform().Root()->Owner();
    if (root != object) Log::Warning("only root objects can be kept across loads; keeping its root");
    if (root->m_scene == m_persistentScene.get()) return;
    DetachRoot(root);
    AttachRoot(root, m_persistentScene.get());
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!Object::IsAlive(object)) return;
    auto shared = object->shared_from_this();
    if (delaySeconds > 0.0f) {
        m_timedDestroys.push_back({std::move(shared), m_scaledTime + delaySeconds});
        return;
    }
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        if (so->m_destroyQueued) return;
        so->m_destroyQueued = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->m_destroyQueued) return;
        c->m_destroyQueued = true;
    } else {
        object->MarkDead();
        return;
    }
    m_destroyQueue.push_back(std::move(shared));
}

void World::DestroyImmediate(Object* object) {
    if (!Object::IsAlive(object)) return;
    auto keep = object->shared_from_this();
    if (auto* so = dynamic_cast<SceneObject*>(object)) DestroyObjectNow(so);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
    else object->MarkDead();
}

void World::CollectDisable(SceneObject* object) {
    // children first
    auto& children = object->GetTransform().m_children;
    for (size_t i = 0; i < children.size(); ++i) CollectDisable(children[i]->Owner());
    auto& comps = object->m_components;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c && c->m_enableCalled) {
            c->m_enableCalled = false;
            c->OnDisable();
        }
    }
}

void World::CollectDestroy(SceneObject* object) {
    auto& children = object->GetTransform().m_children;
    for (size_t i = 0; i < children.size(); ++i) CollectDestroy(children[i]->Owner());
    auto& comps = object->m_components;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c && c->IsAlive() && c->m_created && !c->m_destroyCalled) {
            c->m_destroyCalled = true;
            c->OnDestroy();
        }
    }
}

void World::DestroyObjectNow(SceneObject* object) {
    if (!object->IsAlive()) return;
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    object->m_destroyQueued = true;
    // Callbacks run while everything still tests alive.
    CollectDisable(object);
    // Mark the whole subtree queued first, so OnDestroy sees a consistent state.
    CollectDestroy(object);

    // Gather the subtree (including anything added during the callbacks) and release it.
    std::vector<SceneObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->GetTransform().m_children) subtree.push_back(c->Owner());

    if (Transform* parent = object->GetTransform().m_parent) {
        auto& list = parent->m_children;
        list.erase(std::remove(list.begin(), list.end(), &object->GetTransform()), list.end());
        object->GetTransform().m_parent = nullptr;
    } else {
        DetachRoot(object);
    }

    std::vector<std::shared_ptr<SceneObject>> release;
    release.reserve(subtree.size());
    for (SceneObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (!c) continue;
            StopRoutines(c.get());
            c->MarkDead();
            UnregisterComponent(c.get());
        }
        o->MarkDead();
        int idx = o->m_worldIndex;
        if (idx >= 0 && static_cast<size_t>(idx) < m_objects.size() && m_objects[static_cast<size_t>(idx)].get() == o) {
            release.push_back(m_objects[static_cast<size_t>(idx)]);
            auto& last = m_objects.back();
            last->m_worldIndex = idx;
            m_objects[static_cast<size_t>(idx)] = last;
            m_objects.pop_back();
        }
        o->m_worldIndex = -1;
    }
    for (SceneObject* o : subtree) {
        o->GetTransform().m_children.clear();
        if (o != object) o->GetTransform().m_parent = nullptr;
    }
    for (SceneObject* o : subtree)
        for (auto& c : o->m_components) ReleaseReferences(c.get());
    // Drop the object -> component links; components keep their owner reachable.
    for (auto& o : release) o->m_components.clear();
}

void World::DestroyComponentNow(Component* component) {
    if (!component->IsAlive()) return;
    auto keep = std::static_pointer_cast<Component>(component->shared_from_this());
    if (component->m_enableCalled) {
        component->m_enableCalled = false;
        component->OnDisable();
    }
    if (component->m_created && !component->m_destroyCalled && component->IsAlive()) {
        component->m_destroyCalled = true;
        component->OnDestroy();
    }
    if (!component->IsAlive()) return;
    StopRoutines(component);
    component->MarkDead();
    UnregisterComponent(component);
    ReleaseReferences(component);
    if (SceneObject* owner = component->m_owner) {
        for (auto& c : owner->m_components)
            if (c.get() == component) c.reset();
        owner->m_listDirty = true;
        m_needsCompact = true;
    }
}

// Which frame callbacks a component type overrides, found once per type, so the frame phases
// walk only the components that have something to do in them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
uint8_t World::PhasesOf(Component* component) {
    using Fn = void (*)(Component*);
    static Component* const base = new Component();  // never freed: compared against for the process
    static std::unordered_map<std::type_index, uint8_t> cache;
    auto [it, added] = cache.try_emplace(std::type_index(typeid(*component)), 0);
    if (added) {
        uint8_t mask = 0;
        if ((Fn)(component->*(&Component::OnFixedStep)) != (Fn)(base->*(&Component::OnFixedStep))) mask |= 1u << kFixedPhase;
        if ((Fn)(component->*(&Component::OnUpdate)) != (Fn)(base->*(&Component::OnUpdate))) mask |= 1u << kUpdatePhase;
        if ((Fn)(component->*(&Component::OnLateUpdate)) != (Fn)(base->*(&Component::OnLateUpdate))) mask |= 1u << kLatePhase;
        using ContactFn = void (*)(Component*, const Collision&);
        using TriggerFn = void (*)(Component*, Collider&);
        if ((ContactFn)(component->*(&Component::OnContactBegin)) != (ContactFn)(base->*(&Component::OnContactBegin)) ||
            (ContactFn)(component->*(&Component::OnContactEnd)) != (ContactFn)(base->*(&Component::OnContactEnd)) ||
            (TriggerFn)(component->*(&Component::OnTriggerBegin)) != (TriggerFn)(base->*(&Component::OnTriggerBegin)) ||
            (TriggerFn)(component->*(&Component::OnTriggerEnd)) != (TriggerFn)(base->*(&Component::OnTriggerEnd)))
            mask |= 1u << kContactBit;
        it->second = mask;
    }
    return it->second;
}
#pragma GCC diagnostic pop

void World::RegisterComponent(Component* component) {
    component->m_worldIndex = static_cast<int>(m_components.size());
    m_components.push_back(component);
    uint8_t phases = PhasesOf(component);
    if ((phases & (1u << kContactBit)) && component->m_owner) ++component->m_owner->m_contactListeners;
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(phases & (1u << p))) continue;
        component->m_phaseIndex[p] = static_cast<int>(m_phaseLists[p].size());
        m_phaseLists[p].push_back(component);
    }
}

void World::UnregisterComponent(Component* component) {
    auto clear = [this](std::vector<Component*>& list, int& index, Component* c) {
        if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)] == c) {
            list[static_cast<size_t>(index)] = nullptr;
            m_needsCompact = true;
        }
        index = -1;
    };
    if (component->m_worldIndex >= 0 && component->m_owner && (PhasesOf(component) & (1u << kContactBit)))
        --component->m_owner->m_contactListeners;
    clear(m_components, component->m_worldIndex, component);
    for (int p = 0; p < kPhaseCount; ++p) clear(m_phaseLists[p], component->m_phaseIndex[p], component);
}

void World::EnableComponent(Component* c) {
    if (c->m_enableCalled || !c->IsAlive()) return;
    c->m_enableCalled = true;
    if (!c->m_started && !c->m_inStartQueue) {
        c->m_inStartQueue = true;
        m_startQueue.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
    }
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    if (!c->m_enableCalled) return;
    c->m_enableCalled = false;
    c->OnDisable();
}

void World::ActivateObject(SceneObject* object) {
    if (!object->IsActiveInHierarchy()) return;
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (!c || !c->IsAlive()) continue;
        if (!c->m_created) {
            c->m_created = true;
            c->OnCreate();
        }
        if (c->IsAlive() && c->m_enabled && object->IsActiveInHierarchy()) EnableComponent(c);
        if (!object->IsActiveInHierarchy()) return;
    }
    std::vector<Transform*> children = object->GetTransform().m_children;
    for (Transform* t : children) {
        SceneObject* child = t->Owner();
        if (child->IsAlive() && child->m_activeSelf && child->GetTransform().Parent() == &object->GetTransform())
            ActivateObject(child);
    }
}

void World::DeactivateObject(SceneObject* object) {
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (!c) continue;
        StopRoutines(c);
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            c->OnDisable();
        }
    }
    std::vector<Transform*> children = object->GetTransform().m_children;
    for (Transform* t : children) {
        SceneObject* child = t->Owner();
        if (child->IsAlive() && child->m_activeSelf) DeactivateObject(child);
    }
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(std::string name, int buildIndex) {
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
    std::vector<SceneObject*> roots = scene->m_roots;
    for (SceneObject* r : roots)
        if (r->IsAlive()) DestroyObjectNow(r);
    scene->m_loaded = false;
    scene->m_roots.clear();
    m_loadedScenes.erase(std::remove(m_loadedScenes.begin(), m_loadedScenes.end(), scene), m_loadedScenes.end());
    if (m_activeScene == scene) m_activeScene = m_loadedScenes.empty() ? nullptr : m_loadedScenes.front();
    if (!m_activeScene) m_activeScene = CreateScene("", -1);
}

int World::SceneIndex(const Scene* scene) const {
    for (int i = static_cast<int>(m_loadedScenes.size()) - 1; i >= 0; --i)
        if (m_loadedScenes[static_cast<size_t>(i)] == scene) return i;
    return -1;
}

// ---------------------------------------------------------------- time

void World::SetTimeScale(float scale) {
    if (scale < 0.0f) throw std::invalid_argument("scale");
    m_timeScale = scale;
}

void World::SetFixedDeltaTime(float step) {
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
        m_fixedFrameClock->Set(m_clock->Seconds());
        m_clock = m_fixedFrameClock;
        m_lastFrameRealtime = m_clock->Seconds();
    }
}

// ---------------------------------------------------------------- frame

template <class F>
void World::ForEachComponent(int phase, F&& fn) {
    auto& list = m_phaseLists[phase];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->m_enableCalled || !c->m_started) continue;
        // One failing component must not stop the frame for the others.
        try {
            fn(c);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void World::RunStarts() {
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        Component* c = m_startQueue[i].get();
        c->m_inStartQueue = false;
        if (c->IsAlive() && c->m_enableCalled && !c->m_started) {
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
        dt = std::max(0.0, now - m_lastFrameRealtime);
        m_lastFrameRealtime = now;
    }
    ++m_frameCount;
    m_keys.BeginFrame();
    m_pointers.BeginFrame();

    m_unscaledDeltaTime = static_cast<float>(dt);
    float capped = std::min(static_cast<float>(dt), m_maximumDeltaTime);
    float frameDelta = capped * m_timeScale;
    m_unscaledTime += dt;

    RunStarts();

    // Fixed steps from a scaled-time accumulator.
    m_fixedAccumulator += frameDelta;
    int steps = 0;
    double scaledBefore = m_scaledTime;
    while (m_timeScale > 0.0f && m_fixedAccumulator + 1e-9 >= m_fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        m_fixedAccumulator -= m_fixedDeltaTime;
        ++steps;
        m_deltaTime = m_fixedDeltaTime;
        ForEachComponent(kFixedPhase, [](Component* c) { c->OnFixedStep(); });
        if (m_fixedStepHook) m_fixedStepHook(m_fixedDeltaTime);
        RunStarts();
    }
    if (steps == kMaxFixedStepsPerFrame && m_fixedAccumulator >= m_fixedDeltaTime) m_fixedAccumulator = 0;

    m_deltaTime = frameDelta;
    m_scaledTime = scaledBefore + frameDelta;

    RunStarts();
    ForEachComponent(kUpdatePhase, [](Component* c) { c->OnUpdate(); });
    ResumeRoutines(false);
    RunPosted();
    ForEachComponent(kLatePhase, [](Component* c) { c->OnLateUpdate(); });
    if (m_renderHook) m_renderHook();
    ResumeRoutines(true);
    ProcessTimedDestroys();
    ProcessDestroyQueue();
    Compact();
    m_inFrame = false;
}

void World::ProcessTimedDestroys() {
    for (size_t i = 0; i < m_timedDestroys.size();) {
        if (m_timedDestroys[i].at <= m_scaledTime) {
            auto obj = std::move(m_timedDestroys[i].object);
            m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<long>(i));
            Destroy(obj.get());
        } else {
            ++i;
        }
    }
}

void World::ProcessDestroyQueue() {
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        Object* o = m_destroyQueue[i].get();
        if (!o->IsAlive()) continue;
        if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectNow(so);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
    m_destroyQueue.clear();
}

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
        if (c && c->IsAlive() && c->m_created && c->m_owner->IsActiveInHierarchy()) c->OnApplicationPause(paused);
    }
}

void World::Quit() {
    if (m_quitDone) return;
    m_quitDone = true;
    if (!m_paused) SetApplicationPaused(true);
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i];
        if (c && c->IsAlive() && c->m_created && c->m_owner->IsActiveInHierarchy()) c->OnApplicationQuit();
    }
}

// ---------------------------------------------------------------- posted work

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    m_posted.push_back(std::move(fn));
}

void World::PostAt(double realtimeSeconds, std::function<void()> fn) {
    std::lock_guard lock(m_postMutex);
    m_timers.push_back({realtimeSeconds, std::move(fn)});
}

void World::RunPosted() {
    double now = RealtimeSinceStartup();
    {
        std::lock_guard lock(m_postMutex);
        for (size_t i = 0; i < m_timers.size();) {
            if (m_timers[i].at <= now) {
                m_posted.push_back(std::move(m_timers[i].fn));
                m_timers.erase(m_timers.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        if (m_posted.empty()) return;
        m_postedRunning.swap(m_posted);
    }
    for (auto& fn : m_postedRunning) {
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    m_postedRunning.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    if (!owner || !owner->IsAlive() || !owner->m_owner || !owner->m_owner->IsActiveInHierarchy()) {
        Log::Error("a routine can't start on an inactive or destroyed object");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->root = routine.Release();
    state->top = state->root;
    state->root.promise().state = state.get();
    ResumeState(*state);
    if (!state->finished) m_routines.push_back(state);
    return RoutineHandle(state);
}

void World::ResumeState(RoutineState& state) {
    state.running = true;
    state.top.resume();
    state.running = false;
    if (state.finished && state.root) {
        if (auto error = state.root.promise().error) {
            state.root.promise().error = nullptr;
            Log::Exception(error);
        }
        state.Destroy();
    } else if (state.stopRequested) {
        state.Destroy();
    }
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto& state = handle.State();
    if (!state || state->finished) return;
    state->stopRequested = true;
    if (!state->running) state->Destroy();
}

void World::StopRoutines(Component* owner) {
    for (auto& s : m_routines) {
        if (s->owner != owner || s->finished) continue;
        s->stopRequested = true;
        if (!s->running) s->Destroy();
    }
}

bool World::WaitSatisfied(RoutineState& s, bool endOfFrame) const {
    const WaitRequest& w = s.wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    if (m_frameCount <= s.waitFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame: return true;
        case WaitKind::ScaledSeconds: return m_scaledTime >= s.waitUntil;
        case WaitKind::RealSeconds: return RealtimeSinceStartup() >= s.waitUntil;
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::EndOfFrame: return false;
    }
    return true;
}

void World::ResumeRoutines(bool endOfFrame) {
    size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto* s = m_routines[i].get();
        if (s->finished || s->stopRequested) continue;
        bool ready;
        try {
            ready = WaitSatisfied(*s, endOfFrame);
        } catch (...) {
            Log::Exception(std::current_exception());
            s->Destroy();
            continue;
        }
        if (ready) {
            // keep the state alive even if the vector grows during the resume
            auto keep = m_routines[i];
            ResumeState(*keep);
        }
    }
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(),
                                    [](const std::shared_ptr<RoutineState>& s) { return s->finished; }),
                     m_routines.end());
}

// ---------------------------------------------------------------- shortcuts

void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
void KeepAcrossLoads(SceneObject* object) { World::Current().KeepAcrossLoads(object); }

}  // namespace Engine
