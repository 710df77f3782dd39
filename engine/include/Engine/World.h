#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Input.h"
#include "Engine/Input/PointerState.h"
#include "Engine/Routine.h"
#include "Engine/Time.h"

namespace Engine {

class Component;
class Object;
class Scene;
class SceneObject;
class Transform;

// One typed slot per engine module for the state it keeps (render lists, caches, queues).
class ModuleStates {
public:
    std::shared_ptr<void>& Slot(std::type_index module) { return m_slots[module]; }
    template <class T>
    T& Get() {
        std::shared_ptr<void>& slot = m_slots[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_slots;
};

// Told of every component entering and leaving a world's registry (kept while it is alive).
class IComponentObserver {
public:
    virtual ~IComponentObserver() = default;
    virtual void OnComponentRegistered(Component& component) = 0;
    virtual void OnComponentUnregistered(Component& component) = 0;
};

// The running game: scenes, objects, the frame loop, time, routines.
// One world is current at a time; creating one makes it current.
class World {
public:
    explicit World(std::shared_ptr<IClock> clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // ---- objects
    SceneObject* CreateObject(std::string name, Scene* scene = nullptr);
    // Deferred to the end of the frame, or after `delaySeconds` of scaled time.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object* object);
    void KeepAcrossLoads(SceneObject* object);

    // ---- scenes
    Scene* ActiveScene() const { return m_activeScene; }
    void SetActiveScene(Scene* scene);
    Scene* CreateScene(std::string name, int buildIndex);
    // Destroys the scene's objects (OnDisable/OnDestroy) and removes it from the loaded list.
    void UnloadScene(Scene* scene);
    const std::vector<Scene*>& LoadedScenes() const { return m_loadedScenes; }
    Scene* PersistentScene() const { return m_persistentScene.get(); }
    // Position in the loaded list (last match), -1 when not loaded or persistent.
    int SceneIndex(const Scene* scene) const;

    // ---- frame
    // Headless runs: every frame advances the clock by exactly this many seconds.
    void SetFixedFrameTime(double seconds);
    void RunFrame();
    void RunFrames(int count) { for (int i = 0; i < count; ++i) RunFrame(); }
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return m_paused; }
    // Pauses (when running), then calls OnApplicationQuit on every component.
    void Quit();
    bool QuitRequested() const { return m_quitRequested; }
    void RequestQuit() { m_quitRequested = true; }

    // Hooks run after every fixed step (physics) and once per frame after late update (render).
    void SetFixedStepHook(std::function<void(float)> hook) { m_fixedStepHook = std::move(hook); }
    const std::function<void(float)>& FixedStepHook() const { return m_fixedStepHook; }
    void SetRenderHook(std::function<void()> hook) { m_renderHook = std::move(hook); }
    // Called at the start of every frame, before input is applied (platform event pumping).
    void SetFrameBeginHook(std::function<void()> hook) { m_frameBeginHook = std::move(hook); }

    // Runs `fn` on the main thread at the task point of a frame (after routines). Thread-safe.
    void Post(std::function<void()> fn);
    // Runs the queued main-thread work now (also done every frame).
    void RunPosted();
    // Runs `fn` on the main thread at the task point of the first frame whose real time
    // since start-up is >= `realtimeSeconds`.
    void PostAt(double realtimeSeconds, std::function<void()> fn);

    // ---- time
    IClock& Clock() { return *m_clock; }
    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    double ScaledTime() const { return m_scaledTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    double RealtimeSinceStartup() const { return m_clock->Seconds() - m_startRealtime; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float step);
    int64_t FrameCount() const { return m_frameCount; }
    // Objects and components destroyed so far; holders of raw pointers check them again when it moves.
    uint64_t DestroyCount() const { return m_destroyCount; }
    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }
    float MaximumDeltaTime() const { return m_maximumDeltaTime; }
    static constexpr int kMaxFixedStepsPerFrame = 8;

    KeyState& Keys() { return m_keys; }
    PointerState& Pointers() { return m_pointers; }

    // ---- routines (used by Component)
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(Component* owner);

    // ---- used by SceneObject / Component
    void RegisterComponent(Component* component);
    void ActivateObject(SceneObject* object);    // creation/enable pass after becoming active
    void DeactivateObject(SceneObject* object);  // disable pass before becoming inactive
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void AttachRoot(SceneObject* object, Scene* scene);
    void DetachRoot(SceneObject* object);

    size_t LiveObjectCount() const { return m_objects.size(); }

    // Tells `observer` of every component registered so far, then of each one registered or
    // unregistered from now on, until the observer is freed.
    void AddComponentObserver(std::weak_ptr<IComponentObserver> observer);

    // Called for every destroyed component once it tests dead, to drop the references it holds
    // (installed by the component registry).
    using ReferenceReleaserFn = void (*)(Component*);
    static void SetReferenceReleaser(ReferenceReleaserFn fn);

    // Per-world state of an engine module (e.g. the scene manager), dropped with the world.
    std::shared_ptr<void>& ModuleState(std::type_index module) { return m_moduleState.Slot(module); }
    // The module state of type T, made (default-constructed) on first use.
    template <class T>
    T& State() { return m_moduleState.Get<T>(); }
    // The current world's state of type T; outside any world, the one kept for code that runs
    // before or between worlds (set-up, tools, tests).
    template <class T>
    static T& CurrentState() {
        World* world = TryCurrent();
        return world ? world->State<T>() : DetachedState().Get<T>();
    }
    // The state of type T of `world`; the current world's (or the one outside any world) when null.
    template <class T>
    static T& StateOf(World* world) {
        return world ? world->State<T>() : CurrentState<T>();
    }
    // The module states of code that runs outside any world.
    static ModuleStates& DetachedState();

private:
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    bool WaitSatisfied(RoutineState& state, bool endOfFrame) const;
    void ResumeState(RoutineState& state);
    void ProcessTimedDestroys();
    void ProcessDestroyQueue();
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void CollectDisable(SceneObject* object);
    void CollectDestroy(SceneObject* object);
    void Compact();
    template <class F> void ForEachComponent(int phase, F&& fn);
    static uint8_t PhasesOf(Component* component);
    void UnregisterComponent(Component* component);
    void NotifyObservers(Component& component, bool registered);
    static constexpr int kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2, kPhaseCount = 3;
    std::vector<Component*> m_phaseLists[kPhaseCount];  // components that override that callback

    std::shared_ptr<IClock> m_clock;
    std::shared_ptr<ManualClock> m_fixedFrameClock;
    double m_fixedFrameTime = 0;

    std::vector<std::shared_ptr<SceneObject>> m_objects;
    std::vector<Component*> m_components;  // creation order; null slots compacted at frame end
    std::vector<std::shared_ptr<Component>> m_startQueue;
    std::vector<std::weak_ptr<IComponentObserver>> m_componentObservers;
    bool m_needsCompact = false;

    std::vector<std::shared_ptr<Object>> m_destroyQueue;
    struct TimedDestroy { std::shared_ptr<Object> object; double at; };
    std::vector<TimedDestroy> m_timedDestroys;
    // Children being activated or deactivated, one range per level of the walk (reused storage).
    std::vector<Transform*> m_childWalk;
    std::vector<std::shared_ptr<RoutineState>> m_routines;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<Scene*> m_loadedScenes;
    std::unique_ptr<Scene> m_persistentScene;
    Scene* m_activeScene = nullptr;
    int m_nextSceneHandle = 1;

    std::mutex m_postMutex;
    std::vector<std::function<void()>> m_posted;
    std::vector<std::function<void()>> m_postedRunning;
    struct Timer { double at; std::function<void()> fn; };
    std::vector<Timer> m_timers;

    std::function<void(float)> m_fixedStepHook;
    std::function<void()> m_renderHook;
    std::function<void()> m_frameBeginHook;

    KeyState m_keys;
    PointerState m_pointers;

    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    double m_scaledTime = 0;
    double m_unscaledTime = 0;
    double m_startRealtime = 0;
    double m_lastFrameRealtime = 0;
    float m_timeScale = 1;
    float m_fixedDeltaTime = 0.02f;
    float m_maximumDeltaTime = 1.0f / 3.0f;
    double m_fixedAccumulator = 0;
    int64_t m_frameCount = 0;
    uint64_t m_destroyCount = 0;
    int m_targetFrameRate = -1;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_quitDone = false;
    bool m_inFrame = false;

    World* m_previous = nullptr;
    ModuleStates m_moduleState;
};

// Shortcuts on the current world.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DestroyImmediate(Object* object);
void KeepAcrossLoads(SceneObject* object);

}  // namespace Engine
