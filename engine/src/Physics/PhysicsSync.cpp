// Transforms and settings to Bullet before a step, poses back to the transforms after it.
#include "PhysicsWorld.h"

#include "Engine/Prefetch.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

#include "PhysicsInternal.h"

namespace Engine {
using namespace PhysicsInternal;

namespace {

// Bodies ahead of the one being synchronised whose objects are fetched early.
constexpr size_t kPrefetchAhead = 4;

void Prefetch(const BodySlot& s) {
    PrefetchLines(s.actor);
    PrefetchLines(s.native);
    PrefetchLines(s.body);
    PrefetchLines(s.transform);
}

// Before a step the body's parts are read too, two pointers further: fetched in three steps a few
// bodies apart, each reading only what the step before brought in.
void PrefetchForSync(const std::vector<BodySlot>& slots, size_t i) {
    const size_t n = slots.size();
    // With kPrefetchAhead at 4 and i at 0, slot 12 gets its objects fetched, slot 8 its parts
    // array and slot 4 its colliders. Slot 12 comes up again as the middle stage at i = 4 and the
    // last at i = 8, so each pointer read here was asked for four bodies earlier. The stages near
    // the end of the array drop out one by one.
    if (i + 3 * kPrefetchAhead < n) {
        const BodySlot& s = slots[i + 3 * kPrefetchAhead];
        Prefetch(s);
        PrefetchLines(s.owner, 6);  // the transform and the layer
    }
    if (i + 2 * kPrefetchAhead < n) {
        const PhysicsActor& a = *slots[i + 2 * kPrefetchAhead].actor;
        if (!a.parts.empty()) PrefetchLines(a.parts.data(), 2);
    }
    if (i + kPrefetchAhead < n)
        for (const PhysicsPart& p : slots[i + kPrefetchAhead].actor->parts) PrefetchLines(p.collider.Get(), 4);
}

}  // namespace

// Brings Bullet up to date with the scene. Flush runs first so that newly added bodies and
// colliders take part in this step. The loops only note changed trigger flags in m_flips. The
// flips are applied after both loops, because taking colliders out and building them again can
// change the lists being walked.
void PhysicsWorld::PreStep(float dt) {
    Flush();
    m_flips.clear();
    for (size_t i = 0; i < m_bodySlots.size(); ++i) {
        PrefetchForSync(m_bodySlots, i);
        SyncBody(m_bodySlots[i], dt);
    }
    for (size_t i = 0; i < m_statics.size(); ++i) SyncStatic(*m_statics[i]);
    ApplyTriggerFlips();
    RefreshListeners();
}

void PhysicsWorld::SyncBody(const BodySlot& s, float dt) {
    PhysicsActor& a = *s.actor;
    btRigidBody* n = s.native;
    Transform& t = *s.transform;
    const uint64_t v = t.Version();
    // WritePose stores the version left by its own write, so a difference here means that
    // something else wrote the transform.
    const bool written = v != a.version;  // by code since the last step
    if (written) {
        a.version = v;
        btTransform pose = a.NativePose(PoseOf(t));
        n->setWorldTransform(pose);
        // Setting both poses makes this a jump. Bullet derives a kinematic body's velocity from
        // the gap between them, so leaving the interpolation pose behind would turn a teleport
        // into a very fast move.
        n->setInterpolationWorldTransform(pose);
        n->activate();
    }
    bool childParts = false;
    const bool rebuild = SyncBodyParts(s, written, childParts);
    SyncBodyTriggers(s, written, childParts);
    a.childParts = childParts;
    if (rebuild) RebuildBody(a);
    if (s.owner->Layer() != a.layer) {
        // LayerFilter reads the actor's copy of the layer, so it has to be stored before the
        // refresh makes Bullet form the pairs again.
        a.layer = s.owner->Layer();
        m_dynamics->refreshBroadphaseProxy(n);
    }
    ApplyBodyMotion(s, dt);
}

// Looks for changes that the body's built shape can't absorb. Scale and local pose are compared
// with the values held in the part, which are not updated here, so small shifts under NearlySame's
// tolerance add up until they cause a rebuild.
bool PhysicsWorld::SyncBodyParts(const BodySlot& s, bool written, bool& childParts) {
    PhysicsActor& a = *s.actor;
    Transform& t = *s.transform;
    bool rebuild = false;
    for (auto& p : a.parts) {
        Collider& c = *p.collider;
        if (c.isTrigger) {
            m_flips.push_back(p.collider);
            continue;
        }
        if (PartChanged(p)) rebuild = true;
        if (!p.onBodyObject) childParts = true;
        // A part on the body's own object has no version of its own to compare and is measured
        // again when the body's transform was written. A part on another object goes by its own
        // transform. If it merely moved along with the body, its local pose is unchanged and no
        // rebuild follows.
        if (p.onBodyObject ? written : c.GetTransform().Version() != p.version) {
            PhysicsPart now = MakePart(c, PoseOf(t), p.onBodyObject);
            if (now.scale != p.scale || !NearlySame(now.local, p.local)) rebuild = true;
            p.version = now.version;
        }
    }
    return rebuild;
}

// A trigger has its own Bullet object, so a new local pose is just stored and ApplyBodyMotion
// places it. Only changed fields or scale need a new shape. Runs after SyncBodyParts and adds to
// the childParts it found.
void PhysicsWorld::SyncBodyTriggers(const BodySlot& s, bool written, bool& childParts) {
    PhysicsActor& a = *s.actor;
    Transform& t = *s.transform;
    for (auto& tr : a.triggers) {
        PhysicsPart& p = tr->parts[0];
        Collider& c = *p.collider;
        if (!c.isTrigger) {
            m_flips.push_back(p.collider);
            continue;
        }
        bool reshape = PartChanged(p);
        childParts = childParts || !p.onBodyObject;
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
}

void PhysicsWorld::ApplyBodyMotion(const BodySlot& s, float dt) {
    PhysicsActor& a = *s.actor;
    RigidBody& rb = *s.body;
    btRigidBody* n = s.native;
    if (rb.m_hasMovePosition || rb.m_hasMoveRotation) {
        // Starting from the current pose lets a move of position alone keep the rotation, and the
        // reverse. Requests are in the object's frame and are converted to Bullet's at the end.
        btTransform target = a.ObjectPose();
        if (rb.m_hasMovePosition) target.setOrigin(ToBullet(rb.m_movePosition));
        if (rb.m_hasMoveRotation) target.setRotation(ToBullet(Vector3(0.0f), rb.m_moveRotation).getRotation());
        target = a.NativePose(target);
        n->setWorldTransform(target);  // a kinematic body gets the velocity of the move from Bullet
        // For a dynamic body the move is a jump that adds no velocity.
        if (!rb.m_isKinematic) n->setInterpolationWorldTransform(target);
        rb.m_hasMovePosition = rb.m_hasMoveRotation = false;
        a.moved = true;
        n->activate();
    }
    if (!rb.m_isKinematic) {
        btVector3 lv = n->getLinearVelocity();
        btVector3 av = n->getAngularVelocity();
        // Dividing keeps the direction however large the drag is: drag 2 at dt 0.02 divides by
        // 1.04, so 10 becomes about 9.6, and drag 100 divides by 3. Multiplying by 1 - drag * dt
        // would reverse the velocity once the product passed 1.
        if (rb.m_drag > 0) lv /= 1.0f + rb.m_drag * dt;
        if (rb.m_angularDrag > 0) av /= 1.0f + rb.m_angularDrag * dt;
        lv *= n->getLinearFactor();
        av *= n->getAngularFactor();
        n->setLinearVelocity(lv);
        n->setAngularVelocity(av);
        a.preVelocity = FromBullet(lv);
        // Taken after any requested move, so a frozen axis is held at the place the move put it.
        // WritePose restores these coordinates.
        if (rb.m_constraints & FreezePosition) a.preOrigin = a.ObjectPose().getOrigin();
    } else {
        a.preVelocity = FromBullet(n->getLinearVelocity());
    }
    // Placed last, so that triggers follow both transform writes and requested moves.
    if (!a.triggers.empty()) {
        const btTransform objectPose = a.ObjectPose();
        for (auto& tr : a.triggers) tr->object->setWorldTransform(objectPose * tr->parts[0].local);
    }
}

void PhysicsWorld::SyncStatic(PhysicsActor& s) {
    PhysicsPart& p = s.parts[0];
    Collider& c = *p.collider;
    if (c.isTrigger != p.trigger) {
        m_flips.push_back(p.collider);
        return;
    }
    bool reshape = PartChanged(p);
    Transform& t = c.GetTransform();
    uint64_t v = t.Version();
    // A static that only moved keeps its shape and gets a new pose, with the collider's centre
    // taken to world space. A changed scale needs the shape built again.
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

// Colliders whose trigger flag changed are taken out and built again as the other kind.
void PhysicsWorld::ApplyTriggerFlips() {
    if (m_flips.empty()) return;
    // Contact records hold raw pointers, so they are extracted before the collider is detached.
    // The end events go out last, when the colliders are already back in their new kind and
    // callbacks find a complete world.
    std::vector<ContactEvent> ended = TakeEnded();
    for (auto& c : m_flips) {
        ExtractContactsOf(*c, ended);
        DetachCollider(*c);
        AddPending(*c);
    }
    m_flips.clear();
    Flush();
    SendAll(ended);
}

void PhysicsWorld::PostStep() {
    for (size_t i = 0; i < m_bodySlots.size(); ++i) {
        if (i + kPrefetchAhead < m_bodySlots.size()) Prefetch(m_bodySlots[i + kPrefetchAhead]);
        WritePose(m_bodySlots[i]);
    }
}

// A moved body's pose back to its transform, in one write.
void PhysicsWorld::WritePose(const BodySlot& s) {
    PhysicsActor& a = *s.actor;
    btRigidBody* n = s.native;
    if (a.kinematic) {
        if (!a.moved) return;
        a.moved = false;
    } else {
        // A sleeping body's transform is left alone, unless a move was applied in this step.
        if (!n->isActive() && !a.moved) return;
        a.moved = false;
        // The solver can push a body along a frozen axis, so those coordinates go back to their
        // values from before the step. With X and Z frozen only the new y is kept. Bullet's pose
        // is corrected too, which stops the error from building up.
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
    Transform& t = *s.transform;
    t.SetPositionAndRotation(FromBullet(w.getOrigin()), FromBullet(w.getRotation()));
    // Read after the write, or the next SyncBody would take this pose for a change made by code.
    a.version = t.Version();
    if (!a.childParts) return;  // parts on the body's object go by its version
    // Transforms below the body moved with it, so their new versions are recorded to spare the
    // next step measuring them again.
    for (auto& p : a.parts)
        if (!p.onBodyObject) p.version = p.collider->GetTransform().Version();
    for (auto& tr : a.triggers) {
        PhysicsPart& p = tr->parts[0];
        if (!p.onBodyObject) p.version = p.collider->GetTransform().Version();
    }
}

}  // namespace Engine
