#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/World.h"

namespace Engine {

class SceneObject;
class Transform;

// One collider as the simulation holds it.
struct PhysicsPart {
    Handle<Collider> collider;
    uint64_t version = 0;         // the collider transform's version when last checked
    Vector4 fields{0.0f};         // the collider's own fields as built
    Vector3 center{0.0f};
    Vector3 scale{1.0f};
    btTransform local = btTransform::getIdentity();  // shape pose in the actor's frame
    bool onBodyObject = false;    // same object as the body (its version is the body's)
    bool trigger = false;
    bool listens = false;         // its object or its body's object takes contact callbacks
};

// A Bullet collision object and the colliders it stands for: a body (its solid colliders, as one
// shape or a compound), a static collider, or a trigger collider that follows a body.
struct PhysicsActor {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    Handle<RigidBody> body;                  // Body: itself; Trigger: the body it follows
    std::vector<PhysicsPart> parts;          // Static / Trigger: exactly one
    std::vector<std::shared_ptr<PhysicsActor>> triggers;  // Body: its trigger colliders
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;  // of a compound; index = child
    std::vector<int> childPart;              // compound child -> part
    bool compound = false;
    // Body with one offset solid collider: Bullet's pose is the object's pose times `shift`
    // (the bare shape, its centre of mass at the collider's centre).
    bool shifted = false;
    btTransform shift = btTransform::getIdentity();
    btTransform unshift = btTransform::getIdentity();
    uint64_t version = 0;                    // Body / Static: the object transform's version
    int layer = 0;
    int index = -1;                          // in the world's list
    bool inWorld = false;
    bool moved = false;                      // a kinematic move was applied this step
    bool dirty = false;                      // Body: shape to build before the next step
    bool listens = true;                     // some object getting its callbacks takes them
    bool kinematic = false;                  // Body: the settings as configured, read after the step
    int constraints = 0;
    Transform* transform = nullptr;          // Body: its object's
    bool childParts = true;                  // Body: a collider or trigger on another object than the body's
    Vector3 preVelocity{0.0f};
    btVector3 preOrigin{0, 0, 0};

    // The part a Bullet shape index (compound child) stands for; -1 when none.
    int PartFor(int shapeIndex) const;
    Collider* ColliderFor(int shapeIndex) const;
    RigidBody* Body() const { return body.Get(); }
    // Body: the object's pose from Bullet's, and back.
    btTransform ObjectPose() const {
        return shifted ? object->getWorldTransform() * unshift : object->getWorldTransform();
    }
    btTransform NativePose(const btTransform& objectPose) const { return shifted ? objectPose * shift : objectPose; }
};

// A body's objects, cached in one array (same order as the world's body list) for the per-step
// loops: they read these without first reading the actor or the component.
struct BodySlot {
    PhysicsActor* actor = nullptr;
    btRigidBody* native = nullptr;
    RigidBody* body = nullptr;
    Transform* transform = nullptr;
    SceneObject* owner = nullptr;
};

// The Bullet world of one Engine::World: keeps it in step with the scene's transforms and sends
// contact and trigger callbacks after every step. It keeps its own count of the components on
// each object that take those callbacks, told by the world as components come and go.
class PhysicsWorld : public IComponentObserver {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, made (and its step hook installed) on first use.
    static std::shared_ptr<PhysicsWorld> For(World& world);
    static std::shared_ptr<PhysicsWorld> Current();

    void AddPending(RigidBody& body);
    void AddPending(Collider& collider);
    void RemoveBody(RigidBody& body);
    void RemoveCollider(Collider& collider);
    // Builds what was added since the last call.
    void Flush();
    void ApplySettings(RigidBody& body);

    void Step(float dt);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
                 bool hitTriggers);
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::vector<RaycastHit>& out,
                   int layerMask, bool hitTriggers);
    int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, int layerMask,
                      bool hitTriggers);

    Vector3 Gravity() const { return m_gravity; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const;

    void OnComponentRegistered(Component& component) override;
    void OnComponentUnregistered(Component& component) override;
    // Whether a live component on `object` overrides a contact or trigger callback.
    bool Listens(const SceneObject* object) const { return m_listeners.count(object) != 0; }

    btDiscreteDynamicsWorld& Dynamics() { return *m_dynamics; }
    float FixedDeltaTime() const { return m_lastStep; }

    // Frees the actor a body or collider keeps while off (its parts and triggers let go of it).
    static void DropParked(RigidBody& body);
    static void DropParked(Collider& collider);

private:
    // Raw pointers: every collider or body leaving the simulation extracts its records first.
    struct ContactRecord {
        int64_t keyA = 0, keyB = 0;  // instance ids, keyA < keyB
        Collider* a = nullptr;
        Collider* b = nullptr;
        RigidBody* bodyA = nullptr;
        RigidBody* bodyB = nullptr;
        bool trigger = false;
        Vector3 relativeVelocity{0.0f};  // a's body minus b's
        int count = 0;
        ContactPoint points[Collision::kMaxContacts];  // normals from b towards a
    };
    // A record about to be sent; the handles keep its objects reachable through the callbacks.
    struct ContactEvent {
        bool begin = false;
        ContactRecord record;
        Handle<Collider> a, b;
        Handle<RigidBody> bodyA, bodyB;
    };

    void CreateBody(RigidBody& body);
    // Puts a body kept while off back, at its object's pose, with the colliders still under it.
    void ReviveBody(RigidBody& body);
    void ReviveTriggers(PhysicsActor& actor);
    // A body's trigger going off alone is kept too, and put back if it is still under that body.
    void ParkTrigger(Collider& collider);
    bool ReviveTrigger(Collider& collider);
    // A trigger entering at its collider's pose under `body`, its shape built again if changed.
    void PlaceTrigger(PhysicsActor& body, PhysicsActor& trigger);
    // Takes a body out, keeping its Bullet objects for the colliders that go off with it.
    void ParkBody(RigidBody& body);
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void RebuildBody(PhysicsActor& actor);
    void RebuildSingle(PhysicsActor& actor);
    static void AddToList(std::vector<std::shared_ptr<PhysicsActor>>& list, std::shared_ptr<PhysicsActor> actor);
    static void RemoveFromList(std::vector<std::shared_ptr<PhysicsActor>>& list, PhysicsActor& actor);
    void RemoveObject(PhysicsActor& actor);
    void AddObject(PhysicsActor& actor);
    PhysicsPart MakePart(Collider& collider, const btTransform& actorPose, bool includeCenter) const;
    bool PartChanged(const PhysicsPart& part) const;
    RigidBody* FindBody(const Collider& collider) const;
    void ConfigureBody(PhysicsActor& actor);
    static ContactEvent MakeEvent(const ContactRecord& record, bool begin);
    bool TakesContacts(const Component& component);
    // Which actors and parts have an object taking their callbacks, after a change of either.
    void RefreshListeners();
    void ExtractContactsOf(const Collider& collider, std::vector<ContactEvent>& out);
    // A list for the ends of contacts a change takes out; SendAll sends them and keeps the list for the next.
    std::vector<ContactEvent> TakeEnded() { return std::move(m_endedSpare); }
    void SendAll(std::vector<ContactEvent>& ended);

    void PreStep(float dt);
    void SyncBody(const BodySlot& slot, float dt);
    // Answer whether the body's shape must be built again; note parts on other objects in `childParts`.
    bool SyncBodyParts(const BodySlot& slot, bool written, bool& childParts);
    void SyncBodyTriggers(const BodySlot& slot, bool written, bool& childParts);
    void ApplyBodyMotion(const BodySlot& slot, float dt);
    void WritePose(const BodySlot& slot);
    void AddBodySlot(std::shared_ptr<PhysicsActor> actor);
    void RemoveBodySlot(PhysicsActor& actor);
    void SyncStatic(PhysicsActor& actor);
    void ApplyTriggerFlips();
    void PostStep();
    void CollectContacts();
    void CollectManifold(const btPersistentManifold& manifold);
    void MergePairRecords();
    void DiffContacts();
    void DispatchEvents();
    void Send(const ContactEvent& event);
    void SendSide(Collider* self, RigidBody* selfBody, const Collision& collision, Collider& other, bool trigger,
                  bool begin);
    void RefreshAllProxies();

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;
    std::unique_ptr<btOverlapFilterCallback> m_filter;
    std::unique_ptr<btSphereShape> m_querySphere;
    std::unique_ptr<btCollisionObject> m_queryObject;

    std::vector<std::shared_ptr<PhysicsActor>> m_bodies;
    std::vector<BodySlot> m_bodySlots;  // m_bodies' objects, index for index
    std::vector<std::shared_ptr<PhysicsActor>> m_statics;
    std::vector<Handle<RigidBody>> m_pendingBodies;
    std::vector<Handle<Collider>> m_pendingColliders;
    std::vector<Collider*> m_below;  // Flush's scratch: the colliders under a body entering

    std::vector<ContactRecord> m_previous;  // sorted by key
    std::vector<ContactRecord> m_current;
    std::vector<ContactEvent> m_events;
    std::vector<ContactEvent> m_endedSpare;
    std::vector<Handle<Collider>> m_flips;  // colliders whose trigger flag changed

    std::unordered_map<const SceneObject*, int> m_listeners;  // objects with components taking contacts
    std::unordered_map<std::type_index, bool> m_contactTypes;  // component type -> takes contacts
    bool m_listenersChanged = true;  // listeners or the actors' make-up changed since RefreshListeners

    std::array<uint32_t, 32> m_layerMatrix;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    float m_lastStep = 0.02f;
};

btTransform ToBullet(const Vector3& position, const Quaternion& rotation);
inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

}  // namespace Engine
