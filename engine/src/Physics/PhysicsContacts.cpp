// Contact tracking (begin / end per pair of colliders) and the callbacks it sends.
#include "PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "Engine/CallbackOverrides.h"
#include "Engine/Log.h"
#include "Engine/SceneObject.h"

#include "PhysicsInternal.h"

namespace Engine {
using namespace PhysicsInternal;
namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;

bool KeyLess(int64_t a0, int64_t b0, int64_t a1, int64_t b1) { return a0 != a1 ? a0 < a1 : b0 < b1; }

}  // namespace

bool PhysicsWorld::TakesContacts(const Component& component) {
    auto [it, added] = m_contactTypes.try_emplace(std::type_index(typeid(component)), false);
    if (added)
        it->second = OverridesCallback(component, &Component::OnContactBegin) ||
                     OverridesCallback(component, &Component::OnContactEnd) ||
                     OverridesCallback(component, &Component::OnTriggerBegin) ||
                     OverridesCallback(component, &Component::OnTriggerEnd);
    return it->second;
}

void PhysicsWorld::OnComponentRegistered(Component& component) {
    if (!component.Owner() || !TakesContacts(component)) return;
    if (++m_listeners[component.Owner()] == 1) m_listenersChanged = true;
}

void PhysicsWorld::OnComponentUnregistered(Component& component) {
    if (!component.Owner() || !TakesContacts(component)) return;
    auto it = m_listeners.find(component.Owner());
    if (it == m_listeners.end()) return;
    if (--it->second == 0) {
        m_listeners.erase(it);
        m_listenersChanged = true;
    }
}

void PhysicsWorld::RefreshListeners() {
    if (!m_listenersChanged) return;
    m_listenersChanged = false;
    for (auto& body : m_bodies) {
        PhysicsActor& a = *body;
        const bool bodyListens = Listens(a.Body()->Owner());
        a.listens = bodyListens;
        for (auto& p : a.parts) {
            p.listens = bodyListens || Listens(p.collider->Owner());
            a.listens = a.listens || p.listens;
        }
        for (auto& tr : a.triggers) {
            PhysicsPart& p = tr->parts[0];
            p.listens = bodyListens || Listens(p.collider->Owner());
            tr->listens = a.listens || p.listens;
        }
    }
    for (auto& s : m_statics) s->listens = s->parts[0].listens = Listens(s->parts[0].collider->Owner());
}

void PhysicsWorld::CollectContacts() {
    m_current.clear();
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) CollectManifold(*m_dispatcher->getManifoldByIndexInternal(i));
    MergePairRecords();
    DiffContacts();
    std::swap(m_previous, m_current);
}

// Records the touching points of one manifold whose colliders take contact or trigger callbacks.
void PhysicsWorld::CollectManifold(const btPersistentManifold& m) {
    const int points = m.getNumContacts();
    if (points == 0) return;
    PhysicsActor* a0 = ActorOf(m.getBody0());
    PhysicsActor* a1 = ActorOf(m.getBody1());
    if (!a0 || !a1 || (!a0->listens && !a1->listens)) return;
    RigidBody* b0 = a0->Body();
    RigidBody* b1 = a1->Body();
    if (b0 && b0 == b1) return;
    const bool trigger = IsTriggerActor(*a0) || IsTriggerActor(*a1);
    if (trigger) {
        if (!b0 && !b1) return;
    } else if (!(b0 && !b0->m_isKinematic) && !(b1 && !b1->m_isKinematic)) {
        return;
    }
    Collider* last0 = nullptr;
    Collider* last1 = nullptr;
    ContactRecord* r = nullptr;
    bool swapped = false;
    for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m.getContactPoint(k);
        if (pt.getDistance() > kContactOffset) continue;
        const int p0 = a0->PartFor(pt.m_index0);
        const int p1 = a1->PartFor(pt.m_index1);
        if (p0 < 0 || p1 < 0) continue;
        Collider* c0 = a0->parts[p0].collider.Get();
        Collider* c1 = a1->parts[p1].collider.Get();
        if (c0 != last0 || c1 != last1) {
            last0 = c0;
            last1 = c1;
            r = nullptr;
            if (!LayersCollide(c0->Owner()->Layer(), c1->Owner()->Layer())) continue;
            if (!a0->parts[p0].listens && !a1->parts[p1].listens) continue;
            swapped = c1->InstanceId() < c0->InstanceId();
            m_current.emplace_back();
            r = &m_current.back();
            r->trigger = trigger;
            r->count = 0;
            PhysicsActor* first = swapped ? a1 : a0;
            PhysicsActor* second = swapped ? a0 : a1;
            r->a = swapped ? c1 : c0;
            r->b = swapped ? c0 : c1;
            r->keyA = r->a->InstanceId();
            r->keyB = r->b->InstanceId();
            r->bodyA = first->Body();
            r->bodyB = second->Body();
            Vector3 va = first->Body() ? first->Body()->m_actor->preVelocity : Vector3(0.0f);
            Vector3 vb = second->Body() ? second->Body()->m_actor->preVelocity : Vector3(0.0f);
            r->relativeVelocity = va - vb;
        }
        if (!r || r->count >= Collision::kMaxContacts) continue;
        btVector3 normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;  // from body1 towards body0
        r->points[r->count++] = {FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                 FromBullet(normal)};
    }
}

// Sorts this step's records by pair and joins those of one pair (a compound may give several).
void PhysicsWorld::MergePairRecords() {
    std::sort(m_current.begin(), m_current.end(), [](const ContactRecord& x, const ContactRecord& y) {
        return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
    });
    size_t w = 0;
    for (size_t i = 0; i < m_current.size(); ++i) {
        if (w > 0 && m_current[w - 1].keyA == m_current[i].keyA && m_current[w - 1].keyB == m_current[i].keyB) {
            ContactRecord& into = m_current[w - 1];
            for (int k = 0; k < m_current[i].count && into.count < Collision::kMaxContacts; ++k)
                into.points[into.count++] = m_current[i].points[k];
            continue;
        }
        if (w != i) m_current[w] = std::move(m_current[i]);
        ++w;
    }
    m_current.erase(m_current.begin() + static_cast<long>(w), m_current.end());
}

// Begin events for pairs new this step, end events for pairs gone since the last.
void PhysicsWorld::DiffContacts() {
    m_events.clear();
    size_t i = 0, j = 0;
    while (i < m_previous.size() || j < m_current.size()) {
        if (j == m_current.size() ||
            (i < m_previous.size() && KeyLess(m_previous[i].keyA, m_previous[i].keyB, m_current[j].keyA, m_current[j].keyB))) {
            m_events.push_back(MakeEvent(m_previous[i++], false));
        } else if (i == m_previous.size() ||
                   KeyLess(m_current[j].keyA, m_current[j].keyB, m_previous[i].keyA, m_previous[i].keyB)) {
            m_events.push_back(MakeEvent(m_current[j++], true));
        } else {
            ++i;
            ++j;
        }
    }
}

void PhysicsWorld::DispatchEvents() {
    if (m_events.empty()) return;
    for (size_t i = 0; i < m_events.size(); ++i)
        if (!m_events[i].begin) Send(m_events[i]);
    for (size_t i = 0; i < m_events.size(); ++i) {
        const ContactEvent& e = m_events[i];
        // A callback before this one may have taken a collider out (its ends were sent then).
        if (e.begin && e.a->m_actor && e.b->m_actor) Send(e);
    }
    m_events.clear();
}

PhysicsWorld::ContactEvent PhysicsWorld::MakeEvent(const ContactRecord& record, bool begin) {
    ContactEvent e;
    e.begin = begin;
    e.record = record;
    e.a = Handle<Collider>(record.a);
    e.b = Handle<Collider>(record.b);
    e.bodyA = Handle<RigidBody>(record.bodyA);
    e.bodyB = Handle<RigidBody>(record.bodyB);
    return e;
}

void PhysicsWorld::ExtractContactsOf(const Collider& collider, std::vector<ContactEvent>& out) {
    size_t w = 0;
    for (size_t i = 0; i < m_previous.size(); ++i) {
        if (m_previous[i].a == &collider || m_previous[i].b == &collider) {
            out.push_back(MakeEvent(m_previous[i], false));
            continue;
        }
        if (w != i) m_previous[w] = std::move(m_previous[i]);
        ++w;
    }
    m_previous.erase(m_previous.begin() + static_cast<long>(w), m_previous.end());
}

void PhysicsWorld::SendAll(std::vector<ContactEvent>& ended) {
    for (const ContactEvent& e : ended) Send(e);
    ended.clear();
    if (ended.capacity() > m_endedSpare.capacity()) m_endedSpare = std::move(ended);
}

void PhysicsWorld::Send(const ContactEvent& e) {
    const ContactRecord& r = e.record;
    const bool begin = e.begin;
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!Object::IsAlive(a) || !Object::IsAlive(b)) return;
    Collision forA;
    Collision forB;
    if (!r.trigger) {
        forA.collider = b;
        forA.body = e.bodyB.Get();
        forA.relativeVelocity = r.relativeVelocity;
        forA.contactCount = r.count;
        forB.collider = a;
        forB.body = e.bodyA.Get();
        forB.relativeVelocity = -r.relativeVelocity;
        forB.contactCount = r.count;
        for (int k = 0; k < r.count; ++k) {
            forA.contacts[k] = r.points[k];
            forB.contacts[k] = {r.points[k].point, -r.points[k].normal};
        }
    }
    SendSide(a, e.bodyA.Get(), forA, *b, r.trigger, begin);
    if (Object::IsAlive(a) && Object::IsAlive(b)) SendSide(b, e.bodyB.Get(), forB, *a, r.trigger, begin);
}

void PhysicsWorld::SendSide(Collider* self, RigidBody* selfBody, const Collision& collision, Collider& other,
                            bool trigger, bool begin) {
    SceneObject* objects[2] = {self->Owner(), selfBody ? selfBody->Owner() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (SceneObject* o : objects) {
        if (!Object::IsAlive(o)) continue;
        std::shared_ptr<SceneObject> keep = SharedFrom(o);
        for (size_t k = 0; k < o->Components().size(); ++k) {
            std::shared_ptr<Component> c = o->Components()[k];
            if (!c || !c->IsAlive()) continue;
            try {
                if (trigger) {
                    if (begin) c->OnTriggerBegin(other);
                    else c->OnTriggerEnd(other);
                } else {
                    if (begin) c->OnContactBegin(collision);
                    else c->OnContactEnd(collision);
                }
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }
}

}  // namespace Engine
