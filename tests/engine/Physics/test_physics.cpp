/*
 * Builds small physics scenes in a World, advances them in fixed steps and compares positions,
 * velocities, queries and callbacks with values worked out by hand. Frame time and fixed step are
 * equal, so one RunFrame is one physics step and Steps(n) simulates n * 0.02 s. PhysicsTest
 * supplies the builders for boxes, ground, free bodies and sensors, while ContactLog records
 * callbacks as text so that their order and number can be compared. Two parameterized fixtures
 * build on it: one switches bodies off and on again, the other rescales triggers while they are
 * on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// Logs the physics callbacks its object receives.
class ContactLog : public Component {
public:
    // Entries read "kind+ name" or "kind- name" in order of arrival, where the name is that of the
    // other collider's object, not of its body.
    std::vector<std::string> calls;
    // Written by contact begins alone, so after a contact has ended it still describes the begin.
    Collision last;

    // Counts the entries that start with `prefix`. A trailing space, as in "contact- ", counts the
    // ends against all objects, while "contact- a" would also match a name such as "ab".
    int Count(const std::string& prefix) const {
        int n = 0;
        // rfind with start position 0 can match only at the beginning of the string, which makes
        // it a starts-with check.
        for (auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

protected:
    void OnContactBegin(const Collision& c) override {
        calls.push_back("contact+ " + c.collider->Owner()->Name());
        last = c;
    }
    void OnContactEnd(const Collision& c) override { calls.push_back("contact- " + c.collider->Owner()->Name()); }
    void OnTriggerBegin(Collider& other) override { calls.push_back("trigger+ " + other.Owner()->Name()); }
    void OnTriggerEnd(Collider& other) override { calls.push_back("trigger- " + other.Owner()->Name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The step in seconds; 50 steps make one simulated second.
    static constexpr float kStep = 0.02f;

    PhysicsTest() {
        // Both times must stay equal. With a longer or shorter frame, a frame would no longer hold
        // exactly one physics step and the step counts in the tests would be off.
        world.SetFixedFrameTime(kStep);
        world.SetFixedDeltaTime(kStep);
    }

    SceneObject* Box(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f)) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // Centred half a unit down with a height of 1, so the top face lies at y = 0 and a sphere of
    // radius 0.5 rests with its centre at y = 0.5.
    SceneObject* Ground() { return Box("ground", {0, -0.5f, 0}, {20, 1, 20}); }
    // Gravity is off unless asked for, and angular drag is cleared so that a spin keeps its speed.
    // The sphere keeps its default radius, which the expected values take as 0.5.
    RigidBody* FreeBody(const std::string& name, const Vector3& position, bool gravity = false) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<SphereCollider>();
        RigidBody* rb = o->AddComponent<RigidBody>();
        rb->SetUseGravity(gravity);
        rb->SetAngularDrag(0.0f);
        return rb;
    }
    // A trigger sphere on a child object of `rb`, with a log of its callbacks.
    struct Sensor {
        SceneObject* object;
        SphereCollider* sphere;
        ContactLog* log;
    };
    Sensor SensorOn(RigidBody* rb) {
        SceneObject* o = SceneObject::Create("sensor");
        // Parented without keeping the world pose, so the sensor sits at the body's origin and
        // moves with it.
        o->GetTransform().SetParent(&rb->GetTransform(), false);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        // The order matches the members of Sensor; the tests unpack it by position.
        return {o, sphere, o->AddComponent<ContactLog>()};
    }
    void Steps(int n) { world.RunFrames(n); }

    // Declared in the fixture, so each test starts with an empty world and objects left over at
    // its end need no cleanup.
    World world;
};

}  // namespace

TEST_F(PhysicsTest, GravityFallFollowsTheFixedStepIntegration) {
    RigidBody* rb = FreeBody("ball", {0, 100, 0}, true);
    const int n = 50;
    Steps(n);
    // v_k = v_{k-1} + g dt, y_k = y_{k-1} + v_k dt
    const float g = Physics::Gravity().y;
    EXPECT_NEAR(rb->Velocity().y, g * kStep * n, 1e-3f);
    // Velocity is updated before position, so the first step already moves by g dt². The sum 1 + 2
    // + ... + n gives n(n + 1) / 2: for 50 steps that is 0.0004 * 1275 = 0.51 g, where the exact
    // fall over one second would be 0.5 g.
    EXPECT_NEAR(rb->GetTransform().Position().y, 100.0f + g * kStep * kStep * n * (n + 1) / 2.0f, 1e-3f);
    EXPECT_NEAR(rb->GetTransform().Position().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, DampingDividesVelocityByOnePlusDragTimesStep) {
    struct Row { float drag; int steps; };
    // The last row has drag * step = 0.4, large enough to tell division by 1 + 0.4 from
    // multiplication by 1 - 0.4.
    for (Row row : {Row{0.0f, 10}, Row{0.5f, 1}, Row{0.5f, 25}, Row{3.0f, 10}, Row{20.0f, 5}}) {
        RigidBody* rb = FreeBody("ball", {0, 0, 0});
        rb->SetDrag(row.drag);
        rb->SetAngularDrag(row.drag);
        rb->SetVelocity({10, 0, 0});
        rb->SetAngularVelocity({0, 2, 0});
        Steps(row.steps);
        // Drag 0.5 over 25 steps gives 1.01^-25, about 0.78, so the speed falls from 10 to about
        // 7.8. Linear and angular velocity follow the same rule.
        const float factor = std::pow(1.0f + row.drag * kStep, -static_cast<float>(row.steps));
        EXPECT_NEAR(rb->Velocity().x, 10.0f * factor, 1e-3f) << row.drag << " x" << row.steps;
        EXPECT_NEAR(rb->AngularVelocity().y, 2.0f * factor, 1e-3f) << row.drag << " x" << row.steps;
        Destroy(rb->Owner());
        // The next row starts at the same place, so a frame runs to let the destroyed body leave
        // before its successor is created.
        world.RunFrame();
    }
}

TEST_F(PhysicsTest, ConstraintsFreezeWorldAxes) {
    // expectMove holds flags rather than distances: 1 where the body may move along that axis, 0
    // where it is frozen.
    struct Row { int constraints; Vector3 expectMove; };
    for (Row row : {Row{None, {1, 1, 1}}, Row{FreezePositionY, {1, 0, 1}}, Row{FreezePositionX | FreezePositionZ, {0, 1, 0}},
                    Row{FreezePosition, {0, 0, 0}}}) {
        RigidBody* rb = FreeBody("ball", {0, 0, 0}, true);
        rb->SetConstraints(row.constraints);
        // Velocity drives x and z while gravity drives y, so each axis has a cause to move unless
        // it is frozen. In 10 steps x covers 3 * 0.2 = 0.6, far above the 1e-4 threshold.
        rb->SetVelocity({3, 0, -3});
        Steps(10);
        Vector3 p = rb->GetTransform().Position();
        EXPECT_EQ(std::abs(p.x) > 1e-4f, row.expectMove.x > 0) << row.constraints;
        EXPECT_EQ(std::abs(p.y) > 1e-4f, row.expectMove.y > 0) << row.constraints;
        EXPECT_EQ(std::abs(p.z) > 1e-4f, row.expectMove.z > 0) << row.constraints;
        Destroy(rb->Owner());
        world.RunFrame();
    }
    RigidBody* spinner = FreeBody("spinner", {0, 0, 0});
    spinner->SetConstraints(FreezeRotationX | FreezeRotationZ);
    // The same push on all three axes; only y is free to keep it.
    spinner->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Steps(3);
    EXPECT_NEAR(spinner->AngularVelocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(spinner->AngularVelocity().y, 5.0f, 1e-4f);
    EXPECT_NEAR(spinner->AngularVelocity().z, 0.0f, 1e-6f);
    // The value 1 is not an accepted constraint mask and is refused with an exception.
    EXPECT_THROW(spinner->SetConstraints(1), std::invalid_argument);
}

TEST_F(PhysicsTest, ForceModes) {
    struct Row { ForceMode mode; float expectDv; };
    const float mass = 2.0f, f = 10.0f;
    // With mass 2 and f = 10, one step gives 10 / 2 * 0.02 = 0.1 for Force, 0.2 for Acceleration,
    // 5 for Impulse and 10 for VelocityChange. Only the first two scale with the step, and only
    // Force and Impulse with the mass.
    for (Row row : {Row{ForceMode::Force, f / mass * kStep}, Row{ForceMode::Acceleration, f * kStep},
                    Row{ForceMode::Impulse, f / mass}, Row{ForceMode::VelocityChange, f}}) {
        RigidBody* rb = FreeBody("ball", {0, 0, 0});
        rb->SetMass(mass);
        rb->AddForce({f, 0, 0}, row.mode);
        Steps(1);
        EXPECT_NEAR(rb->Velocity().x, row.expectDv, 1e-4f) << static_cast<int>(row.mode);
        Destroy(rb->Owner());
        world.RunFrame();
    }
}

TEST_F(PhysicsTest, RelativeForceIsInTheBodyFrame) {
    RigidBody* rb = FreeBody("ball", {0, 0, 0});
    rb->GetTransform().SetEuler({0, 90, 0});
    // The step carries the rotation written to the transform over to the body before the force is
    // applied.
    Steps(1);
    rb->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    // A yaw of 90 degrees turns local +z into world +x. The velocity is read without another step,
    // since a VelocityChange acts at once.
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().z, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, MassChangeKeepsVelocityAndChangesTheImpulseResponse) {
    RigidBody* rb = FreeBody("ball", {0, 0, 0});
    rb->SetVelocity({1, 0, 0});
    Steps(1);
    // The spin from a unit impulse at the starting mass serves as reference, so the test need not
    // know the sphere's inertia.
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    const float spinAtOne = rb->AngularVelocity().y;
    rb->SetAngularVelocity({0, 0, 0});
    rb->SetMass(4.0f);
    EXPECT_FLOAT_EQ(rb->Mass(), 4.0f);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-6f);
    rb->AddForce({8, 0, 0}, ForceMode::Impulse);
    // The old velocity of 1 stays and the impulse adds 8 / 4 = 2.
    EXPECT_NEAR(rb->Velocity().x, 3.0f, 1e-5f);
    rb->AddTorque({0, 1, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->AngularVelocity().y, spinAtOne / 4.0f, 1e-5f);  // the inertia followed the mass
    Steps(2);
    // Two more steps show that the velocity was not reset when the mass change reached the
    // simulation.
    EXPECT_NEAR(rb->Velocity().x, 3.0f, 1e-5f);
    EXPECT_THROW(rb->SetMass(0.0f), std::invalid_argument);
}

TEST_F(PhysicsTest, KinematicMoveReachesThePoseAtTheNextStepAndPushes) {
    Ground();
    SceneObject* pusher = Box("pusher", {-3, 0.5f, 0});
    RigidBody* kin = pusher->AddComponent<RigidBody>();
    kin->SetKinematic(true);
    RigidBody* ball = FreeBody("ball", {0, 0.5f, 0}, true);
    Steps(5);
    EXPECT_NEAR(kin->GetTransform().Position().y, 0.5f, 1e-6f);  // no gravity, no fall
    float x = -3.0f;
    for (int i = 0; i < 60; ++i) {
        x += 0.1f;
        kin->MovePosition({x, 0.5f, 0});
        // MovePosition only sets a target; the transform stays at -3 until the next step has run.
        if (i == 0) {
            EXPECT_NEAR(kin->GetTransform().Position().x, -3.0f, 1e-6f);
        }
        world.RunFrame();
        ASSERT_NEAR(kin->GetTransform().Position().x, x, 1e-5f);
    }
    // A kinematic body gets its velocity from the distance covered per step: 0.1 / 0.02 = 5.
    EXPECT_NEAR(kin->Velocity().x, 0.1f / kStep, 1e-2f);
    // The pusher ends at x = 3 with its front face at 3.5, so a ball that started at 0 has to have
    // been shoved along.
    EXPECT_GT(ball->GetTransform().Position().x, 1.0f);
    kin->MoveRotation(EulerToQuaternion({0, 45, 0}));
    world.RunFrame();
    EXPECT_NEAR(kin->GetTransform().Euler().y, 45.0f, 1e-3f);
}

TEST_F(PhysicsTest, ContactBeginAndEndReachBothObjectsAndTheBodyObject) {
    SceneObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    SceneObject* crate = SceneObject::Create("crate");
    crate->GetTransform().SetPosition({0, 2, 0});
    // The body is on the crate but the collider on its child. Callbacks go to the collider's
    // object and to the body's object, so both logs get the contact.
    RigidBody* rb = crate->AddComponent<RigidBody>();
    auto* crateLog = crate->AddComponent<ContactLog>();
    SceneObject* shell = SceneObject::Create("shell");
    shell->GetTransform().SetParent(&crate->GetTransform(), false);
    shell->AddComponent<BoxCollider>();
    auto* shellLog = shell->AddComponent<ContactLog>();
    // 1.2 s is enough for the fall of 1.5 units and for the crate to settle.
    Steps(60);
    // Ground sees the shell, the object that owns the collider; the body behind it is found in
    // `body`.
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"contact+ shell"}));
    EXPECT_EQ(shellLog->calls, (std::vector<std::string>{"contact+ ground"}));
    EXPECT_EQ(crateLog->calls, (std::vector<std::string>{"contact+ ground"}));
    EXPECT_EQ(groundLog->last.body, rb);
    // The ground has no body, so the crate's side reports null here. Callback code has to check
    // before using it.
    EXPECT_EQ(shellLog->last.body, nullptr);
    EXPECT_LT(shellLog->last.relativeVelocity.y, -1.0f);  // it was falling onto the ground
    ASSERT_GT(shellLog->last.contactCount, 0);
    EXPECT_GT(shellLog->last.contacts[0].normal.y, 0.9f);   // pushes the crate up
    // Each side gets the normal from its own point of view, so the two logs hold opposite
    // directions.
    EXPECT_LT(groundLog->last.contacts[0].normal.y, -0.9f);
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);  // resting on the ground

    // Without gravity and speed the crate stays where it is put, so the check of y = 5 below is
    // exact.
    rb->SetUseGravity(false);
    crate->GetTransform().SetPosition({0, 5, 0});
    rb->SetVelocity({0, 0, 0});
    Steps(2);
    EXPECT_EQ(groundLog->Count("contact- shell"), 1);
    EXPECT_EQ(shellLog->Count("contact- ground"), 1);
    EXPECT_EQ(crateLog->Count("contact- ground"), 1);
    EXPECT_NEAR(crate->GetTransform().Position().y, 5.0f, 1e-4f);  // the written transform went to the body
}

TEST_F(PhysicsTest, TriggersReportOnlyPairsWithABody) {
    SceneObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Box("wall", {1, 0, 0});  // static overlap: nothing
    Steps(3);
    EXPECT_TRUE(zoneLog->calls.empty());

    // At z = -1.5 the ball spans z from -2 to -1, clear of the wall, which spans -0.5 to 0.5, but
    // inside the zone, which reaches to -2.
    RigidBody* ball = FreeBody("ball", {-6, 0, -1.5f});  // passes beside the wall, through the zone
    auto* ballLog = ball->Owner()->AddComponent<ContactLog>();
    ball->SetVelocity({10, 0, 0});
    // 60 steps at speed 10 cover 12 units, from x = -6 to 6. The ball leaves the zone at x = 2.5,
    // so both begin and end fall within the run.
    Steps(60);
    EXPECT_EQ(zoneLog->calls, (std::vector<std::string>{"trigger+ ball", "trigger- ball"}));
    EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"trigger+ zone", "trigger- zone"}));
    EXPECT_GT(ball->GetTransform().Position().x, 5.0f);  // a trigger doesn't stop it
}

TEST_F(PhysicsTest, TriggerOnABodyFollowsIt) {
    Box("post", {5, 0, 0});
    RigidBody* rb = FreeBody("carrier", {0, 0, 0});
    auto [sensor, sphere, sensorLog] = SensorOn(rb);
    sphere->radius = 1.5f;
    auto* carrierLog = rb->Owner()->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(sphere->AttachedBody(), rb);
    // The sensor surrounds the carrier's own sphere, yet nothing is reported: colliders of the
    // same body do not form a pair.
    EXPECT_TRUE(sensorLog->calls.empty());
    rb->SetVelocity({5, 0, 0});
    // The carrier travels 5 * 0.8 = 4 units. With a radius of 1.5 the sensor meets the post once
    // the carrier passes x = 3.
    Steps(40);  // the sensor's edge passes the post's face at x = 4.5
    EXPECT_EQ(sensorLog->Count("trigger+ post"), 1);
    EXPECT_EQ(carrierLog->Count("trigger+ post"), 1);
}

TEST_F(PhysicsTest, IgnoredLayersPassThrough) {
    SceneObject* ground = Ground();
    ground->SetLayer(9);
    auto* groundLog = ground->AddComponent<ContactLog>();
    RigidBody* ghost = FreeBody("ghost", {0, 2, 0}, true);
    ghost->Owner()->SetLayer(8);
    RigidBody* solid = FreeBody("solid", {3, 2, 0}, true);
    Physics::IgnoreLayerCollision(8, 9);
    Steps(60);
    // The ghost keeps falling below the ground's underside at y = -1, while the solid ball on the
    // same ground is stopped.
    EXPECT_LT(ghost->GetTransform().Position().y, -2.0f);
    EXPECT_NEAR(solid->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"contact+ solid"}));
    // Layers run from 0 to 31, so 32 is the first index refused.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::out_of_range);

    Physics::IgnoreLayerCollision(8, 9, false);
    // The ghost is far below by now and must be lifted above the ground again, with its fall speed
    // cleared, for the contact to be tested.
    ghost->GetTransform().SetPosition({0, 2, 0});
    ghost->SetVelocity({0, 0, 0});
    Steps(60);
    EXPECT_NEAR(ghost->GetTransform().Position().y, 0.5f, 0.05f);
}

// A layer changed while the bodies run counts from the next step, whether the body's or the ground's.
TEST_F(PhysicsTest, LayersChangedWhileRunningTakeEffectAtTheNextStep) {
    for (bool moveTheBody : {true, false}) {
        SCOPED_TRACE(moveTheBody ? "the body changes layer" : "the ground changes layer");
        SceneObject* ground = Ground();
        RigidBody* ball = FreeBody("ball", {0, 2, 0}, true);
        // Set while both objects are still on other layers, so the ball lands normally at first.
        Physics::IgnoreLayerCollision(8, 9);
        Steps(60);
        ASSERT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
        if (moveTheBody) {
            ground->SetLayer(9);
            // Only one of the two objects is on an ignored layer, which is not enough: the rule
            // needs the pair 8 and 9, so the ball has to stay on the ground.
            Steps(30);
            ASSERT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
            ball->Owner()->SetLayer(8);
        } else {
            ball->Owner()->SetLayer(8);
            Steps(30);
            ASSERT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
            ground->SetLayer(9);
        }
        // The ball was already at rest on the ground, so the layer change has to undo an existing
        // contact and not merely prevent a new one.
        Steps(60);
        EXPECT_LT(ball->GetTransform().Position().y, -2.0f);
        // The rule is switched off again so that the second pass can set it up from the same
        // state.
        Physics::IgnoreLayerCollision(8, 9, false);
        Destroy(ground);
        Destroy(ball->Owner());
        Steps(1);
    }
}

TEST_F(PhysicsTest, RaycastFirstAllAndTriggers) {
    SceneObject* trigger = Box("trigger", {5, 0, 0});
    trigger->GetComponent<BoxCollider>()->isTrigger = true;
    Box("near", {10, 0, 0});
    SceneObject* far = Box("far", {15, 0, 0});
    far->SetLayer(3);
    RaycastHit hit;
    // The direction has length 2, yet the distance comes out as 9.5 and not 4.75: the ray is
    // normalized and distances are in world units. The trigger in front is skipped by default.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, 100.0f, hit));
    EXPECT_EQ(hit.collider->Owner()->Name(), "near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.body, nullptr);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, hit, Physics::kAllLayers, true));
    EXPECT_EQ(hit.collider->Owner()->Name(), "trigger");
    // The near face is at 9.5, just beyond the maximum of 9.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 9.0f, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f, hit));

    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, hits), 2);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->Owner()->Name(), "near");
    EXPECT_EQ(hits[1].collider->Owner()->Name(), "far");
    // `hits` is refilled by each call rather than appended to, and it is sorted by distance, so
    // the trigger at 4.5 comes first.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, hits, Physics::kAllLayers, true), 3);
    EXPECT_EQ(hits[0].collider->Owner()->Name(), "trigger");
    // The filter is a bit mask, not a layer number: 1 << 3 selects layer 3.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, hits, 1 << 3), 1);
    EXPECT_EQ(hits[0].collider->Owner()->Name(), "far");
    // A zero vector has no direction to normalize, so it throws.
    EXPECT_THROW(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 1.0f, hit), std::invalid_argument);
}

TEST_F(PhysicsTest, RaycastNamesTheChildColliderOfACompoundBody) {
    SceneObject* root = SceneObject::Create("robot");
    RigidBody* rb = root->AddComponent<RigidBody>();
    rb->SetUseGravity(false);
    root->AddComponent<BoxCollider>();
    SceneObject* head = SceneObject::Create("head");
    head->GetTransform().SetParent(&root->GetTransform(), false);
    head->GetTransform().SetLocalPosition({0, 2, 0});
    head->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 2, 0}, {1, 0, 0}, 10.0f, hit));
    // A hit names the object that owns the collider, while `body` gives the body shared by all its
    // parts.
    EXPECT_EQ(hit.collider->Owner()->Name(), "head");
    EXPECT_EQ(hit.body, rb);
    // The head's sphere is centred at x = 0 with radius 0.5, so from x = -5 the ray meets it after
    // 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider->Owner()->Name(), "robot");
}

TEST_F(PhysicsTest, OverlapSphere) {
    Box("inside", {0, 0, 0});
    Box("touching", {2.4f, 0, 0});
    Box("outside", {5, 0, 0});
    SceneObject* zone = Box("zone", {0, 2, 0});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    RigidBody* rb = FreeBody("ball", {0, -2, 0});
    std::vector<Collider*> found;
    // The box at 2.4 has its face at 1.9 and so reaches 0.1 into the query sphere. The ball's top
    // is at -1.5, also inside. The zone overlaps too but is a trigger, hence 3 here and 4 below.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, found), 3);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->Owner()->Name());
    // Sorted by name because the order of overlap results is not something to rely on.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ball", "inside", "touching"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, found, Physics::kAllLayers, true), 4);
    rb->Owner()->SetLayer(5);
    // The new layer counts for the query at once, without a step in between.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, found, 1 << 5), 1);
    EXPECT_EQ(found[0]->AttachedBody(), rb);
    EXPECT_EQ(Physics::OverlapSphere({10, 10, 10}, 1.0f, found), 0);
}

TEST_F(PhysicsTest, BoxColliderFollowsWorldScale) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalScale({2, 1, 1});
    SceneObject* box = Box("box", {0, 0, 0}, {1, 2, 1});
    box->GetTransform().SetParent(&parent->GetTransform(), false);
    box->GetTransform().SetLocalScale({1, 2, 3});
    auto* collider = box->GetComponent<BoxCollider>();
    collider->center = {0, 0.5f, 0};
    Bounds b = collider->WorldBounds();
    // World scale is (2 * 1, 1 * 2, 1 * 3) = (2, 2, 3). Half of size (1, 2, 1) times that scale
    // gives extents (1, 2, 1.5).
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.5f, 1e-5f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-5f);  // the centre is scaled too
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit));
    // Centre 0.5 * 2 = 1 plus half height 2 puts the top at y = 3.
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, 20.0f, hit));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);

    parent->GetTransform().SetLocalScale({4, 1, 1});  // noticed before the next step
    collider->size = {1, 1, 1};
    world.RunFrame();
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, 20.0f, hit));
    // New scale x is 4 and size x is 1, so the face lies at 2. Along y the size is now 1 * 2 = 2
    // around a centre at 1, which puts the top at 2.
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, CapsuleAndSphereScale) {
    SceneObject* o = SceneObject::Create("capsule");
    o->GetTransform().SetLocalScale({1, 2, 3});
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2.0f;
    Bounds b = capsule->WorldBounds();
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-5f);  // height 2 * 2
    // The radius grows with the larger scale of the two axes across the capsule, here 3 on z over
    // 1 on x.
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);  // radius 0.5 * 3
    capsule->direction = 0;
    b = capsule->WorldBounds();
    // Lying along x, the radius is still 0.5 * 3 = 1.5, so the two end caps alone need a length of
    // 3. The height never goes below that, which leaves half a length of 1.5.
    EXPECT_NEAR(b.extents.x, 1.5f, 1e-5f);  // height 2 * 1 is less than twice the radius
    auto* sphere = SceneObject::Create("sphere")->AddComponent<SphereCollider>();
    sphere->GetTransform().SetLocalScale({1, 4, 2});
    // A sphere stays round: the largest scale, 4, applies on all axes, so even z reaches 0.5 * 4 =
    // 2.
    EXPECT_NEAR(sphere->WorldBounds().extents.z, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, DestroyOrDisableEndsContactsAndLeavesTheWorld) {
    SceneObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    RigidBody* a = FreeBody("a", {0, 0.5f, 0}, true);
    RigidBody* b = FreeBody("b", {3, 0.5f, 0}, true);
    auto* bLog = b->Owner()->AddComponent<ContactLog>();
    Steps(5);
    EXPECT_EQ(groundLog->Count("contact+"), 2);

    Destroy(a->Owner());
    world.RunFrame();
    EXPECT_EQ(groundLog->Count("contact- a"), 1);
    RaycastHit hit;
    // The ray ends at y = 0.6: low enough to hit a resting ball, whose top is at 1, but too short
    // to reach the ground.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 4.4f, hit));

    b->Owner()->GetComponent<SphereCollider>()->SetEnabled(false);
    // Disabling reports the end straight away to both sides, without waiting for a step.
    EXPECT_EQ(groundLog->Count("contact- b"), 1);
    EXPECT_EQ(bLog->Count("contact- ground"), 1);
    EXPECT_FALSE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, 4.4f, hit));
    b->Owner()->GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(2);
    // Coming back counts as a new contact, so the ground logs a second begin for b.
    EXPECT_EQ(groundLog->Count("contact+ b"), 2);
    // One end for a and one for b; switching the collider back on must not add another.
    EXPECT_EQ(groundLog->Count("contact- "), 2);
}

TEST_F(PhysicsTest, DisabledBodyLeavesItsCollidersStatic) {
    RigidBody* rb = FreeBody("ball", {0, 0, 0}, true);
    auto* sphere = rb->Owner()->GetComponent<SphereCollider>();
    Steps(1);
    EXPECT_EQ(sphere->AttachedBody(), rb);
    rb->SetEnabled(false);
    const float y = rb->GetTransform().Position().y;
    Steps(5);
    // A disabled body no longer owns its collider. The collider stays in the world as a static
    // one, so rays still hit it but report no body.
    EXPECT_EQ(sphere->AttachedBody(), nullptr);
    EXPECT_FLOAT_EQ(rb->GetTransform().Position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.body, nullptr);
}

TEST_F(PhysicsTest, ComponentsAreRegisteredByName) {
    ComponentRegistry registry;
    RegisterEngineTypes(registry);
    for (const char* name : {"Engine.RigidBody", "Engine.BoxCollider", "Engine.SphereCollider", "Engine.CapsuleCollider"})
        EXPECT_NE(registry.Find(name), nullptr) << name;
}

TEST_F(PhysicsTest, BodyAddedLaterTakesOverTheStaticCollider) {
    SceneObject* crate = Box("crate", {0, 3, 0});
    Steps(2);
    auto* box = crate->GetComponent<BoxCollider>();
    EXPECT_EQ(box->AttachedBody(), nullptr);
    RigidBody* rb = crate->AddComponent<RigidBody>();
    // The collider was already in the world as static; once the body exists it has to be handed
    // over, or the crate would stay hanging at y = 3.
    Steps(10);
    EXPECT_EQ(box->AttachedBody(), rb);
    EXPECT_LT(crate->GetTransform().Position().y, 3.0f);
}

TEST_F(PhysicsTest, TriggerFlagChangedAtRunTime) {
    SceneObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    RigidBody* ball = FreeBody("ball", {0, 0.5f, 0}, true);
    Steps(5);
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"contact+ ball"}));
    ground->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(10);
    // The solid contact ends before the trigger pair begins, so a listener never sees both open at
    // once.
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"contact+ ball", "contact- ball", "trigger+ ball"}));
    // Ten steps of free fall drop 0.0004 * 55 = 0.022 g, a little over 0.2 with earth gravity,
    // from 0.5 to below 0.3.
    EXPECT_LT(ball->GetTransform().Position().y, 0.35f);  // falls through now
}

TEST_F(PhysicsTest, OffsetColliderBodyKeepsTheObjectPoseAndTurnsAboutTheColliderCentre) {
    Ground();
    SceneObject* walker = SceneObject::Create("walker");
    walker->GetTransform().SetPosition({0, 0.2f, 0});
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.2f;
    // With a height of 1.2 and the centre 0.6 up, the capsule's lowest point is at the object's
    // origin, so a walker standing on the ground has y = 0.
    capsule->center = {0, 0.6f, 0};
    RigidBody* rb = walker->AddComponent<RigidBody>();
    rb->SetConstraints(FreezeRotation);
    Steps(60);
    EXPECT_NEAR(walker->GetTransform().Position().y, 0.0f, 0.03f);  // feet on the ground
    // The body reports the object's origin and not the collider's centre, which is 0.6 higher.
    EXPECT_NEAR(rb->Position().y, walker->GetTransform().Position().y, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.point.y, 1.2f, 0.04f);

    walker->GetTransform().SetPosition({4, 0, 0});  // written by code
    Steps(1);
    EXPECT_NEAR(walker->GetTransform().Position().x, 4.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({4, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider, capsule);

    rb->SetKinematic(true);
    rb->MovePosition({6, 1, 0});
    // A quarter turn about z points the capsule's local up along world -x. It then runs from the
    // object at x = 6 to 6 - 1.2 = 4.8, where the ray meets it.
    rb->MoveRotation(EulerToQuaternion({0, 0, 90}));
    Steps(1);
    EXPECT_NEAR(walker->GetTransform().Position().x, 6.0f, 1e-4f);
    EXPECT_NEAR(walker->GetTransform().Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->Rotation().z, walker->GetTransform().Rotation().z, 1e-5f);
    ASSERT_TRUE(Physics::Raycast({4, 1, 0}, {1, 0, 0}, 10.0f, hit));  // lying along -x from the object
    EXPECT_NEAR(hit.point.x, 6.0f - 1.2f, 0.04f);

    // A free spin turns the object about the capsule's centre, which stays put.
    SceneObject* spinner = SceneObject::Create("spinner");
    spinner->GetTransform().SetPosition({0, 5, 5});
    auto* ball = spinner->AddComponent<SphereCollider>();
    ball->center = {1, 0, 0};
    RigidBody* spin = spinner->AddComponent<RigidBody>();
    spin->SetUseGravity(false);
    spin->SetAngularDrag(0.0f);
    Steps(1);
    // Half a turn per second about y, and the next 50 steps last exactly one second.
    spin->SetAngularVelocity({0, 3.14159265f, 0});
    Steps(50);  // half a turn
    const Vector3 centre = spinner->GetTransform().TransformPoint(ball->center);
    EXPECT_NEAR(centre.x, 1.0f, 0.02f);
    EXPECT_NEAR(centre.z, 5.0f, 0.02f);
    // The object began one unit to the left of the centre at x = 1, so after half a turn it is one
    // unit to the right, at x = 2.
    EXPECT_NEAR(spinner->GetTransform().Position().x, 2.0f, 0.02f);
}

TEST_F(PhysicsTest, ContactsAreTrackedOnlyWhileSomeoneListens) {
    SceneObject* ground = Ground();
    RigidBody* ball = FreeBody("ball", {0, 0.5f, 0}, true);
    Steps(5);  // touching, nobody listening
    // A listener on either object of a pair is enough for the pair to be tracked.
    auto* ballLog = ball->Owner()->AddComponent<ContactLog>();
    Steps(1);  // the pair is tracked from now on: a late begin
    EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"contact+ ground"}));
    auto* groundLog = ground->AddComponent<ContactLog>();
    Steps(3);  // already tracked: no begin for the newcomer
    EXPECT_TRUE(groundLog->calls.empty());

    Destroy(ballLog);
    Destroy(groundLog);
    Steps(3);  // nobody listens: the pair is dropped
    auto* again = ground->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(again->calls, (std::vector<std::string>{"contact+ ball"}));
    // Lifting the ball off ends the pair, which is tracked again through the new listener.
    ball->GetTransform().SetPosition({0, 5, 0});
    ball->SetVelocity({0, 0, 0});
    ball->SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(again->calls, (std::vector<std::string>{"contact+ ball", "contact- ball"}));
}

TEST_F(PhysicsTest, ListenersAddedBeforeAnyPhysicsComponentTakeCallbacks) {
    SceneObject* ground = SceneObject::Create("ground");
    auto* groundLog = ground->AddComponent<ContactLog>();  // the world has no physics yet
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    FreeBody("ball", {0, 0.5f, 0}, true);
    Steps(3);
    // A listener that is older than the collider beside it still gets its callbacks, so the order
    // of adding components does not matter.
    EXPECT_EQ(groundLog->calls, (std::vector<std::string>{"contact+ ball"}));
}

TEST_F(PhysicsTest, BodiesLeavingAndComingBackKeepMovingTheirOwnObjects) {
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 4; ++i) {
        bodies.push_back(FreeBody(std::string(1, static_cast<char>('a' + i)), {i * 3.0f, 0, 0}));
        // Each body has its own x and its own speed, 1 to 4 along z. If the simulation mixed up
        // bodies and objects, the position or the speed of one would not match its index.
        bodies.back()->SetVelocity({0, 0, 1.0f + static_cast<float>(i)});
    }
    Steps(5);
    Destroy(bodies[0]->Owner());  // the last body's entry moves into the gap
    bodies[2]->Owner()->SetActive(false);
    Steps(5);
    EXPECT_NEAR(bodies[2]->Velocity().z, 3.0f, 1e-3f);  // kept while it is off
    bodies[2]->Owner()->SetActive(true);  // as a pooled object comes back
    bodies[2]->SetVelocity({0, 0, 3.0f});
    Steps(5);
    for (int i : {1, 2, 3}) {
        const Vector3 p = bodies[i]->GetTransform().Position();
        EXPECT_NEAR(p.x, i * 3.0f, 1e-4f) << i;
        EXPECT_NEAR(bodies[i]->Velocity().z, 1.0f + static_cast<float>(i), 1e-3f) << i;
    }
    // Bodies 1 and 3 ran all 15 steps, so they cover 2 * 0.3 = 0.6 and 4 * 0.3 = 1.2. Body 2
    // missed the middle 5 and covers 3 * 0.2 = 0.6.
    EXPECT_NEAR(bodies[1]->GetTransform().Position().z, 2.0f * 15 * kStep, 1e-3f);
    EXPECT_NEAR(bodies[3]->GetTransform().Position().z, 4.0f * 15 * kStep, 1e-3f);
    EXPECT_NEAR(bodies[2]->GetTransform().Position().z, 3.0f * 10 * kStep, 1e-3f);  // still while inactive
}

namespace {

// A pooled body: its collider on its own object or on a child, solid or a trigger.
struct ReuseCase {
    const char* name;
    bool onChild;
    bool trigger;
};

constexpr ReuseCase kReuseCases[] = {
    {"solid on the body", false, false},
    {"trigger on the body", false, true},
    {"solid on a child", true, false},
    {"trigger on a child", true, true},
};

// Runs each test once per ReuseCase. `sphere` and `log` refer to the body made by the latest call
// of Pooled, so a test that makes several must finish checking one before creating the next.
class PhysicsReuseTest : public PhysicsTest, public ::testing::WithParamInterface<ReuseCase> {
protected:
    // A body without gravity at `position` carrying one sphere of radius 0.5.
    RigidBody* Pooled(const Vector3& position) {
        SceneObject* o = SceneObject::Create("shot");
        o->GetTransform().SetPosition(position);
        RigidBody* rb = o->AddComponent<RigidBody>();
        rb->SetUseGravity(false);
        SceneObject* holder = o;
        // The child has the same name as its parent, so the names in other objects' logs do not
        // depend on the case.
        if (GetParam().onChild) {
            holder = SceneObject::Create("shot");
            holder->GetTransform().SetParent(&o->GetTransform(), false);
        }
        sphere = holder->AddComponent<SphereCollider>();
        sphere->isTrigger = GetParam().trigger;
        log = holder->AddComponent<ContactLog>();
        return rb;
    }
    // Builds the entry expected in `log`, so one test body can serve solid and trigger cases
    // alike.
    std::string Begin(const std::string& other) const {
        return (GetParam().trigger ? "trigger+ " : "contact+ ") + other;
    }
    std::string End(const std::string& other) const {
        return (GetParam().trigger ? "trigger- " : "contact- ") + other;
    }
    // Whether a ray down at `x` (z = `z`) meets the sphere.
    bool RayHits(float x, float z) {
        RaycastHit hit;
        // Triggers are included because half of the cases are triggers. Comparing with `sphere`
        // keeps a hit on some other collider from counting.
        return Physics::Raycast({x, 5, z}, {0, -1, 0}, 10.0f, hit, Physics::kAllLayers, true) && hit.collider == sphere;
    }

    SphereCollider* sphere = nullptr;
    ContactLog* log = nullptr;
};

// Works for any case type with a `name`. GoogleTest accepts only letters, digits and underscores
// in parameter names, so "solid on a child" becomes "solid_on_a_child".
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string s;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    for (const char* c = info.param.name; *c; ++c) s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return s;
}

}  // namespace

TEST_P(PhysicsReuseTest, ReenabledBodyCollidesAsAFreshOneAtItsNewPose) {
    Box("first", {3, 0, 0});
    Box("second", {3, 0, 10});
    RigidBody* rb = Pooled({0, 0, 0});
    rb->SetVelocity({5, 0, 0});
    // The box's face is at x = 2.5, so the sphere touches it at x = 2. After 30 steps a trigger is
    // at x = 3, still overlapping, and a solid one is held at the face; in both cases the pair is
    // open when the body goes off.
    Steps(30);
    EXPECT_EQ(log->calls, (std::vector<std::string>{Begin("first")}));

    rb->Owner()->SetActive(false);  // into the pool while touching
    EXPECT_EQ(log->calls, (std::vector<std::string>{Begin("first"), End("first")}));
    // Switching the whole object off keeps the collider tied to its body, unlike disabling the
    // body alone.
    EXPECT_EQ(sphere->AttachedBody(), rb);
    Steps(3);
    EXPECT_FALSE(RayHits(rb->GetTransform().Position().x, 0));
    // Moved while off, so the body has to take its pose from the transform when it returns and not
    // from where it stopped.
    rb->GetTransform().SetPosition({0, 0, 10});
    rb->Owner()->SetActive(true);
    rb->SetVelocity({5, 0, 0});
    EXPECT_EQ(sphere->AttachedBody(), rb);
    Steps(1);
    // One step at speed 5 moves the sphere to x = 0.1 in the second lane, where the ray finds it.
    EXPECT_TRUE(RayHits(0.1f, 10));
    Steps(30);
    EXPECT_EQ(log->calls, (std::vector<std::string>{Begin("first"), End("first"), Begin("second")}));
    EXPECT_NEAR(rb->GetTransform().Position().z, 10.0f, 1e-3f);
    // A trigger gets to 0.1 + 3 = 3.1, still inside the second box, so no end is expected in the
    // list above. A solid one stops with its centre near 2.
    if (GetParam().trigger) EXPECT_GT(rb->GetTransform().Position().x, 3.0f);  // passed through
    else EXPECT_LT(rb->GetTransform().Position().x, 2.1f);                      // stopped by it
}

TEST_P(PhysicsReuseTest, ColliderResizedOrScaledWhileOffComesBackWithItsNewSize) {
    for (const bool scale : {false, true}) {
        // The bool counts as 0 or 1, so the two passes use lanes at z = 0 and z = 20 and the first
        // body cannot disturb the second.
        RigidBody* rb = Pooled({0, 0, 20.0f * scale});
        const float z = 20.0f * scale;
        Steps(1);
        EXPECT_FALSE(RayHits(1.5f, z));
        rb->Owner()->SetActive(false);
        if (scale) sphere->GetTransform().SetLocalScale(Vector3(4.0f));
        else sphere->radius = 2.0f;
        rb->Owner()->SetActive(true);
        Steps(1);
        // Radius 0.5 misses a ray at x = 1.5. Both changes lead to a radius of 2, set directly or
        // as 0.5 * 4, and the ray then hits.
        EXPECT_TRUE(RayHits(1.5f, z)) << (scale ? "scaled" : "resized");
    }
}

TEST_P(PhysicsReuseTest, DestroyedWhileOffFreesWhatWasKept) {
    // The whole object.
    RigidBody* rb = Pooled({0, 0, 0});
    Steps(1);
    rb->Owner()->SetActive(false);
    Destroy(rb->Owner());
    Steps(1);
    EXPECT_FALSE(RayHits(0, 0));

    // The body alone: its collider comes back static.
    rb = Pooled({0, 0, 5});
    SceneObject* owner = rb->Owner();
    Steps(1);
    owner->SetActive(false);
    // Only the body component goes; its object and collider stay and are switched on again below.
    Destroy(rb);
    Steps(1);
    owner->SetActive(true);
    Steps(1);
    EXPECT_EQ(sphere->AttachedBody(), nullptr);
    EXPECT_TRUE(RayHits(0, 5));

    // The collider alone: the body comes back without it.
    rb = Pooled({0, 0, 10});
    Steps(1);
    rb->Owner()->SetActive(false);
    Destroy(sphere);
    Steps(1);
    rb->Owner()->SetActive(true);
    rb->SetVelocity({0, 1, 0});
    Steps(1);
    RaycastHit hit;
    // Cast directly rather than through RayHits, since `sphere` has been destroyed and the lane
    // must be empty of any collider.
    EXPECT_FALSE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, 10.0f, hit, Physics::kAllLayers, true));
    EXPECT_GT(rb->GetTransform().Position().y, 0.0f);  // still simulated
}

TEST_F(PhysicsTest, TriggerOffAloneComesBackOnItsBodyAtItsNewPoseAndSize) {
    Box("first", {0, 0, 3});
    Box("second", {10, 0, 3});
    RigidBody* rb = FreeBody("carrier", {0, 0, 0});
    auto [sensor, sphere, sensorLog] = SensorOn(rb);
    // The sensor covers z from 1.7 to 2.7 and the first box begins at 2.5.
    sensor->GetTransform().SetLocalPosition({0, 0, 2.2f});  // overlaps the first box
    Steps(2);
    EXPECT_EQ(sensorLog->calls, (std::vector<std::string>{"trigger+ first"}));

    // Only the sensor's object is switched off; the carrier goes on being simulated.
    sensor->SetActive(false);
    EXPECT_EQ(sensorLog->calls, (std::vector<std::string>{"trigger+ first", "trigger- first"}));
    // This puts the sensor's centre at z = -0.5 + 2.2 = 1.7. With radius 0.5 it would reach 2.2,
    // short of the box's face at 2.5, but with radius 2 it reaches 3.7. A begin therefore proves
    // that both pose and size were taken over.
    rb->GetTransform().SetPosition({10, 0, -0.5f});  // reaches the second box at radius 2, not at 0.5
    sphere->radius = 2.0f;
    Steps(2);
    sensor->SetActive(true);
    Steps(2);
    EXPECT_EQ(sphere->AttachedBody(), rb);
    EXPECT_EQ(sensorLog->calls, (std::vector<std::string>{"trigger+ first", "trigger- first", "trigger+ second"}));
    rb->SetVelocity({0, 0, -5});
    // The carrier moves 3 units back, so the sensor's far edge drops from 3.7 to about 0.7 and
    // leaves the box.
    Steps(30);
    EXPECT_EQ(sensorLog->Count("trigger- second"), 1);  // it follows the body away
}

INSTANTIATE_TEST_SUITE_P(Kinds, PhysicsReuseTest, ::testing::ValuesIn(kReuseCases), CaseName<ReuseCase>);

namespace {

// A trigger of each shape, on a body's child or static, that grows and shrinks while on.
struct ResizeCase {
    const char* name;
    ColliderShape::Kind kind;
    bool onBody;
};

constexpr ResizeCase kResizeCases[] = {
    {"sphere on a body", ColliderShape::Kind::Sphere, true},
    {"box on a body", ColliderShape::Kind::Box, true},
    {"capsule on a body", ColliderShape::Kind::Capsule, true},
    {"static sphere", ColliderShape::Kind::Sphere, false},
    {"static box", ColliderShape::Kind::Box, false},
    {"static capsule", ColliderShape::Kind::Capsule, false},
};

// Runs the rescaling test once for each shape, both on a body and static. Since every shape
// reaches the same distance along x, one set of numbers fits all cases.
class PhysicsResizeTest : public PhysicsTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    // Reaches 0.5 along +x at scale 1.
    Collider* Grown(SceneObject* holder) {
        switch (GetParam().kind) {
            case ColliderShape::Kind::Sphere: return holder->AddComponent<SphereCollider>();
            case ColliderShape::Kind::Box: return holder->AddComponent<BoxCollider>();
            case ColliderShape::Kind::Capsule: {
                auto* capsule = holder->AddComponent<CapsuleCollider>();
                // Laid along x with height 1, so it reaches 0.5 like the default sphere and box.
                capsule->direction = 0;
                capsule->radius = 0.25f;
                capsule->height = 1.0f;
                return capsule;
            }
        }
        // Reached only for a kind outside the switch.
        return nullptr;
    }
};

}  // namespace

TEST_P(PhysicsResizeTest, TriggerRescaledWhileOnReportsAtEachNewSize) {
    // The post has a body, which the static cases need: a pair without any body would not be
    // reported.
    FreeBody("post", {3, 0, 0});  // its face at x = 2.5
    SceneObject* wave = SceneObject::Create("wave");
    if (GetParam().onBody) {
        SceneObject* carrier = SceneObject::Create("carrier");
        auto* body = carrier->AddComponent<RigidBody>();
        // The carrier must hold its place so that only the scale changes the trigger's reach.
        body->SetKinematic(true);
        body->SetUseGravity(false);
        wave->GetTransform().SetParent(&carrier->GetTransform(), false);
    }
    Collider* collider = Grown(wave);
    collider->isTrigger = true;
    auto* log = wave->AddComponent<ContactLog>();
    // Tells whether the trigger is the first thing met by a ray coming down at `x`, and so how far
    // it extends along x.
    auto reaches = [&](float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 5, 0}, {0, -1, 0}, 10.0f, hit, Physics::kAllLayers, true) &&
               hit.collider == collider;
    };
    Steps(2);
    EXPECT_EQ(collider->AttachedBody() != nullptr, GetParam().onBody);
    // The reach is 0.5 times the scale, so it grows to 1 and then 2, both short of the post at
    // 2.5. Hence no callback yet, and the edge lies between 1.9 and 2.1.
    for (const float scale : {2.0f, 4.0f}) {
        wave->GetTransform().SetLocalScale(Vector3(scale));
        Steps(1);
    }
    EXPECT_TRUE(log->calls.empty());
    EXPECT_TRUE(reaches(1.9f));
    EXPECT_FALSE(reaches(2.1f));

    // Reach 0.5 * 6 = 3 passes the post's face at 2.5, so the pair begins.
    wave->GetTransform().SetLocalScale(Vector3(6.0f));
    Steps(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger+ post"}));
    // The post is also below x = 2.9, but the trigger's surface is higher there. For the capsule
    // this is close: about 0.54 against 0.49 for the post.
    EXPECT_TRUE(reaches(2.9f));
    wave->GetTransform().SetLocalScale(Vector3(7.0f));
    Steps(2);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger+ post"}));  // grown while touching: no new pair

    // Shrinking back to a reach of 0.5 has to end the pair in a single step, and the rays at 0.6
    // and 0.4 check that the old size is gone.
    wave->GetTransform().SetLocalScale(Vector3(1.0f));
    Steps(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"trigger+ post", "trigger- post"}));
    EXPECT_FALSE(reaches(0.6f));
    EXPECT_TRUE(reaches(0.4f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsResizeTest, ::testing::ValuesIn(kResizeCases), CaseName<ResizeCase>);
