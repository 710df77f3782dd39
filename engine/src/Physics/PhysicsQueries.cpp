// Ray and overlap queries.
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/SceneObject.h"

#include "PhysicsInternal.h"

namespace Engine {
using namespace PhysicsInternal;
namespace {

// Limits the ray's length, so that an infinite maxDistance still gives a finite offset from the
// origin.
constexpr float kMaxRayDistance = 1.0e6f;

// Which collider a query result stands for, if the query takes it.
struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    // Returns the collider behind a hit, or null to ignore it. The layer is read from the
    // collider's own object and not from the actor, so parts of one body can sit on different
    // layers and be filtered apart.
    Collider* Accept(const btCollisionObject* object, int shapeIndex) const {
        PhysicsActor* actor = ActorOf(object);
        if (!actor) return nullptr;
        Collider* c = actor->ColliderFor(shapeIndex);
        if (!c || !c->IsAlive()) return nullptr;
        if (!hitTriggers && IsTriggerActor(*actor)) return nullptr;
        // With mask 5 (layers 0 and 2), a collider on layer 2 has bit 4 and passes; one on layer 1
        // has bit 2 and is refused.
        if ((static_cast<uint32_t>(layerMask) & LayerBit(c->Owner()->Layer())) == 0) return nullptr;
        return c;
    }
};

// Runs after Accept has taken the same object, which is what guarantees that the actor exists.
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
    // A hit at fraction 0.25 of a ray 8 units long is 2 units away.
    hit.distance = (to - from).length() * r.m_hitFraction;
    return hit;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    btVector3 from, to;
    RaycastHit hit;
    // Bypasses Bullet's own group and mask test, as Accept does the filtering.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet passes the child's index as m_triangleIndex; a plain shape brings
        // no shape info, which becomes -1.
        Collider* c = filter.Accept(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // A refused collider leaves the fraction as it was, so the ray goes on to what lies behind
        // it.
        if (!c || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() tests this pointer.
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
        // The fraction is left unchanged, so the ray is not shortened and farther hits are
        // reported too.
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
        // Bullet may hand over the query object as either side, so the other side and its child
        // index are picked out here.
        bool first = w0->getCollisionObject() == self;
        Collider* c = filter.Accept(first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? index1 : index0);
        if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool hitTriggers) {
    float length = glm::length(direction);
    // Written as a negated comparison so that NaN is refused as well.
    if (!(length > 0.0f) || !std::isfinite(length)) throw std::invalid_argument("direction must be a non-zero vector");
    if (!(maxDistance > 0.0f)) return false;
    // Brings waiting bodies and colliders into the world first, so the ray can meet objects
    // enabled just before the call.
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
    // Bullet reports hits in the order it meets the objects, not by distance.
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return static_cast<int>(out.size());
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                                bool hitTriggers) {
    out.clear();
    if (!(radius >= 0.0f) || !std::isfinite(radius)) throw std::invalid_argument("radius must be zero or more");
    Flush();
    // A radius of zero is tested as a sphere of kMinExtent. The sphere and the query object are
    // members reused by each call, so two overlap queries must not run at the same time.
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
