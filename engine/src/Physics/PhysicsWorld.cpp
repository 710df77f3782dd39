#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/World.h"

namespace Engine {
namespace {

// Points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kContactOffset = 0.01f;
constexpr float kMaxRayDistance = 1.0e6f;
constexpr float kMinExtent = 1.0e-4f;

uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 1u; }
int LayerIndex(int layer) { return (layer >= 0 && layer < 32) ? layer : 0; }

PhysicsActor* ActorOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsActor*>(object->getUserPointer()) : nullptr;
}

bool IsTriggerActor(const PhysicsActor& actor) {
    return actor.kind == PhysicsActor::Kind::Trigger || (actor.kind == PhysicsActor::Kind::Static && actor.parts[0].trigger);
}

btTransform PoseOf(const Transform& t) { return ToBullet(t.Position(), t.Rotation()); }

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            btVector3 h(std::max(s.halfExtents.x, kMinExtent), std::max(s.halfExtents.y, kMinExtent),
                        std::max(s.halfExtents.z, kMinExtent));
            auto box = std::make_unique<btBoxShape>(h);
            box->setMargin(std::min(0.04f, 0.2f * h[h.minAxis()]));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
        case ColliderShape::Kind::Capsule: {
            float r = std::max(s.radius, kMinExtent);
            float between = std::max(0.0f, s.height - 2.0f * r);
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, between);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, between);
            return std::make_unique<btCapsuleShape>(r, between);
        }
    }
    return std::make_unique<btEmptyShape>();
}

bool NearlyIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(t.getRotation().w()) - 1.0f) < 1e-6f;
}

bool NearlySame(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& world) : m_world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        PhysicsActor* a0 = ActorOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        PhysicsActor* a1 = ActorOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (!a0 || !a1) return true;
        RigidBody* b0 = a0->Body();
        RigidBody* b1 = a1->Body();
        if (!b0 && !b1) return false;  // static with static
        if (b0 == b1) return false;    // parts of one body
        return m_world.LayersCollide(a0->layer, a1->layer);
    }

private:
    const PhysicsWorld& m_world;
};

// Which collider a query result stands for, if the query takes it.
struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    Collider* Accept(const btCollisionObject* object, int shapeIndex) const {
        PhysicsActor* actor = ActorOf(object);
        if (!actor) return nullptr;
        Collider* c = actor->ColliderFor(shapeIndex);
        if (!c || !c->IsAlive()) return nullptr;
        if (!hitTriggers && IsTriggerActor(*actor)) return nullptr;
        if ((static_cast<uint32_t>(layerMask) & LayerBit(c->Owner()->Layer())) == 0) return nullptr;
        return c;
    }
};

RaycastHit MakeHit(Collider* c, const btCollisionWorld::LocalRayResult& r, bool normalInWorld,
                   const btVector3& from, const btVector3& to) {
    RaycastHit hit;
    hit.collider = c;
    hit.body = ActorOf(r.m_collisionObject)->Body();
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0) n.normalize();
    hit.normal = FromBullet(n);
    hit.point = FromBullet(from.lerp(to, r.m_hitFraction));
    hit.distance = (to - from).length() * r.m_hitFraction;
    return hit;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    RaycastHit hit;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = filter.Accept(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = MakeHit(c, r, normalInWorld, from, to);
        return r.m_hitFraction;
    }
};

struct AllRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    std::vector<RaycastHit>* out = nullptr;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = filter.Accept(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (c) {
            m_collisionObject = r.m_collisionObject;
            out->push_back(MakeHit(c, r, normalInWorld, from, to));
        }
        return m_closestHitFraction;
    }
};

struct Overlap : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* self = nullptr;
    std::vector<Collider*>* out = nullptr;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        bool first = w0->getCollisionObject() == self;
        Collider* c = filter.Accept(first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? index1 : index0);
        if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

bool KeyLess(int64_t a0, int64_t b0, int64_t a1, int64_t b1) { return a0 != a1 ? a0 < a1 : b0 < b1; }

}  // namespace

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// ---------------------------------------------------------------- actor

int PhysicsActor::PartFor(int shapeIndex) const {
    if (compound) return (shapeIndex >= 0 && shapeIndex < static_cast<int>(childPart.size())) ? childPart[shapeIndex] : -1;
    return parts.empty() ? -1 : 0;
}

Collider* PhysicsActor::ColliderFor(int shapeIndex) const {
    int p = PartFor(shapeIndex);
    return p < 0 ? nullptr : parts[p].collider.Get();
}

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld() {
    m_layerMatrix.fill(~0u);
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    m_dynamics = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                           m_configuration.get());
    m_dynamics->setGravity(ToBullet(m_gravity));
    m_filter = std::make_unique<LayerFilter>(*this);
    m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_filter.get());
    m_querySphere = std::make_unique<btSphereShape>(1.0f);
    m_queryObject = std::make_unique<btCollisionObject>();
    m_queryObject->setCollisionShape(m_querySphere.get());
}

PhysicsWorld::~PhysicsWorld() {
    auto drop = [this](std::vector<std::shared_ptr<PhysicsActor>>& list) {
        for (auto& a : list) {
            for (auto& t : a->triggers) {
                RemoveObject(*t);
                t->body.Reset();
                t->parts.clear();
            }
            RemoveObject(*a);
            a->triggers.clear();
            a->parts.clear();
            a->body.Reset();
        }
        list.clear();
    };
    drop(m_bodies);
    drop(m_statics);
    m_previous.clear();
    m_current.clear();
    m_events.clear();
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::For(World& world) {
    auto& slot = world.ModuleState(typeid(PhysicsWorld));
    if (slot) return std::static_pointer_cast<PhysicsWorld>(slot);
    auto physics = std::make_shared<PhysicsWorld>();
    physics->m_lastStep = world.FixedDeltaTime();
    slot = physics;
    world.SetFixedStepHook([weak = std::weak_ptr<PhysicsWorld>(physics)](float dt) {
        if (auto p = weak.lock()) p->Step(dt);
    });
    return physics;
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current() { return For(World::Current()); }

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (m_layerMatrix[LayerIndex(a)] & LayerBit(LayerIndex(b))) != 0;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32) throw std::out_of_range("layerA must be 0..31");
    if (b < 0 || b >= 32) throw std::out_of_range("layerB must be 0..31");
    if (ignore) {
        m_layerMatrix[a] &= ~(1u << b);
        m_layerMatrix[b] &= ~(1u << a);
    } else {
        m_layerMatrix[a] |= 1u << b;
        m_layerMatrix[b] |= 1u << a;
    }
    RefreshAllProxies();
}

void PhysicsWorld::RefreshAllProxies() {
    auto refresh = [this](PhysicsActor& a) {
        if (a.inWorld) m_dynamics->refreshBroadphaseProxy(a.object.get());
    };
    for (auto& a : m_bodies) {
        refresh(*a);
        for (auto& t : a->triggers) refresh(*t);
    }
    for (auto& a : m_statics) refresh(*a);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    m_gravity = gravity;
    m_dynamics->setGravity(ToBullet(gravity));
    for (auto& a : m_bodies) {
        auto* n = static_cast<btRigidBody*>(a->object.get());
        RigidBody& rb = *a->Body();
        n->setGravity(rb.m_useGravity && !rb.m_isKinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
        n->activate();
    }
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddPending(RigidBody& body) {
    if (body.m_pending || body.m_actor) return;
    body.m_pending = true;
    m_pendingBodies.emplace_back(&body);
}

void PhysicsWorld::AddPending(Collider& collider) {
    if (collider.m_pending || collider.m_actor) return;
    collider.m_pending = true;
    m_pendingColliders.emplace_back(&collider);
}

RigidBody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (auto& c : t->Owner()->Components())
            if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->IsAlive() && rb->m_actor) return rb;
    return nullptr;
}

void PhysicsWorld::Flush() {
    if (m_pendingBodies.empty() && m_pendingColliders.empty()) return;
    std::vector<ContactEvent> ended;
    for (size_t i = 0; i < m_pendingBodies.size(); ++i) {
        Handle<RigidBody> h = m_pendingBodies[i];
        h->m_pending = false;
        if (!h || !h->IsActiveAndEnabled() || h->m_actor) continue;
        CreateBody(*h);
        // Colliders below that were static (or on an outer body) now move with this one.
        std::vector<Collider*> below;
        h->Owner()->GetComponentsInChildren<Collider>(below);
        for (Collider* c : below) {
            if (!c->m_actor || c->m_actor->Body() == h.Get() || FindBody(*c) != h.Get()) continue;
            ExtractContactsOf(*c, ended);
            DetachCollider(*c);
            AddPending(*c);
        }
    }
    m_pendingBodies.clear();
    for (size_t i = 0; i < m_pendingColliders.size(); ++i) {
        Handle<Collider> h = m_pendingColliders[i];
        h->m_pending = false;
        if (!h || !h->IsActiveAndEnabled() || h->m_actor) continue;
        AttachCollider(*h);
    }
    m_pendingColliders.clear();
    for (auto& a : m_bodies)
        if (a->dirty) RebuildBody(*a);
    SendAll(ended);
}

void PhysicsWorld::CreateBody(RigidBody& body) {
    auto a = std::make_shared<PhysicsActor>();
    a->kind = PhysicsActor::Kind::Body;
    a->body = Handle<RigidBody>(&body);
    a->shape = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, a->shape.get());
    auto n = std::make_unique<btRigidBody>(info);
    Transform& t = body.GetTransform();
    btTransform pose = PoseOf(t);
    n->setWorldTransform(pose);
    n->setInterpolationWorldTransform(pose);
    n->setLinearVelocity(ToBullet(body.m_velocity));
    n->setAngularVelocity(ToBullet(body.m_angularVelocity));
    n->setUserPointer(a.get());
    a->object = std::move(n);
    a->transform = &t;
    a->version = t.Version();
    a->layer = body.Owner()->Layer();
    a->dirty = true;
    body.m_actor = a;
    AddToList(m_bodies, a);
}

PhysicsPart PhysicsWorld::MakePart(Collider& collider, const btTransform& actorPose, bool onBodyObject) const {
    PhysicsPart p;
    Transform& t = collider.GetTransform();
    p.collider = Handle<Collider>(&collider);
    p.version = t.Version();
    p.fields = collider.ShapeFields();
    p.center = collider.center;
    p.scale = t.WorldScale();
    p.trigger = collider.isTrigger;
    p.onBodyObject = onBodyObject;
    p.local = actorPose.inverse() * ToBullet(t.TransformPoint(collider.center), t.Rotation());
    return p;
}

bool PhysicsWorld::PartChanged(const PhysicsPart& part) const {
    const Collider& c = *part.collider.Get();
    return c.ShapeFields() != part.fields || c.center != part.center;
}

void PhysicsWorld::AttachCollider(Collider& collider) {
    RigidBody* rb = FindBody(collider);
    if (rb) {
        PhysicsActor& b = *rb->m_actor;
        btTransform bodyPose = PoseOf(rb->GetTransform());
        PhysicsPart part = MakePart(collider, bodyPose, collider.Owner() == rb->Owner());
        if (collider.isTrigger) {
            auto t = std::make_shared<PhysicsActor>();
            t->kind = PhysicsActor::Kind::Trigger;
            t->body = Handle<RigidBody>(rb);
            t->layer = collider.Owner()->Layer();
            t->shape = BuildShape(collider.ScaledShape(part.scale));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(t->shape.get());
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->forceActivationState(DISABLE_DEACTIVATION);
            o->setWorldTransform(b.ObjectPose() * part.local);
            o->setUserPointer(t.get());
            t->object = std::move(o);
            t->parts.push_back(std::move(part));
            AddObject(*t);
            AddToList(b.triggers, t);
            collider.m_actor = t;
            collider.m_part = 0;
        } else {
            b.parts.push_back(std::move(part));
            collider.m_actor = rb->m_actor;
            collider.m_part = static_cast<int>(b.parts.size()) - 1;
            b.dirty = true;
        }
        return;
    }
    auto s = std::make_shared<PhysicsActor>();
    s->kind = PhysicsActor::Kind::Static;
    Transform& ct = collider.GetTransform();
    btTransform pose = ToBullet(ct.TransformPoint(collider.center), ct.Rotation());
    s->parts.push_back(MakePart(collider, pose, false));
    s->version = s->parts[0].version;
    s->layer = collider.Owner()->Layer();
    s->shape = BuildShape(collider.ScaledShape(s->parts[0].scale));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(s->shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setWorldTransform(pose);
    o->setUserPointer(s.get());
    s->object = std::move(o);
    AddObject(*s);
    AddToList(m_statics, s);
    collider.m_actor = s;
    collider.m_part = 0;
}

void PhysicsWorld::DetachCollider(Collider& collider) {
    std::shared_ptr<PhysicsActor> a = std::move(collider.m_actor);
    int part = collider.m_part;
    collider.m_actor.reset();
    collider.m_part = -1;
    if (!a) return;
    switch (a->kind) {
        case PhysicsActor::Kind::Static:
            RemoveObject(*a);
            RemoveFromList(m_statics, *a);
            a->parts.clear();
            break;
        case PhysicsActor::Kind::Trigger:
            RemoveObject(*a);
            if (RigidBody* rb = a->Body(); rb && rb->m_actor) RemoveFromList(rb->m_actor->triggers, *a);
            a->parts.clear();
            a->body.Reset();
            break;
        case PhysicsActor::Kind::Body:
            if (part >= 0 && part < static_cast<int>(a->parts.size())) {
                a->parts.erase(a->parts.begin() + part);
                for (size_t i = part; i < a->parts.size(); ++i) a->parts[i].collider->m_part = static_cast<int>(i);
                RebuildBody(*a);
            }
            break;
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.m_actor) return;
    std::vector<ContactEvent> ended;
    ExtractContactsOf(collider, ended);
    DetachCollider(collider);
    SendAll(ended);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
    std::shared_ptr<PhysicsActor> a = body.m_actor;
    if (!a) return;
    auto* n = static_cast<btRigidBody*>(a->object.get());
    body.m_velocity = FromBullet(n->getLinearVelocity());
    body.m_angularVelocity = FromBullet(n->getAngularVelocity());
    std::vector<Handle<Collider>> colliders;
    for (auto& p : a->parts) colliders.push_back(p.collider);
    for (auto& t : a->triggers) colliders.push_back(t->parts[0].collider);
    std::vector<ContactEvent> ended;
    for (auto& c : colliders) ExtractContactsOf(*c, ended);
    for (auto& t : a->triggers) {
        RemoveObject(*t);
        Collider& c = *t->parts[0].collider;
        c.m_actor.reset();
        c.m_part = -1;
        t->parts.clear();
        t->body.Reset();
    }
    a->triggers.clear();
    for (auto& p : a->parts) {
        p.collider->m_actor.reset();
        p.collider->m_part = -1;
    }
    a->parts.clear();
    RemoveObject(*a);
    RemoveFromList(m_bodies, *a);
    a->body.Reset();
    body.m_actor.reset();
    for (auto& c : colliders)
        if (c && c->IsActiveAndEnabled()) AddPending(*c);
    SendAll(ended);
}

void PhysicsWorld::AddToList(std::vector<std::shared_ptr<PhysicsActor>>& list, std::shared_ptr<PhysicsActor> actor) {
    actor->index = static_cast<int>(list.size());
    list.push_back(std::move(actor));
}

void PhysicsWorld::RemoveFromList(std::vector<std::shared_ptr<PhysicsActor>>& list, PhysicsActor& actor) {
    int i = actor.index;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i].get() != &actor) return;
    if (i != static_cast<int>(list.size()) - 1) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
    actor.index = -1;
}

void PhysicsWorld::AddObject(PhysicsActor& actor) {
    if (actor.inWorld) return;
    if (actor.kind == PhysicsActor::Kind::Body) m_dynamics->addRigidBody(static_cast<btRigidBody*>(actor.object.get()));
    else m_dynamics->addCollisionObject(actor.object.get());
    actor.inWorld = true;
}

void PhysicsWorld::RemoveObject(PhysicsActor& actor) {
    if (!actor.inWorld) return;
    if (actor.kind == PhysicsActor::Kind::Body) m_dynamics->removeRigidBody(static_cast<btRigidBody*>(actor.object.get()));
    else m_dynamics->removeCollisionObject(actor.object.get());
    actor.inWorld = false;
}

void PhysicsWorld::RebuildBody(PhysicsActor& a) {
    a.dirty = false;
    RemoveObject(a);
    auto* n = static_cast<btRigidBody*>(a.object.get());
    const btTransform objectPose = a.ObjectPose();
    btTransform bodyPose = PoseOf(a.Body()->GetTransform());
    for (auto& p : a.parts) p = MakePart(*p.collider, bodyPose, p.onBodyObject);
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    std::vector<int> childPart;
    a.compound = false;
    a.shifted = false;
    a.shift = a.unshift = btTransform::getIdentity();
    if (a.parts.empty()) {
        shape = std::make_unique<btEmptyShape>();
    } else if (a.parts.size() == 1) {
        shape = BuildShape(a.parts[0].collider->ScaledShape(a.parts[0].scale));
        if (!NearlyIdentity(a.parts[0].local)) {
            a.shifted = true;
            a.shift = a.parts[0].local;
            a.unshift = a.shift.inverse();
        }
    } else {
        auto compound = std::make_unique<btCompoundShape>(a.parts.size() > 8, static_cast<int>(a.parts.size()));
        for (size_t i = 0; i < a.parts.size(); ++i) {
            auto child = BuildShape(a.parts[i].collider->ScaledShape(a.parts[i].scale));
            compound->addChildShape(a.parts[i].local, child.get());
            children.push_back(std::move(child));
            childPart.push_back(static_cast<int>(i));
        }
        shape = std::move(compound);
        a.compound = true;
    }
    n->setCollisionShape(shape.get());
    const btTransform native = a.NativePose(objectPose);
    n->setWorldTransform(native);
    n->setInterpolationWorldTransform(native);
    a.shape = std::move(shape);
    a.childShapes = std::move(children);
    a.childPart = std::move(childPart);
    ConfigureBody(a);
    AddObject(a);
}

void PhysicsWorld::RebuildSingle(PhysicsActor& a) {
    RemoveObject(a);
    PhysicsPart& p = a.parts[0];
    Collider& c = *p.collider;
    if (a.kind == PhysicsActor::Kind::Static) {
        Transform& t = c.GetTransform();
        btTransform pose = ToBullet(t.TransformPoint(c.center), t.Rotation());
        p = MakePart(c, pose, false);
        a.version = p.version;
        a.object->setWorldTransform(pose);
    } else {
        RigidBody& rb = *a.Body();
        p = MakePart(c, PoseOf(rb.GetTransform()), p.onBodyObject);
        a.object->setWorldTransform(rb.m_actor->ObjectPose() * p.local);
    }
    auto shape = BuildShape(c.ScaledShape(p.scale));
    a.object->setCollisionShape(shape.get());
    a.shape = std::move(shape);
    AddObject(a);
}

void PhysicsWorld::ConfigureBody(PhysicsActor& a) {
    RigidBody& rb = *a.Body();
    auto* n = static_cast<btRigidBody*>(a.object.get());
    n->setDamping(0, 0);
    n->setSleepingThresholds(0.1f, 0.1f);
    a.kinematic = rb.m_isKinematic;
    a.constraints = rb.m_constraints;
    int flags = n->getCollisionFlags();
    if (rb.m_isKinematic) {
        n->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        n->setMassProps(0, btVector3(0, 0, 0));
        n->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        n->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        float mass = rb.m_mass;
        if (!(mass > 0.0f) || !std::isfinite(mass)) {
            Log::Errorf("RigidBody '{}': mass {} is not positive, using 1", rb.Owner()->Name(), mass);
            mass = rb.m_mass = 1.0f;
        }
        btVector3 inertia(0, 0, 0);
        if (a.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        else a.shape->calculateLocalInertia(mass, inertia);
        n->setMassProps(mass, inertia);
        if (n->getActivationState() == DISABLE_DEACTIVATION) n->forceActivationState(ACTIVE_TAG);
        n->activate(true);
    }
    n->setFlags(n->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    n->setGravity(rb.m_useGravity && !rb.m_isKinematic ? ToBullet(m_gravity) : btVector3(0, 0, 0));
    int c = rb.m_constraints;
    n->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
    n->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
    n->updateInertiaTensor();
}

void PhysicsWorld::ApplySettings(RigidBody& body) {
    if (!body.m_actor) return;
    PhysicsActor& a = *body.m_actor;
    if (a.dirty) {
        RebuildBody(a);
        return;
    }
    bool was = a.inWorld;
    RemoveObject(a);
    ConfigureBody(a);
    if (was) AddObject(a);
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::Step(float dt) {
    m_lastStep = dt;
    PreStep(dt);
    m_dynamics->stepSimulation(dt, 0, dt);
    PostStep();
    CollectContacts();
    DispatchEvents();
}

void PhysicsWorld::PreStep(float dt) {
    Flush();
    m_flips.clear();
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        PhysicsActor& a = *m_bodies[i];
        RigidBody& rb = *a.Body();
        auto* n = static_cast<btRigidBody*>(a.object.get());
        Transform& t = rb.GetTransform();
        const uint64_t v = t.Version();
        const bool written = v != a.version;  // by code since the last step
        bool rebuild = false;
        bool listens = rb.Owner()->m_contactListeners > 0;
        bool childParts = false;
        if (written) {
            a.version = v;
            btTransform pose = a.NativePose(PoseOf(t));
            n->setWorldTransform(pose);
            n->setInterpolationWorldTransform(pose);
            n->activate();
        }
        for (auto& p : a.parts) {
            Collider& c = *p.collider;
            if (c.isTrigger) {
                m_flips.push_back(p.collider);
                continue;
            }
            if (PartChanged(p)) rebuild = true;
            if (!p.onBodyObject) {
                childParts = true;
                listens = listens || c.Owner()->m_contactListeners > 0;
            }
            if (p.onBodyObject ? written : c.GetTransform().Version() != p.version) {
                PhysicsPart now = MakePart(c, PoseOf(t), p.onBodyObject);
                if (now.scale != p.scale || !NearlySame(now.local, p.local)) rebuild = true;
                p.version = now.version;
            }
        }
        a.listens = listens;
        for (auto& tr : a.triggers) {
            PhysicsPart& p = tr->parts[0];
            Collider& c = *p.collider;
            if (!c.isTrigger) {
                m_flips.push_back(p.collider);
                continue;
            }
            bool reshape = PartChanged(p);
            childParts = childParts || !p.onBodyObject;
            tr->listens = a.listens || c.Owner()->m_contactListeners > 0;
            if (p.onBodyObject ? written : c.GetTransform().Version() != p.version) {
                PhysicsPart now = MakePart(c, PoseOf(t), p.onBodyObject);
                if (now.scale != p.scale) reshape = true;
                p.local = now.local;
                p.version = now.version;
            }
            if (reshape) RebuildSingle(*tr);
            if (c.Owner()->Layer() != tr->layer) {
                tr->layer = c.Owner()->Layer();
                m_dynamics->refreshBroadphaseProxy(tr->object.get());
            }
        }
        a.childParts = childParts;
        if (rebuild) RebuildBody(a);
        if (rb.Owner()->Layer() != a.layer) {
            a.layer = rb.Owner()->Layer();
            m_dynamics->refreshBroadphaseProxy(n);
        }
        if (rb.m_hasMovePosition || rb.m_hasMoveRotation) {
            btTransform target = a.ObjectPose();
            if (rb.m_hasMovePosition) target.setOrigin(ToBullet(rb.m_movePosition));
            if (rb.m_hasMoveRotation) target.setRotation(ToBullet(Vector3(0.0f), rb.m_moveRotation).getRotation());
            target = a.NativePose(target);
            n->setWorldTransform(target);  // a kinematic body gets the velocity of the move from Bullet
            if (!rb.m_isKinematic) n->setInterpolationWorldTransform(target);
            rb.m_hasMovePosition = rb.m_hasMoveRotation = false;
            a.moved = true;
            n->activate();
        }
        if (!rb.m_isKinematic) {
            btVector3 lv = n->getLinearVelocity();
            btVector3 av = n->getAngularVelocity();
            if (rb.m_drag > 0) lv /= 1.0f + rb.m_drag * dt;
            if (rb.m_angularDrag > 0) av /= 1.0f + rb.m_angularDrag * dt;
            lv *= n->getLinearFactor();
            av *= n->getAngularFactor();
            n->setLinearVelocity(lv);
            n->setAngularVelocity(av);
            a.preVelocity = FromBullet(lv);
            if (rb.m_constraints & FreezePosition) a.preOrigin = a.ObjectPose().getOrigin();
        } else {
            a.preVelocity = FromBullet(n->getLinearVelocity());
        }
        if (!a.triggers.empty()) {
            const btTransform objectPose = a.ObjectPose();
            for (auto& tr : a.triggers) tr->object->setWorldTransform(objectPose * tr->parts[0].local);
        }
    }
    for (size_t i = 0; i < m_statics.size(); ++i) {
        PhysicsActor& s = *m_statics[i];
        PhysicsPart& p = s.parts[0];
        Collider& c = *p.collider;
        if (c.isTrigger != p.trigger) {
            m_flips.push_back(p.collider);
            continue;
        }
        bool reshape = PartChanged(p);
        s.listens = c.Owner()->m_contactListeners > 0;
        Transform& t = c.GetTransform();
        uint64_t v = t.Version();
        if (v != p.version) {
            p.version = s.version = v;
            if (t.WorldScale() != p.scale) reshape = true;
            else s.object->setWorldTransform(ToBullet(t.TransformPoint(c.center), t.Rotation()));
        }
        if (reshape) RebuildSingle(s);
        if (c.Owner()->Layer() != s.layer) {
            s.layer = c.Owner()->Layer();
            m_dynamics->refreshBroadphaseProxy(s.object.get());
        }
    }
    if (!m_flips.empty()) {
        std::vector<ContactEvent> ended;
        for (auto& c : m_flips) {
            ExtractContactsOf(*c, ended);
            DetachCollider(*c);
            AddPending(*c);
        }
        m_flips.clear();
        Flush();
        SendAll(ended);
    }
}

void PhysicsWorld::PostStep() {
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        PhysicsActor& a = *m_bodies[i];
        auto* n = static_cast<btRigidBody*>(a.object.get());
        if (a.kinematic) {
            if (!a.moved) continue;
            a.moved = false;
        } else {
            if (!n->isActive() && !a.moved) continue;
            a.moved = false;
            if (int c = a.constraints; c & FreezePosition) {
                btTransform pose = a.ObjectPose();
                btVector3 o = pose.getOrigin();
                if (c & FreezePositionX) o.setX(a.preOrigin.x());
                if (c & FreezePositionY) o.setY(a.preOrigin.y());
                if (c & FreezePositionZ) o.setZ(a.preOrigin.z());
                pose.setOrigin(o);
                n->setWorldTransform(a.NativePose(pose));
            }
        }
        const btTransform w = a.ObjectPose();
        Transform& t = *a.transform;
        t.SetPosition(FromBullet(w.getOrigin()));
        t.SetRotation(FromBullet(w.getRotation()));
        a.version = t.Version();
        if (!a.childParts) continue;  // parts on the body's object go by its version
        for (auto& p : a.parts)
            if (!p.onBodyObject) p.version = p.collider->GetTransform().Version();
        for (auto& tr : a.triggers) {
            PhysicsPart& p = tr->parts[0];
            if (!p.onBodyObject) p.version = p.collider->GetTransform().Version();
        }
    }
}

// ---------------------------------------------------------------- contacts

bool PhysicsWorld::HasListeners(const Collider& collider, const PhysicsActor& actor) {
    if (collider.Owner()->m_contactListeners > 0) return true;
    const RigidBody* body = actor.Body();
    return body && body->Owner()->m_contactListeners > 0;
}

void PhysicsWorld::CollectContacts() {
    m_current.clear();
    const int manifolds = m_dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = m_dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        PhysicsActor* a0 = ActorOf(m->getBody0());
        PhysicsActor* a1 = ActorOf(m->getBody1());
        if (!a0 || !a1 || (!a0->listens && !a1->listens)) continue;
        RigidBody* b0 = a0->Body();
        RigidBody* b1 = a1->Body();
        if (b0 && b0 == b1) continue;
        const bool trigger = IsTriggerActor(*a0) || IsTriggerActor(*a1);
        if (trigger) {
            if (!b0 && !b1) continue;
        } else if (!(b0 && !b0->m_isKinematic) && !(b1 && !b1->m_isKinematic)) {
            continue;
        }
        Collider* last0 = nullptr;
        Collider* last1 = nullptr;
        ContactRecord* r = nullptr;
        bool swapped = false;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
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
                if (!HasListeners(*c0, *a0) && !HasListeners(*c1, *a1)) continue;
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
    std::sort(m_current.begin(), m_current.end(), [](const ContactRecord& x, const ContactRecord& y) {
        return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
    });
    // One record per pair of colliders (a compound may give several).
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
    std::swap(m_previous, m_current);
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

void PhysicsWorld::SendAll(const std::vector<ContactEvent>& ended) {
    for (const ContactEvent& e : ended) Send(e);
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

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool hitTriggers) {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length)) throw std::invalid_argument("direction must be a non-zero vector");
    if (!(maxDistance > 0.0f)) return false;
    Flush();
    ClosestRay cb;
    cb.filter = {layerMask, hitTriggers};
    cb.from = ToBullet(origin);
    cb.to = ToBullet(origin + direction / length * std::min(maxDistance, kMaxRayDistance));
    m_dynamics->rayTest(cb.from, cb.to, cb);
    if (!cb.hasHit()) return false;
    hit = cb.hit;
    return true;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::vector<RaycastHit>& out, int layerMask, bool hitTriggers) {
    out.clear();
    float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length)) throw std::invalid_argument("direction must be a non-zero vector");
    if (!(maxDistance > 0.0f)) return 0;
    Flush();
    AllRay cb;
    cb.filter = {layerMask, hitTriggers};
    cb.from = ToBullet(origin);
    cb.to = ToBullet(origin + direction / length * std::min(maxDistance, kMaxRayDistance));
    cb.out = &out;
    m_dynamics->rayTest(cb.from, cb.to, cb);
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return static_cast<int>(out.size());
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                                bool hitTriggers) {
    out.clear();
    if (!(radius >= 0.0f) || !std::isfinite(radius)) throw std::invalid_argument("radius must be zero or more");
    Flush();
    m_querySphere->setUnscaledRadius(std::max(radius, kMinExtent));
    m_queryObject->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    Overlap cb;
    cb.filter = {layerMask, hitTriggers};
    cb.self = m_queryObject.get();
    cb.out = &out;
    m_dynamics->contactTest(m_queryObject.get(), cb);
    return static_cast<int>(out.size());
}

}  // namespace Engine
