#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Handle.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// One byte per component in existence: its alive and own-enabled flags, packed so a loop over
// many components can filter them without touching each one. Main thread only.
class ComponentStates {
public:
    static constexpr uint8_t kAlive = 1;
    static constexpr uint8_t kEnabled = 2;
    static constexpr uint8_t kAliveAndEnabled = kAlive | kEnabled;

    // Valid until the next component is made; read it again after calls that may make one.
    static const uint8_t* Data() { return s_data; }

private:
    friend class Component;
    static uint32_t Acquire();
    static void Release(uint32_t slot);
    static uint8_t& At(uint32_t slot) { return s_data[slot]; }

    static inline uint8_t* s_data = nullptr;  // the table's storage, kept for the whole run
};

// Behaviour attached to a scene object. Callbacks, in frame order:
// OnCreate, OnEnable, OnStart, OnFixedStep, OnUpdate, (routines), OnLateUpdate,
// then end-of-frame OnDisable / OnDestroy. OnApplicationPause / OnApplicationQuit
// come from outside the frame.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject* Owner() const { return m_owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    // This component's byte in ComponentStates::Data().
    uint32_t StateSlot() const { return m_stateSlot; }
    void SetEnabled(bool enabled);
    // Object active in the hierarchy and own flag on.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* AddComponent();

    // Routines run up to their first wait inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Contacts and trigger overlaps, raised right after the step that found them by the module
    // that finds them; sent to the components of the collider's object and of its body's object.
    virtual void OnContactBegin(const Collision& collision) { (void)collision; }
    virtual void OnContactEnd(const Collision& collision) { (void)collision; }
    virtual void OnTriggerBegin(Collider& other) { (void)other; }
    virtual void OnTriggerEnd(Collider& other) { (void)other; }

    // Scene-file fields; derived types list theirs after calling this.
    template <class V>
    void VisitFields(V&) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // How much of this object a frame phase fetches ahead of calling it (four cache lines unless
    // set); with `dependents`, `PrefetchDependents` is called a little before its turn too.
    void SetFetchAhead(size_t bytes, bool dependents = false);
    // Starts fetching what the next callback reaches through pointers (its own fields are in cache).
    virtual void PrefetchDependents() const {}

private:
    friend class SceneObject;
    friend class World;

    void MarkDead() override;

    uint32_t m_stateSlot;
    bool m_enabled = true;
    uint8_t m_fetchLines = 4;
    bool m_fetchDependents = false;
    SceneObject* m_owner = nullptr;
    std::shared_ptr<SceneObject> m_ownerRef;  // keeps the owner reachable while this is
    bool m_created = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_destroyQueued = false;
    bool m_destroyCalled = false;  // OnDestroy ran
    bool m_inStartQueue = false;
    int m_worldIndex = -1;
    int m_phaseIndex[3] = {-1, -1, -1};
};

}  // namespace Engine

#include "Engine/SceneObject.h"

namespace Engine {
template <class T> T* Component::GetComponent() const { return m_owner ? m_owner->GetComponent<T>() : nullptr; }
template <class T> T* Component::AddComponent() { return m_owner ? m_owner->AddComponent<T>() : nullptr; }
}  // namespace Engine
