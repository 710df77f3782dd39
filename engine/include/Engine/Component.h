#pragma once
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
    void SetEnabled(bool enabled);
    // Object active in the hierarchy and own flag on.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* AddComponent();

    // Routines run up to their first wait inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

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
    // Physics contacts, right after the step that found them; sent to the components of the
    // collider's object and of its body's object.
    virtual void OnContactBegin(const Collision& collision) { (void)collision; }
    virtual void OnContactEnd(const Collision& collision) { (void)collision; }
    virtual void OnTriggerBegin(Collider& other) { (void)other; }
    virtual void OnTriggerEnd(Collider& other) { (void)other; }

private:
    friend class SceneObject;
    friend class World;
    friend class PhysicsWorld;

    bool m_enabled = true;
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
