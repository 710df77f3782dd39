// Objects and components in the world: creation, activation, the frame-phase lists and destruction.
#include "Engine/World.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <typeindex>
#include <unordered_map>

#include "Engine/CallbackOverrides.h"
#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"

namespace Engine {
namespace {
// Shared by all worlds in the process; while it is null, destroyed components skip this step.
World::ReferenceReleaserFn g_releaseReferences = nullptr;

void ReleaseReferences(Component* component) {
    if (g_releaseReferences && component) g_releaseReferences(component);
}

// Calls `fn` for each child `object` has now (callbacks may change the children meanwhile);
// the list is kept on `walk`, a stack shared by the nested calls, so nothing is allocated
// once it has grown.
template <class F>
void ForEachChildNow(std::vector<Transform*>& walk, SceneObject* object, F&& fn) {
    // This call owns the entries from begin to end. If an outer call holds 0 to 2, a nested one
    // with two children uses 3 and 4 and trims back to 3 before the outer call goes on.
    const size_t begin = walk.size();
    const Transform& transform = object->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) walk.push_back(transform.Child(i));
    const size_t end = walk.size();
    // Trims in a destructor, so the stack is restored even when fn throws.
    struct Trim {
        std::vector<Transform*>& walk;
        size_t size;
        ~Trim() { walk.resize(size); }
    } trim{walk, begin};
    // Reads by index each time, since a nested call may grow the vector and move its storage.
    for (size_t i = begin; i < end; ++i) fn(walk[i]);
}
}  // namespace

void World::SetReferenceReleaser(ReferenceReleaserFn fn) { g_releaseReferences = fn; }

// m_objects holds the owning reference; the returned pointer does not keep the object alive. The
// stored index lets DestroyObjectNow remove it without a search.
SceneObject* World::CreateObject(std::string name, Scene* scene) {
    auto object = std::make_shared<SceneObject>(std::move(name));
    object->m_world = this;
    object->m_worldIndex = static_cast<int>(m_objects.size());
    m_objects.push_back(object);
    AttachRoot(object.get(), scene ? scene : m_activeScene);
    return object.get();
}

// Adds to the scene's roots and sets the scene on the whole subtree, but does not leave an earlier
// scene: call DetachRoot first, or the object is listed twice.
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

// Takes the object off the root list only; m_scene still names the old scene until AttachRoot
// overwrites it.
void World::DetachRoot(SceneObject* object) {
    Scene* scene = object->m_scene;
    if (!scene) return;
    auto& roots = scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

void World::KeepAcrossLoads(SceneObject* object) {
    if (!Object::IsAlive(object)) return;
    // Scenes list only roots, so a child cannot move alone: its whole tree goes with it.
    SceneObject* root = object->GetTransform().Root()->Owner();
    if (root != object) Log::Warning("only root objects can be kept across loads; keeping its root");
    // Calling this again for the same tree does nothing, so the root is not listed twice.
    if (root->m_scene == m_persistentScene.get()) return;
    DetachRoot(root);
    AttachRoot(root, m_persistentScene.get());
}

// Destruction is deferred: the object stays alive until ProcessDestroyQueue runs, and the queue's
// shared pointer keeps it valid meanwhile.
void World::Destroy(Object* object, float delaySeconds) {
    if (!Object::IsAlive(object)) return;
    auto shared = object->shared_from_this();
    if (delaySeconds > 0.0f) {
        // The deadline is in scaled time: 2.5 seconds asked for at 10 falls due at 12.5, and a
        // time scale of 0 holds it back. m_destroyQueued is not set yet, so an earlier destroy
        // still goes through.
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
        // Objects of other kinds have no callbacks or list entries to undo here, so they are
        // marked dead at once.
        object->MarkDead();
        return;
    }
    m_destroyQueue.push_back(std::move(shared));
}

void World::DestroyImmediate(Object* object) {
    if (!Object::IsAlive(object)) return;
    // Holds a reference through the call, because the world drops its own on the way.
    auto keep = object->shared_from_this();
    if (auto* so = dynamic_cast<SceneObject*>(object)) DestroyObjectNow(so);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
    else object->MarkDead();
}

// Calls OnDisable throughout the subtree, children before parents. The flag is cleared before each
// callback, so a callback that disables the same component again does not trigger a second call.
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
        // OnDestroy goes only to components that had OnCreate, and m_destroyCalled limits it to
        // one call. An object that was never active is thus released without either.
        if (c && c->IsAlive() && c->m_created && !c->m_destroyCalled) {
            c->m_destroyCalled = true;
            c->OnDestroy();
        }
    }
}

void World::DestroyObjectNow(SceneObject* object) {
    if (!object->IsAlive()) return;
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    // Makes a plain Destroy on this object from one of its callbacks return without queuing it
    // again.
    object->m_destroyQueued = true;
    // Callbacks run while everything still tests alive.
    CollectDisable(object);
    // Mark the whole subtree queued first, so OnDestroy sees a consistent state.
    CollectDestroy(object);

    // Gather the subtree (including anything added during the callbacks) and release it.
    std::vector<SceneObject*> subtree{object};
    // The list grows while it is walked, so children of children are found too, with each parent
    // ahead of its children.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->GetTransform().m_children) subtree.push_back(c->Owner());

    if (Transform* parent = object->GetTransform().m_parent) {
        auto& list = parent->m_children;
        list.erase(std::remove(list.begin(), list.end(), &object->GetTransform()), list.end());
        object->GetTransform().m_parent = nullptr;
    } else {
        DetachRoot(object);
    }

    // Keeps the removed objects alive to the end of the function, since the loops below still use
    // the raw pointers in subtree.
    std::vector<std::shared_ptr<SceneObject>> release;
    release.reserve(subtree.size());
    for (SceneObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (!c) continue;
            StopRoutines(c.get());
            // Marked dead before unregistering, so observers told of the removal find a component
            // that no longer tests alive.
            c->MarkDead();
            UnregisterComponent(c.get());
        }
        o->MarkDead();
        int idx = o->m_worldIndex;
        // Removes by moving the last object into the gap: taking B from [A, B, C, D] leaves [A, D,
        // C] with D at index 1. The order of m_objects therefore means nothing.
        if (idx >= 0 && static_cast<size_t>(idx) < m_objects.size() && m_objects[static_cast<size_t>(idx)].get() == o) {
            release.push_back(m_objects[static_cast<size_t>(idx)]);
            auto& last = m_objects.back();
            last->m_worldIndex = idx;
            m_objects[static_cast<size_t>(idx)] = last;
            m_objects.pop_back();
        }
        // Must come after the swap, which writes idx back into this object when it is itself the
        // last one.
        o->m_worldIndex = -1;
    }
    // A subtree counts once, whatever its size.
    ++m_destroyCount;
    for (SceneObject* o : subtree) {
        o->GetTransform().m_children.clear();
        if (o != object) o->GetTransform().m_parent = nullptr;
    }
    // A separate pass, so references are released only when the whole subtree is dead and
    // unlinked.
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
    // Tested again because OnDisable may itself have destroyed the component.
    if (component->m_created && !component->m_destroyCalled && component->IsAlive()) {
        component->m_destroyCalled = true;
        component->OnDestroy();
    }
    // Likewise for OnDestroy: if a nested call has finished the job, unregistering and counting
    // must not happen twice.
    if (!component->IsAlive()) return;
    StopRoutines(component);
    component->MarkDead();
    ++m_destroyCount;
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
uint8_t World::PhasesOf(Component* component) {
    static std::unordered_map<std::type_index, uint8_t> cache;
    // Keyed by the dynamic type, so the component must be fully constructed; from a base
    // constructor typeid would report the base class and cache the wrong entry.
    auto [it, added] = cache.try_emplace(std::type_index(typeid(*component)), 0);
    if (added) {
        uint8_t mask = 0;
        if (OverridesCallback(*component, &Component::OnFixedStep)) mask |= 1u << kFixedPhase;
        if (OverridesCallback(*component, &Component::OnUpdate)) mask |= 1u << kUpdatePhase;
        if (OverridesCallback(*component, &Component::OnLateUpdate)) mask |= 1u << kLatePhase;
        it->second = mask;
    }
    return it->second;
}

const Component& PlainComponent() {
    static const Component* const plain = new Component();  // never freed: compared against for the process
    return *plain;
}

// Appending makes callbacks within a phase run in registration order. Observers are told last,
// when the component is in its lists and its indices are set.
void World::RegisterComponent(Component* component) {
    component->m_worldIndex = static_cast<int>(m_components.size());
    m_components.push_back(component);
    uint8_t phases = PhasesOf(component);
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(phases & (1u << p))) continue;
        component->m_phaseIndex[p] = static_cast<int>(m_phaseLists[p].size());
        m_phaseLists[p].push_back(component);
    }
    NotifyObservers(*component, true);
}

// The observer is held weakly, so its owner decides its lifetime. It is first told of the
// components already registered, and so need not be added before them.
void World::AddComponentObserver(std::weak_ptr<IComponentObserver> observer) {
    std::shared_ptr<IComponentObserver> o = observer.lock();
    if (!o) return;
    m_componentObservers.push_back(std::move(observer));
    for (size_t i = 0; i < m_components.size(); ++i)
        if (Component* c = m_components[i]) o->OnComponentRegistered(*c);
}

// Drops expired observers while notifying: with [expired, Y], Y is copied to slot 0 and the list
// shrinks to one.
void World::NotifyObservers(Component& component, bool registered) {
    if (m_componentObservers.empty()) return;
    size_t w = 0;
    for (size_t i = 0; i < m_componentObservers.size(); ++i) {
        std::shared_ptr<IComponentObserver> o = m_componentObservers[i].lock();
        if (!o) continue;
        if (w != i) m_componentObservers[w] = m_componentObservers[i];
        ++w;
        if (registered) o->OnComponentRegistered(component);
        else o->OnComponentUnregistered(component);
    }
    m_componentObservers.resize(w);
}

void World::UnregisterComponent(Component* component) {
    auto clear = [this](std::vector<Component*>& list, int& index, Component* c) {
        if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)] == c) {
            // Emptied in place, so other components' indices and any walk in progress stay valid
            // until Compact. The index check makes a repeated call harmless to a slot that now
            // belongs to another component.
            list[static_cast<size_t>(index)] = nullptr;
            m_needsCompact = true;
        }
        index = -1;
    };
    // Has to precede the clearing, which sets the index to -1; that also means a second call
    // notifies no one.
    if (component->m_worldIndex >= 0) NotifyObservers(*component, false);
    clear(m_components, component->m_worldIndex, component);
    for (int p = 0; p < kPhaseCount; ++p) clear(m_phaseLists[p], component->m_phaseIndex[p], component);
}

// Calls OnEnable at once but leaves OnStart to the next RunStarts. A component that has started is
// not queued again, so OnStart runs once however often it is re-enabled.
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

// Each component gets OnCreate and then OnEnable before the next one is touched, and an object's
// own components come before its children. A later component is therefore not yet created when an
// earlier one's callbacks run.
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
        // A callback may have deactivated the object; the remaining components and the children
        // are then left alone.
        if (!object->IsActiveInHierarchy()) return;
    }
    ForEachChildNow(m_childWalk, object, [this, object](Transform* t) {
        SceneObject* child = t->Owner();
        // Checked for each child at its turn, because a sibling's callbacks may have destroyed,
        // deactivated or reparented it since the children were listed.
        if (child->IsAlive() && child->m_activeSelf && child->GetTransform().Parent() == &object->GetTransform())
            ActivateObject(child);
    });
}

// Own components go before the children here, the reverse of CollectDisable.
void World::DeactivateObject(SceneObject* object) {
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (!c) continue;
        // Done even for components that are not enabled, whose routines may still be running.
        StopRoutines(c);
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            c->OnDisable();
        }
    }
    ForEachChildNow(m_childWalk, object, [this](Transform* t) {
        SceneObject* child = t->Owner();
        // A child switched off by itself was already inactive, so its subtree has had its
        // OnDisable calls.
        if (child->IsAlive() && child->m_activeSelf) DeactivateObject(child);
    });
}

void World::ProcessTimedDestroys() {
    for (size_t i = 0; i < m_timedDestroys.size();) {
        if (m_timedDestroys[i].at <= m_scaledTime) {
            // Moved out before the erase, which would otherwise drop the reference Destroy still
            // needs. The next entry slides into slot i, so i stays put.
            auto obj = std::move(m_timedDestroys[i].object);
            m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<long>(i));
            Destroy(obj.get());
        } else {
            ++i;
        }
    }
}

void World::ProcessDestroyQueue() {
    // Callbacks may queue more objects; the index loop reaches them in the same pass.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        Object* o = m_destroyQueue[i].get();
        // An earlier entry may have taken this one with it, as when a parent and its child are
        // both queued.
        if (!o->IsAlive()) continue;
        if (auto* so = dynamic_cast<SceneObject*>(o)) DestroyObjectNow(so);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
    m_destroyQueue.clear();
}

}  // namespace Engine
