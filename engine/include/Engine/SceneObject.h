/*
 * Keeps an object's components in one list beside a built-in Transform and finds them by type at
 * run time. Lookups on a single object scan that list in order; the InChildren forms do the same,
 * then recurse through the transform's children to each child's owner. The raw pointers handed out
 * own nothing, so they last only while this list or another owner holds the component.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"

namespace Engine {

// Only declared here: Component.h is included after the class, because the template bodies that
// follow it need the complete type.
class Component;
class Scene;
class World;

// An object in a scene: components, a transform, an active flag, tag and layer.
// Children go with their parent.
class SceneObject : public Object {
public:
    // Creates an object in the world's active scene.
    static SceneObject* Create(std::string name);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    Scene* OwningScene() const { return m_scene; }
    World* OwningWorld() const { return m_world; }

    template <class T> T* AddComponent();
    // Adds a component built by the caller (e.g. from a type registry).
    Component* AddComponent(std::shared_ptr<Component> component);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false);
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false);
    // Calls `fn(T&)` for each T on this object and below, depth first, without collecting them;
    // `fn` must not add or remove objects or components.
    template <class T, class F> void ForEachComponentInChildren(F&& fn, bool includeInactive = false);
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

private:
    friend class World;
    friend class Component;
    friend class Transform;

    // Declared before m_components, so it is destroyed after that list and still exists while the
    // list releases its components.
    Transform m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyQueued = false;
    bool m_listDirty = false;  // destroyed components left null slots
    int m_worldIndex = -1;
    Scene* m_scene = nullptr;
    World* m_world = nullptr;
};

}  // namespace Engine

#include "Engine/Component.h"

namespace Engine {

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
    return static_cast<T*>(AddComponent(std::make_shared<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    // A slot can be null or hold a component that is no longer alive, so both are tested before
    // the cast. The cast also matches types derived from T; the first in list order wins, even on
    // an inactive object.
    for (auto& c : m_components)
        if (c && c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components)
        if (c && c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) {
    // Appends, so whatever out already holds stays in front.
    ForEachComponentInChildren<T>([&out](T& t) { out.push_back(&t); }, includeInactive);
}

template <class T, class F>
void SceneObject::ForEachComponentInChildren(F&& fn, bool includeInactive) {
    // An inactive object ends the walk for its whole branch, not just for itself.
    if (!includeInactive && !IsActiveInHierarchy()) return;
    for (auto& c : m_components)
        if (c && c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) fn(*t);
    // fn is passed down as an lvalue, so one callable serves the whole tree and keeps its state
    // between objects.
    for (int i = 0; i < m_transform.ChildCount(); ++i)
        m_transform.Child(i)->Owner()->ForEachComponentInChildren<T>(fn, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) {
    if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // A null from one child moves the search to the next. With children A and B, a match on A's
    // own child is returned before one on B itself.
    for (int i = 0; i < m_transform.ChildCount(); ++i)
        if (auto* t = m_transform.Child(i)->Owner()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace Engine
