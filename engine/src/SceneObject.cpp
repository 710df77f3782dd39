/*
 * Keeps an object's active flag and components in step with its world. SetActive and AddComponent
 * both decide by IsActiveInHierarchy, and neither notifies a world when the object has none.
 */
#include "Engine/SceneObject.h"

#include <stdexcept>

#include "Engine/Component.h"
#include "Engine/World.h"

namespace Engine {

SceneObject* SceneObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

SceneObject::SceneObject(std::string name) : Object(std::move(name)), m_transform(this) {}
SceneObject::~SceneObject() = default;

// Climbs the parents, so one inactive or destroyed ancestor makes the result false.
bool SceneObject::IsActiveInHierarchy() const {
    if (!IsAlive() || !m_activeSelf) return false;
    const Transform* parent = m_transform.Parent();
    return parent == nullptr || parent->Owner()->IsActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf || !IsAlive()) return;
    // Under an inactive parent both readings are false, so the flag changes but the world is not
    // told.
    bool was = IsActiveInHierarchy();
    m_activeSelf = active;
    bool now = IsActiveInHierarchy();
    if (!m_world) return;
    if (was && !now) m_world->DeactivateObject(this);
    else if (!was && now) m_world->ActivateObject(this);
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) throw std::invalid_argument("component");
    if (!IsAlive()) throw std::logic_error("cannot add a component to a destroyed object");
    if (component->m_owner) throw std::logic_error("component already belongs to an object");
    Component* raw = component.get();
    raw->m_owner = this;
    // shared_from_this needs this object to be held by a shared_ptr already.
    raw->m_ownerRef = std::static_pointer_cast<SceneObject>(shared_from_this());
    m_components.push_back(std::move(component));
    if (m_world) {
        m_world->RegisterComponent(raw);
        if (IsActiveInHierarchy()) {
            raw->m_created = true;
            raw->OnCreate();
            // OnCreate may destroy or disable the component or deactivate the object, so all three
            // are checked after it.
            if (raw->IsAlive() && raw->m_enabled && IsActiveInHierarchy()) m_world->EnableComponent(raw);
        }
    }
    return raw;
}

}  // namespace Engine
