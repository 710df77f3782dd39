// The physics world: Bullet's objects, layers, gravity and the step.
#include "PhysicsWorld.h"

#include <stdexcept>


#include "PhysicsInternal.h"

namespace Engine {
using namespace PhysicsInternal;
namespace {

// Layers outside 0..31 count as layer 0, which keeps the matrix lookup and the bit shift in range.
int LayerIndex(int layer) { return (layer >= 0 && layer < 32) ? layer : 0; }

// Bullet asks this when a pair is about to form, not on every step, so a change of layer or matrix
// has to be followed by a proxy refresh.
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
        // A trigger actor carries the body it follows, so this also keeps a body from meeting its
        // own triggers.
        if (b0 == b1) return false;    // parts of one body
        return m_world.LayersCollide(a0->layer, a1->layer);
    }

private:
    const PhysicsWorld& m_world;
};

}  // namespace

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// ---------------------------------------------------------------- actor

int PhysicsActor::PartFor(int shapeIndex) const {
    // Only a compound's child index selects a part. For a single shape the index is ignored and
    // part 0 is meant.
    if (compound) return (shapeIndex >= 0 && shapeIndex < static_cast<int>(childPart.size())) ? childPart[shapeIndex] : -1;
    return parts.empty() ? -1 : 0;
}

Collider* PhysicsActor::ColliderFor(int shapeIndex) const {
    int p = PartFor(shapeIndex);
    return p < 0 ? nullptr : parts[p].collider.Get();
}

// ---------------------------------------------------------------- world

PhysicsWorld::PhysicsWorld() {
    // All bits set: every layer collides with every other until told otherwise.
    m_layerMatrix.fill(~0u);
    m_configuration = std::make_unique<btDefaultCollisionConfiguration>();
    m_dispatcher = std::make_unique<btCollisionDispatcher>(m_configuration.get());
    m_broadphase = std::make_unique<btDbvtBroadphase>();
    m_solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps raw pointers to the four objects above. They are declared before it in the
    // class, so they are destroyed after it.
    m_dynamics = std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                           m_configuration.get());
    m_dynamics->setGravity(ToBullet(m_gravity));
    m_filter = std::make_unique<LayerFilter>(*this);
    m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(m_filter.get());
    m_querySphere = std::make_unique<btSphereShape>(1.0f);
    m_queryObject = std::make_unique<btCollisionObject>();
    m_queryObject->setCollisionShape(m_querySphere.get());
}

// Takes the objects out of the Bullet world while both still exist, a body's triggers before the
// body. Actors are shared, so their handles and parts are cleared as well, in case one outlives
// this world.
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
    m_bodySlots.clear();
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
    // The hook holds only a weak pointer, so it doesn't keep the physics alive and does nothing
    // once it is gone.
    world.SetFixedStepHook([weak = std::weak_ptr<PhysicsWorld>(physics)](float dt) {
        if (auto p = weak.lock()) p->Step(dt);
    });
    world.AddComponentObserver(physics);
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
        // Both rows change because LayersCollide reads only the first layer's row. Ignoring 3 and
        // 5 clears bit 5 in row 3 and bit 3 in row 5.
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
    // Bullet's own setGravity skips sleeping bodies and knows nothing of m_useGravity, so each
    // body is set again after it and woken to feel the change.
    for (auto& a : m_bodies) {
        auto* n = static_cast<btRigidBody*>(a->object.get());
        RigidBody& rb = *a->Body();
        n->setGravity(rb.m_useGravity && !rb.m_isKinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
        n->activate();
    }
}

// The order matters: poses are written back before contacts are collected, and callbacks run last,
// so they see the transforms as this step left them.
void PhysicsWorld::Step(float dt) {
    m_lastStep = dt;
    PreStep(dt);
    // Zero substeps makes Bullet advance once by exactly dt, without saving up time or
    // interpolating.
    m_dynamics->stepSimulation(dt, 0, dt);
    PostStep();
    CollectContacts();
    DispatchEvents();
}

}  // namespace Engine
