// Bodies, colliders and triggers entering and leaving the simulation, and their Bullet shapes.
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

#include "PhysicsInternal.h"

namespace Engine {
using namespace PhysicsInternal;
namespace {

// Half extents of (0.5, 0, 0.5) become (0.5, 0.0001, 0.5): a flat box keeps a little thickness on
// each axis.
btVector3 BoxHalfExtents(const ColliderShape& s) {
    return {std::max(s.halfExtents.x, kMinExtent), std::max(s.halfExtents.y, kMinExtent),
            std::max(s.halfExtents.z, kMinExtent)};
}

// The margin shrinks with the thinnest side so that it can't fill a thin box. A smallest half
// extent of 0.1 gives 0.02; from 0.2 upwards it stays at 0.04.
void SetBoxMargin(btBoxShape& box, const btVector3& h) { box.setMargin(std::min(0.04f, 0.2f * h[h.minAxis()])); }

float RadiusOf(const ColliderShape& s) { return std::max(s.radius, kMinExtent); }
// A capsule's straight part, between its two half spheres.
float BetweenOf(const ColliderShape& s) { return std::max(0.0f, s.height - 2.0f * RadiusOf(s)); }

// A capsule direction other than 0 or 2 stands along Y. With radius 0.5 and height 2 the straight
// part is 1; with height 0.8 it is 0, which leaves a sphere of radius 0.5.
std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 h = BoxHalfExtents(s);
            auto box = std::make_unique<btBoxShape>(h);
            SetBoxMargin(*box, h);
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(RadiusOf(s));
        case ColliderShape::Kind::Capsule:
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(RadiusOf(s), BetweenOf(s));
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(RadiusOf(s), BetweenOf(s));
            return std::make_unique<btCapsuleShape>(RadiusOf(s), BetweenOf(s));
    }
    return std::make_unique<btEmptyShape>();
}

// Ends `shape` (of class Shape) and constructs a new one in its memory.
template <class Shape, class... Args>
Shape& Renew(btCollisionShape& shape, Args... args) {
    auto& old = static_cast<Shape&>(shape);
    old.~Shape();
    // The address stays the same, so the owning pointer and the collision object go on pointing at
    // a live shape. This holds only if Shape is the class that was built there before.
    return *::new (static_cast<void*>(&old)) Shape(args...);
}

// Whether `shape` is of the Bullet class `s` builds.
bool SameShapeClass(const btCollisionShape& shape, const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
        case ColliderShape::Kind::Sphere: return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        case ColliderShape::Kind::Capsule:
            // The three capsule classes share one proxy type, so the up axis tells them apart. As
            // in BuildShape, any direction other than 0 and 2 counts as 1.
            return shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
                   static_cast<const btCapsuleShape&>(shape).getUpAxis() ==
                       (s.direction == 0 || s.direction == 2 ? s.direction : 1);
    }
    return false;
}

// Builds the shape `s` describes in the memory of `shape`, of that same class (SameShapeClass), so a
// collider resized or rescaled at run time allocates nothing. No collision pair may use it meanwhile.
void RenewShape(btCollisionShape& shape, const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 h = BoxHalfExtents(s);
            // A new box starts with Bullet's default margin, so the scaled one has to be set
            // again.
            SetBoxMargin(Renew<btBoxShape>(shape, h), h);
            return;
        }
        case ColliderShape::Kind::Sphere:
            Renew<btSphereShape>(shape, RadiusOf(s));
            return;
        case ColliderShape::Kind::Capsule:
            if (s.direction == 0) Renew<btCapsuleShapeX>(shape, RadiusOf(s), BetweenOf(s));
            else if (s.direction == 2) Renew<btCapsuleShapeZ>(shape, RadiusOf(s), BetweenOf(s));
            else Renew<btCapsuleShape>(shape, RadiusOf(s), BetweenOf(s));
            return;
    }
}

bool NearlyIdentity(const btTransform& t) {
    // A quaternion without rotation has w of 1 or -1, hence the outer absolute value.
    return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(t.getRotation().w()) - 1.0f) < 1e-6f;
}

}  // namespace

void PhysicsWorld::AddPending(RigidBody& body) {
    // The flag keeps an object to one entry in the queue until Flush clears it. Something that
    // already has an actor is in the simulation and is not queued, so code that wants it attached
    // anew must detach it first.
    if (body.m_pending || body.m_actor) return;
    body.m_pending = true;
    m_pendingBodies.emplace_back(&body);
}

void PhysicsWorld::AddPending(Collider& collider) {
    if (collider.m_pending || collider.m_actor) return;
    collider.m_pending = true;
    m_pendingColliders.emplace_back(&collider);
}

// Climbs from the collider's own object to the root and returns the nearest living body that has
// an actor. A body still waiting or switched off has none and is passed over, so a collider under
// body B under body A belongs to A until B gets its actor.
RigidBody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (auto& c : t->Owner()->Components())
            if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->IsAlive() && rb->m_actor) return rb;
    return nullptr;
}

// Works through both queues, bodies first, because FindBody only sees bodies that already have an
// actor. The body pass may queue more colliders, which the second pass then handles in the same
// call. Bodies marked dirty on the way are built once at the end, and the ended contacts are sent
// last, when the queues are empty and the shapes are done.
void PhysicsWorld::Flush() {
    if (m_pendingBodies.empty() && m_pendingColliders.empty()) return;
    std::vector<ContactEvent> ended = TakeEnded();
    for (size_t i = 0; i < m_pendingBodies.size(); ++i) {
        Handle<RigidBody> h = m_pendingBodies[i];
        h->m_pending = false;
        if (!h || !h->IsActiveAndEnabled() || h->m_actor) continue;
        if (h->m_parked) ReviveBody(*h);
        else CreateBody(*h);
        // Colliders below that were static (or on an outer body) now move with this one.
        std::vector<Collider*>& below = m_below;
        below.clear();
        h->Owner()->GetComponentsInChildren<Collider>(below);
        for (Collider* c : below) {
            // Left alone are colliders with no actor, those already on this body, and those for
            // which another body is nearer.
            if (!c->m_actor || c->m_actor->Body() == h.Get() || FindBody(*c) != h.Get()) continue;
            // The contacts are taken out first, while the collider still has the actor and part
            // number that DetachCollider clears.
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
        // A false return leaves m_parked in place for DropParked to undo, and the collider is then
        // attached from scratch.
        if (h->m_parked && ReviveTrigger(*h)) continue;
        DropParked(*h);  // kept with a body that stays off, or no longer its body's
        AttachCollider(*h);
    }
    m_pendingColliders.clear();
    // Waiting until the colliders are attached means that a body gaining five colliders builds one
    // compound, not five.
    for (auto& a : m_bodies)
        if (a->dirty) RebuildBody(*a);
    SendAll(ended);
}

// Makes a body with an empty shape and a provisional mass of 1, and does not add it to the world
// yet. The dirty flag has Flush call RebuildBody, which builds the real shape, applies the
// component's settings and adds the object.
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
    // Bullet holds a raw pointer back to the actor, which ActorOf reads; the component and
    // m_bodies share ownership of the actor.
    n->setUserPointer(a.get());
    a->object = std::move(n);
    a->transform = &t;
    a->version = t.Version();
    a->layer = body.Owner()->Layer();
    a->dirty = true;
    body.m_actor = a;
    body.m_native = static_cast<btRigidBody*>(a->object.get());
    // The slot copies pointers out of the actor, so its body and object must be set by now.
    AddBodySlot(a);
    m_listenersChanged = true;
}

// Takes a snapshot of the collider that later checks compare with its current state. The local
// pose is the collider's centre seen from actorPose: for an unrotated actor at (0, 1, 0) and a
// centre at (0, 3, 0) in the world it is (0, 2, 0). Scale is stored apart, as it goes into the
// shape and not into the pose.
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

// Does not look at scale; callers that care compare it themselves.
bool PhysicsWorld::PartChanged(const PhysicsPart& part) const {
    const Collider& c = *part.collider.Get();
    return c.ShapeFields() != part.fields || c.center != part.center;
}

// Chooses one of three forms. A trigger under a body gets its own object that follows the body, a
// solid collider under a body becomes one of the body's parts, and a collider with no body above
// it becomes a static object of its own. The collider must have no actor when this is called.
void PhysicsWorld::AttachCollider(Collider& collider) {
    m_listenersChanged = true;
    RigidBody* rb = FindBody(collider);
    if (rb) {
        PhysicsActor& b = *rb->m_actor;
        // The offset is measured between the two Transforms; a trigger is then placed by applying
        // it to the body's simulated pose.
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
            // Kinematic because code moves it, and without contact response so that it detects
            // overlaps but pushes nothing.
            o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // Bullet skips pairs in which both objects are inactive, so the trigger stays awake to
            // be tested against sleeping bodies.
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
            // Only the part is recorded here; the dirty flag leaves the new shape to RebuildBody.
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
    // The actor's pose is the collider's own centre, so the part's local pose comes out as
    // identity.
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
    // Holds the actor until the end of the method, since the lists below may drop their reference
    // to it.
    std::shared_ptr<PhysicsActor> a = std::move(collider.m_actor);
    int part = collider.m_part;
    collider.m_actor.reset();
    collider.m_part = -1;
    if (!a) return;
    m_listenersChanged = true;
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
                // Later parts move down one place: taking part 1 from four turns parts 2 and 3
                // into 1 and 2.
                for (size_t i = part; i < a->parts.size(); ++i) a->parts[i].collider->m_part = static_cast<int>(i);
                // Done at once and not left to the dirty flag, because the old shape and childPart
                // still follow the old numbering.
                RebuildBody(*a);
            }
            break;
    }
}

// Has three ways out: a collider going off along with its body is left to RemoveBody, a trigger
// that is merely switched off is parked with its object and shape, and anything else is detached.
void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!collider.m_actor) return;
    // Going off with its body: the body keeps it.
    if (RigidBody* rb = collider.m_actor->Body(); rb && rb->m_actor && !rb->IsActiveAndEnabled()) {
        RemoveBody(*rb);
        return;
    }
    std::vector<ContactEvent> ended = TakeEnded();
    ExtractContactsOf(collider, ended);
    if (collider.m_actor->kind == PhysicsActor::Kind::Trigger && !collider.IsActiveAndEnabled()) ParkTrigger(collider);
    else DetachCollider(collider);
    SendAll(ended);
}

// The parts, the body handle and m_part are left as they are, since ReviveTrigger needs them to
// tell whether the trigger still fits.
void PhysicsWorld::ParkTrigger(Collider& collider) {
    m_listenersChanged = true;
    std::shared_ptr<PhysicsActor> t = std::move(collider.m_actor);
    RemoveObject(*t);
    if (RigidBody* rb = t->Body(); rb && rb->m_actor) RemoveFromList(rb->m_actor->triggers, *t);
    collider.m_parked = std::move(t);
}

// Succeeds only if the collider is still a trigger and its nearest body is the one it was parked
// with. On failure nothing has been changed.
bool PhysicsWorld::ReviveTrigger(Collider& collider) {
    PhysicsActor& t = *collider.m_parked;
    RigidBody* rb = t.Body();
    if (t.kind != PhysicsActor::Kind::Trigger || !collider.isTrigger || !rb || !rb->m_actor || FindBody(collider) != rb)
        return false;
    PhysicsActor& body = *rb->m_actor;
    // The list takes its own reference before m_parked is moved from.
    AddToList(body.triggers, collider.m_parked);
    collider.m_actor = std::move(collider.m_parked);
    collider.m_part = 0;
    m_listenersChanged = true;
    PlaceTrigger(body, t);
    return true;
}

// Brings a kept trigger up to date and into the world. The body's m_actor must be set already,
// because RebuildSingle takes the pose from it.
void PhysicsWorld::PlaceTrigger(PhysicsActor& body, PhysicsActor& t) {
    PhysicsPart& p = t.parts[0];
    Collider& c = *p.collider;
    const PhysicsPart now = MakePart(c, PoseOf(body.Body()->GetTransform()), p.onBodyObject);
    // Has to be decided before p is overwritten, as it compares the stored snapshot with the
    // present state.
    const bool reshape = PartChanged(p) || now.scale != p.scale;
    p.local = now.local;
    p.version = now.version;
    t.layer = c.Owner()->Layer();
    if (reshape) {
        // Sets pose and shape and also adds the object to the world, so nothing is left to do
        // here.
        RebuildSingle(t);
        return;
    }
    t.object->setWorldTransform(body.ObjectPose() * p.local);
    AddObject(t);
}

// Takes the body out but keeps its actor in m_parked, so that ReviveBody can use the object and
// shape again. Colliders going off too are kept with it, while those still active are queued to be
// attached elsewhere.
void PhysicsWorld::RemoveBody(RigidBody& body) {
    std::shared_ptr<PhysicsActor> a = body.m_actor;
    if (!a) return;
    m_listenersChanged = true;
    auto* n = static_cast<btRigidBody*>(a->object.get());
    // Saved in the component, from where ReviveBody restores the motion.
    body.m_velocity = FromBullet(n->getLinearVelocity());
    body.m_angularVelocity = FromBullet(n->getAngularVelocity());
    std::vector<ContactEvent> ended = TakeEnded();
    // Must come before the loops below, which clear the colliders' actors.
    for (auto& p : a->parts) ExtractContactsOf(*p.collider, ended);
    for (auto& t : a->triggers) ExtractContactsOf(*t->parts[0].collider, ended);
    // Colliders still on stay in the simulation without the body; those going off are kept with it.
    std::vector<Handle<Collider>> stayOn;
    // Runs backwards because RemoveFromList moves the last trigger into the gap; going down, that
    // one has already been dealt with.
    for (size_t i = a->triggers.size(); i-- > 0;) {
        std::shared_ptr<PhysicsActor> t = a->triggers[i];
        RemoveObject(*t);
        Collider& c = *t->parts[0].collider;
        c.m_actor.reset();
        if (!c.IsActiveAndEnabled()) {
            c.m_parked = std::move(t);
            continue;
        }
        stayOn.emplace_back(&c);
        c.m_part = -1;
        t->parts.clear();
        t->body.Reset();
        RemoveFromList(a->triggers, *t);
    }
    // Closes the gaps left by parts that go elsewhere. With A still on and B and C going off, B
    // moves to place 0 and C to place 1, and m_part follows.
    size_t kept = 0;
    for (size_t i = 0; i < a->parts.size(); ++i) {
        Collider& c = *a->parts[i].collider;
        c.m_actor.reset();
        if (c.IsActiveAndEnabled()) {
            stayOn.emplace_back(&c);
            c.m_part = -1;
            // The kept shape still contains this collider, so it must be built again when the body
            // returns.
            a->dirty = true;
            continue;
        }
        c.m_parked = a;
        c.m_part = static_cast<int>(kept);
        if (kept != i) a->parts[kept] = std::move(a->parts[i]);
        ++kept;
    }
    a->parts.erase(a->parts.begin() + static_cast<long>(kept), a->parts.end());
    RemoveObject(*a);
    RemoveBodySlot(*a);
    body.m_actor.reset();
    body.m_native = nullptr;
    body.m_parked = std::move(a);
    // Queued only now that body.m_actor is empty: FindBody then passes this body over and picks an
    // outer one or none.
    for (auto& c : stayOn)
        if (c && c->IsActiveAndEnabled()) AddPending(*c);
    SendAll(ended);
}

// Puts a parked actor back to work at the Transform's present pose. If its parts are unchanged the
// old shape is used as it is, and otherwise the dirty flag has it rebuilt.
void PhysicsWorld::ReviveBody(RigidBody& body) {
    std::shared_ptr<PhysicsActor> a = std::move(body.m_parked);
    // Set before the parts are checked, since FindBody ignores a body without an actor.
    body.m_actor = a;
    auto* n = static_cast<btRigidBody*>(a->object.get());
    body.m_native = n;
    Transform& t = body.GetTransform();
    const btTransform bodyPose = PoseOf(t);
    const btTransform native = a->NativePose(bodyPose);
    n->setWorldTransform(native);
    n->setInterpolationWorldTransform(native);
    n->setLinearVelocity(ToBullet(body.m_velocity));
    n->setAngularVelocity(ToBullet(body.m_angularVelocity));
    // The interpolation values are set along with the real ones, so none are left over from before
    // parking.
    n->setInterpolationLinearVelocity(n->getLinearVelocity());
    n->setInterpolationAngularVelocity(n->getAngularVelocity());
    n->clearForces();
    a->version = t.Version();
    a->layer = body.Owner()->Layer();
    a->moved = false;
    // Parts still under the body come back with it; a changed one has the shape built again.
    size_t kept = 0;
    for (size_t i = 0; i < a->parts.size(); ++i) {
        PhysicsPart& p = a->parts[i];
        Collider& c = *p.collider;
        c.m_parked.reset();
        // This collider was switched off or now has another nearest body. It loses its place here,
        // and if active it is queued to be attached anew.
        if (!c.IsActiveAndEnabled() || FindBody(c) != &body) {
            c.m_part = -1;
            if (c.IsActiveAndEnabled()) AddPending(c);
            a->dirty = true;
            continue;
        }
        const PhysicsPart now = MakePart(c, bodyPose, p.onBodyObject);
        // The local pose is compared with a tolerance, so that rounding after the body has moved
        // doesn't cost a rebuild.
        if (PartChanged(p) || now.scale != p.scale || !NearlySame(now.local, p.local)) a->dirty = true;
        p.version = now.version;
        c.m_actor = a;
        c.m_part = static_cast<int>(kept);
        if (kept != i) a->parts[kept] = std::move(p);
        ++kept;
    }
    a->parts.erase(a->parts.begin() + static_cast<long>(kept), a->parts.end());
    ReviveTriggers(*a);
    // Listed even when dirty, because Flush looks for bodies to rebuild in m_bodies.
    AddBodySlot(a);
    m_listenersChanged = true;
    if (a->dirty) return;  // Flush builds it
    ConfigureBody(*a);
    AddObject(*a);
}

// Needs body.m_actor to be set, both for FindBody and for PlaceTrigger. It goes backwards for the
// same reason as RemoveBody: removal fills the gap with the last entry.
void PhysicsWorld::ReviveTriggers(PhysicsActor& a) {
    RigidBody& body = *a.Body();
    for (size_t i = a.triggers.size(); i-- > 0;) {
        std::shared_ptr<PhysicsActor> tr = a.triggers[i];
        PhysicsPart& p = tr->parts[0];
        Collider& c = *p.collider;
        c.m_parked.reset();
        if (!c.IsActiveAndEnabled() || FindBody(c) != &body) {
            c.m_part = -1;
            // p is gone after this, but c refers to the collider itself and can still be used.
            tr->parts.clear();
            tr->body.Reset();
            RemoveFromList(a.triggers, *tr);
            if (c.IsActiveAndEnabled()) AddPending(c);
            continue;
        }
        c.m_actor = tr;
        c.m_part = 0;
        PlaceTrigger(a, *tr);
    }
}

// Gives up what was kept for a body. Colliders and actor refer to each other, so the links are cut
// on both sides; the local pointer keeps the actor alive until that is finished.
void PhysicsWorld::DropParked(RigidBody& body) {
    std::shared_ptr<PhysicsActor> a = std::move(body.m_parked);
    if (!a) return;
    for (auto& t : a->triggers) {
        for (auto& p : t->parts) {
            p.collider->m_parked.reset();
            p.collider->m_part = -1;
        }
        t->parts.clear();
        t->body.Reset();
    }
    a->triggers.clear();
    for (auto& p : a->parts) {
        p.collider->m_parked.reset();
        p.collider->m_part = -1;
    }
    a->parts.clear();
    a->body.Reset();
}

// Releases one collider from what is kept. A trigger leaves the list of its parked body, while a
// solid collider is cut out of the body's parts.
void PhysicsWorld::DropParked(Collider& collider) {
    std::shared_ptr<PhysicsActor> a = std::move(collider.m_parked);
    const int part = collider.m_part;
    collider.m_part = -1;
    if (!a) return;
    if (a->kind == PhysicsActor::Kind::Trigger) {
        if (RigidBody* rb = a->Body(); rb && rb->m_parked) RemoveFromList(rb->m_parked->triggers, *a);
        a->parts.clear();
        a->body.Reset();
        return;
    }
    if (part < 0 || part >= static_cast<int>(a->parts.size())) return;
    a->parts.erase(a->parts.begin() + part);
    for (size_t i = part; i < a->parts.size(); ++i) a->parts[i].collider->m_part = static_cast<int>(i);
    // The kept shape still includes the removed part, so ReviveBody must not use it unchanged.
    a->dirty = true;
}

// The index stored in the actor lets RemoveFromList find it without a search. There is one index
// per actor, so an actor can be in only one such list at a time.
void PhysicsWorld::AddToList(std::vector<std::shared_ptr<PhysicsActor>>& list, std::shared_ptr<PhysicsActor> actor) {
    actor->index = static_cast<int>(list.size());
    list.push_back(std::move(actor));
}

// Fills the gap with the last entry, so order is not kept: removing B from A, B, C, D leaves A, D,
// C, with D's index now 1. An actor that is not in this list is ignored.
void PhysicsWorld::RemoveFromList(std::vector<std::shared_ptr<PhysicsActor>>& list, PhysicsActor& actor) {
    int i = actor.index;
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i].get() != &actor) return;
    if (i != static_cast<int>(list.size()) - 1) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
    // Written after the list has let go of its pointer, so the caller must hold another reference.
    actor.index = -1;
}

// m_bodySlots runs parallel to m_bodies: entry i of both stands for the same body, so the two must
// grow and shrink together.
void PhysicsWorld::AddBodySlot(std::shared_ptr<PhysicsActor> actor) {
    RigidBody& body = *actor->Body();
    m_bodySlots.push_back({actor.get(), static_cast<btRigidBody*>(actor->object.get()), &body,
                           &body.GetTransform(), body.Owner()});
    AddToList(m_bodies, std::move(actor));
}

void PhysicsWorld::RemoveBodySlot(PhysicsActor& actor) {
    const int i = actor.index;
    // The same test as in RemoveFromList, made before either list is touched, so that both change
    // or neither does.
    if (i < 0 || i >= static_cast<int>(m_bodies.size()) || m_bodies[i].get() != &actor) return;
    m_bodySlots[i] = m_bodySlots.back();  // as RemoveFromList moves the last body into the gap
    m_bodySlots.pop_back();
    RemoveFromList(m_bodies, actor);
}

// The inWorld flag makes a repeated call do nothing. A body goes through addRigidBody, as plain
// collision objects are not simulated. That call picks the collision group by whether the body is
// dynamic, so ConfigureBody has to run first.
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

// Builds the body's shape from its parts. No part gives an empty shape, one part gives its bare
// shape with any offset kept in shift, and several give a compound whose children sit at their
// local poses. The object leaves the world first and is added again at the end, so no pair holds
// on to the old shape.
void PhysicsWorld::RebuildBody(PhysicsActor& a) {
    a.dirty = false;
    RemoveObject(a);
    auto* n = static_cast<btRigidBody*>(a.object.get());
    // Read before shift is reset; NativePose turns it back further down with the new shift, so the
    // body stays put when the offset of its shape changes.
    const btTransform objectPose = a.ObjectPose();
    btTransform bodyPose = PoseOf(a.Body()->GetTransform());
    for (auto& p : a.parts) {
        // MakePart returns a fresh part, so this value has to be carried over by hand.
        const bool listens = p.listens;
        p = MakePart(*p.collider, bodyPose, p.onBodyObject);
        p.listens = listens;
    }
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
        // The first argument turns on the compound's bounding volume tree, used here from nine
        // parts up.
        auto compound = std::make_unique<btCompoundShape>(a.parts.size() > 8, static_cast<int>(a.parts.size()));
        for (size_t i = 0; i < a.parts.size(); ++i) {
            auto child = BuildShape(a.parts[i].collider->ScaledShape(a.parts[i].scale));
            compound->addChildShape(a.parts[i].local, child.get());
            // A btCompoundShape doesn't own its children, so they are kept alive in childShapes.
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
    // The old shape is destroyed here, which is why the body was given the new one first.
    a.shape = std::move(shape);
    a.childShapes = std::move(children);
    a.childPart = std::move(childPart);
    ConfigureBody(a);
    AddObject(a);
}

// Renews a static or trigger actor, which has exactly one part. If the shape class is unchanged
// the shape is rebuilt in place without leaving the world; otherwise the object is taken out and
// gets a new shape.
void PhysicsWorld::RebuildSingle(PhysicsActor& a) {
    PhysicsPart& p = a.parts[0];
    Collider& c = *p.collider;
    const bool listens = p.listens;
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
    p.listens = listens;
    const ColliderShape wanted = c.ScaledShape(p.scale);
    if (a.shape && SameShapeClass(*a.shape, wanted)) {
        // Resized where it stands: its pairs let go of their algorithms (made again at the next step,
        // as for a new object), the shape is built again in place and the broadphase takes its bounds.
        btBroadphaseProxy* proxy = a.inWorld ? a.object->getBroadphaseHandle() : nullptr;
        if (proxy) m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher.get());
        RenewShape(*a.shape, wanted);
        a.object->setCollisionShape(a.shape.get());
        // Refreshes the bounds at once, so a query before the next step already finds the new
        // size.
        if (proxy) m_dynamics->updateSingleAabb(a.object.get());
        else AddObject(a);
        return;
    }
    // Out of the world before the old shape is destroyed by the next assignment.
    RemoveObject(a);
    a.shape = BuildShape(wanted);
    a.object->setCollisionShape(a.shape.get());
    AddObject(a);
}

// Copies the component's settings to the Bullet body. The shape must be in place, because the
// inertia is computed from it.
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
        // The negated comparison also catches NaN. The replacement is written back to the
        // component, so the same bad value is not reported again at the next call.
        if (!(mass > 0.0f) || !std::isfinite(mass)) {
            Log::Errorf("RigidBody '{}': mass {} is not positive, using 1", rb.Owner()->Name(), mass);
            mass = rb.m_mass = 1.0f;
        }
        btVector3 inertia(0, 0, 0);
        // An empty shape has no inertia of its own to compute. A mass of 2 gives 0.2 on each axis,
        // as for a solid sphere of radius 0.5.
        if (a.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);
        else a.shape->calculateLocalInertia(mass, inertia);
        n->setMassProps(mass, inertia);
        // Left over from a kinematic phase, this state would keep the body from ever sleeping, and
        // activate() doesn't replace it.
        if (n->getActivationState() == DISABLE_DEACTIVATION) n->forceActivationState(ACTIVE_TAG);
        n->activate(true);
    }
    // Without this flag addRigidBody would overwrite the gravity set below with the world's own.
    n->setFlags(n->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    n->setGravity(rb.m_useGravity && !rb.m_isKinematic ? ToBullet(m_gravity) : btVector3(0, 0, 0));
    int c = rb.m_constraints;
    // A factor of 0 stops the solver from changing velocity along that world axis, so
    // FreezePositionY alone gives (1, 0, 1).
    n->setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1, (c & FreezePositionZ) ? 0 : 1));
    n->setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1, (c & FreezeRotationZ) ? 0 : 1));
    // setMassProps sets only the local inertia; this derives the world one from the body's
    // rotation.
    n->updateInertiaTensor();
}

// A body without an actor needs nothing here, as its settings are read when it enters the
// simulation.
void PhysicsWorld::ApplySettings(RigidBody& body) {
    if (!body.m_actor) return;
    PhysicsActor& a = *body.m_actor;
    if (a.dirty) {
        // Ends with ConfigureBody and AddObject, so the settings are applied there.
        RebuildBody(a);
        return;
    }
    bool was = a.inWorld;
    // Taken out and added again because Bullet sorts a body into its group when it is added, and a
    // switch between kinematic and dynamic changes that group.
    RemoveObject(a);
    ConfigureBody(a);
    if (was) AddObject(a);
}

}  // namespace Engine
