/*
 * Reuses projectiles by template path. Make instantiates an object and lets its PooledBullet
 * record the hierarchy. A release request waits in that component until scaled time reaches it;
 * then PutBack deactivates the object and lists it under its path. Take pops a listed copy,
 * restores the record, sets the new pose and activates it last. The free list and m_idle have to
 * agree, so copies should enter the list through PutBack and leave it through Take.
 */
#include "Game/Scenes/Gameplay/Bullets/BulletPool.h"

#include <algorithm>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

namespace Game {

namespace {

// Visits the root before its children, depth first. Record depends on this order: entry 0 of
// m_objects is the root, which Restore and RootActive treat apart from the rest.
template <class F>
void ForEachObject(Engine::SceneObject& root, F&& fn) {
    fn(root);
    Engine::Transform& t = root.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) ForEachObject(*t.Child(i)->Owner(), fn);
}

}  // namespace

// The type tests are done once, while recording; Restore then trusts the kind for its
// static_casts.
PooledBullet::Kind PooledBullet::KindOf(const Engine::Component& component) {
    if (dynamic_cast<const Engine::ParticleEmitter*>(&component)) return Kind::Emitter;
    if (dynamic_cast<const Engine::RigidBody*>(&component)) return Kind::Body;
    return Kind::Plain;
}

// Has to run before the projectile flies, because whatever state it finds here is what every later
// reuse goes back to. The component leaves itself out of the record, so Restore never touches its
// enabled flag.
void PooledBullet::Record(const std::string& key, BulletContainer& container) {
    m_key = &key;
    m_container = Engine::Handle<BulletContainer>(&container);
    m_objects.clear();
    m_components.clear();
    ForEachObject(*Owner(), [this](Engine::SceneObject& object) {
        const Engine::Transform& t = object.GetTransform();
        m_objects.push_back({Engine::Handle<Engine::SceneObject>(&object), t.LocalPosition(), t.LocalRotation(),
                             t.LocalScale(), object.IsActiveSelf()});
        for (const auto& component : object.Components())
            if (component && component->IsAlive() && component.get() != this)
                m_components.push_back({Engine::Handle<Engine::Component>(component),
                                        dynamic_cast<IReusable*>(component.get()), KindOf(*component),
                                        component->IsEnabled()});
    });
}

void PooledBullet::Restore() {
    m_releasePending = false;
    m_idle = false;
    // The root's pose is the caller's; its active flag is set last.
    for (size_t i = 1; i < m_objects.size(); ++i) {
        const ObjectState& state = m_objects[i];
        if (!state.object) continue;
        state.object->GetTransform().SetLocalPosition(state.localPosition);
        state.object->GetTransform().SetLocalRotation(state.localRotation);
        state.object->GetTransform().SetLocalScale(state.localScale);
        state.object->SetActive(state.active);
    }
    // The caller's pose carries no scale, so the root's is put back here. A BulletEchoSound, for
    // one, grows its own root and would otherwise start its next flight at the old size.
    if (!m_objects.empty()) GetTransform().SetLocalScale(m_objects.front().localScale);
    for (const ComponentState& state : m_components) {
        if (!state.component) continue;
        Engine::Component* component = state.component.Get();
        // A projectile may have switched itself off, as BulletDirect does on a hit. The flag goes
        // back before OnReuse runs on the same component.
        component->SetEnabled(state.enabled);
        if (state.kind == Kind::Emitter) {
            auto* emitter = static_cast<Engine::ParticleEmitter*>(component);
            // Child emitters are left out of these calls because each one recorded has its own
            // entry in this loop.
            emitter->Stop(false);
            emitter->Clear(false);
            emitter->SetSeed(Engine::ParticleEmitter::kSeed);
        } else if (state.kind == Kind::Body) {
            auto* body = static_cast<Engine::RigidBody*>(component);
            // Without this the body would carry the motion of its last flight into the next one.
            body->SetVelocity(Engine::Vector3(0.0f));
            body->SetAngularVelocity(Engine::Vector3(0.0f));
        }
        if (state.reusable) state.reusable->OnReuse();
    }
}

bool PooledBullet::RootActive() const { return m_objects.empty() || m_objects.front().active; }

void PooledBullet::OnDestroy() {
    // The record holds the hierarchy it lives in.
    m_objects.clear();
    m_components.clear();
    m_container.Reset();
}

void PooledBullet::ReleaseAfter(float delaySeconds) {
    if (m_idle) return;
    const double at = Engine::Time::ScaledTime() + std::max(0.0f, delaySeconds);
    // The earliest request wins: with a release pending at 14.0, a request for 12.0 replaces it
    // and one for 20.0 changes nothing. Negative delays count as zero.
    m_releaseAt = m_releasePending ? std::min(m_releaseAt, at) : at;
    m_releasePending = true;
}

// Even a zero delay waits for this check, so an object isn't deactivated in the middle of the
// callback that asked for its release.
void PooledBullet::OnLateUpdate() {
    if (m_releasePending && Engine::Time::ScaledTime() >= m_releaseAt) ReleaseNow();
}

void PooledBullet::ReleaseNow() {
    m_releasePending = false;
    BulletContainer* container = m_container ? m_container.Get() : nullptr;
    // With its container gone the copy has no list to return to, so it is destroyed instead.
    if (!container || !m_key) {
        Engine::Destroy(Owner());
        return;
    }
    container->Pool().PutBack(*this);
}

BulletPool::FreeList& BulletPool::Free(const Engine::TemplateRef& bullet, const std::string*& key) {
    auto found = m_free.find(bullet.Path());
    if (found == m_free.end()) found = m_free.emplace(bullet.Path(), FreeList()).first;
    // References to unordered_map elements survive rehashing, so each PooledBullet can keep this
    // address for as long as the entry stays in the map.
    key = &found->first;
    return found->second;
}

Engine::SceneObject* BulletPool::Make(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation, Engine::Transform& parent,
                                      BulletContainer& container, const std::string& key) {
    Engine::SceneObject* object = Engine::Instantiate(bullet, position, rotation, &parent);
    // A failed instantiation gives null, which Take passes on to its caller and Prewarm takes as
    // the signal to stop.
    if (object) object->AddComponent<PooledBullet>()->Record(key, container);
    return object;
}

Engine::SceneObject* BulletPool::Take(const Engine::TemplateRef& bullet, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation, Engine::Transform& parent,
                                      BulletContainer& container) {
    const std::string* key = nullptr;
    FreeList& idle = Free(bullet, key);
    while (!idle.empty()) {
        // The copy released last is handed out first. Entries whose object has died in the
        // meantime are dropped on the way, and a new copy is made once the list runs out.
        Engine::Handle<PooledBullet> pooled = std::move(idle.back());
        idle.pop_back();
        if (!pooled || !Engine::Object::IsAlive(pooled->Owner())) continue;
        Engine::SceneObject* object = pooled->Owner();
        pooled->Restore();
        // The pose is set while the object is still inactive, so it doesn't become active at the
        // place where its last flight ended.
        object->GetTransform().SetPositionAndRotation(position, rotation);
        object->SetActive(pooled->RootActive());
        return object;
    }
    return Make(bullet, position, rotation, parent, container, *key);
}

void BulletPool::Prewarm(const Engine::TemplateRef& bullet, int count, Engine::Transform& parent,
                         BulletContainer& container) {
    const std::string* key = nullptr;
    FreeList& idle = Free(bullet, key);
    idle.reserve(static_cast<size_t>(std::max(0, count)));
    // PutBack appends to this same list, which is what ends the loop. With 2 idle copies and a
    // count of 5, three are made; a count of 2 or less makes none.
    while (static_cast<int>(idle.size()) < count) {
        Engine::SceneObject* object =
            Make(bullet, parent.Position(), Engine::Quaternion(1, 0, 0, 0), parent, container, *key);
        if (!object) return;
        Engine::Physics::BuildAdded();  // its body and colliders are kept while it waits
        PutBack(*object->GetComponent<PooledBullet>());
    }
}

void BulletPool::PutBack(PooledBullet& bullet) {
    // A second entry for the same copy would let two Take calls hand out one object.
    if (bullet.m_idle) return;
    bullet.m_idle = true;
    bullet.m_releasePending = false;
    bullet.Owner()->SetActive(false);
    m_free[*bullet.m_key].emplace_back(&bullet);
}

// Looks up without adding an entry. The count may include copies that have died since, as those
// leave the list only in Take.
int BulletPool::IdleCount(const Engine::TemplateRef& bullet) const {
    auto found = m_free.find(bullet.Path());
    return found == m_free.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace Game
