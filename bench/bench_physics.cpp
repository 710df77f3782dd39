/*
 * Times one fixed step of a crowd of walking capsules twice: through Engine::World, and on a bare
 * Bullet world built by hand. Both scenes take start positions, headings, speed and step length
 * from the same helpers and constants, so the gap between the two timings reflects the engine's
 * layer over Bullet. Each runs kWarmFrames steps before the timed loop. The engine run also
 * reports allocations and walker steps per frame, read as differences of counters that keep
 * running.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace {
// Never reset, so it adds up over every walker and every run; readers take a snapshot and subtract
// it.
long g_walkerSteps = 0;
}

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kSpeed = 1.5f;
constexpr int kWarmFrames = 120;

// Walkers stand on a grid two metres apart and walk slowly turning circles.
Engine::Vector3 StartOf(int i, int n) {
    // Smallest side whose square holds n: 500 gives 23. Walker 24 is then at column 1, row 1, and
    // 1 - 11 times 2 puts it at x = -20, z = -20.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return {(i % side - side / 2) * 2.0f, 1.0f, (i / side - side / 2) * 2.0f};
}
float PhaseOf(int i) { return static_cast<float>(i) * 0.7f; }

class Walker : public Engine::Component {
public:
    float phase = 0;

protected:
    void OnStart() override { m_body = GetComponent<Engine::RigidBody>(); }
    // The heading turns one radian per second, so an undisturbed walker traces a circle of radius
    // 1.5. The current v.y is passed back so that falling and ground contact still work; writing 0
    // there would cancel gravity at each step.
    void OnFixedStep() override {
        m_time += kStep;
        ++g_walkerSteps;
        Engine::Vector3 v = m_body->Velocity();
        m_body->SetVelocity({kSpeed * std::cos(m_time + phase), v.y, kSpeed * std::sin(m_time + phase)});
    }

private:
    Engine::Handle<Engine::RigidBody> m_body;
    float m_time = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine::World world;
    // With frame time and fixed step equal, one RunFrame should hold one fixed step; the
    // steps/frame counter shows whether it does.
    world.SetFixedFrameTime(kStep);
    world.SetFixedDeltaTime(kStep);
    Engine::SceneObject* ground = Engine::SceneObject::Create("ground");
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->size = {400, 1, 400};
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject* o = Engine::SceneObject::Create("walker");
        o->GetTransform().SetPosition(StartOf(i, n));
        auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        auto* rb = o->AddComponent<Engine::RigidBody>();
        rb->SetConstraints(Engine::FreezeRotation);
        o->AddComponent<Walker>()->phase = PhaseOf(i);
    }
    world.RunFrames(kWarmFrames);
    // Taken after the warm-up so that setup and first buffer growth are left out. It counts
    // operator new only; Bullet's own allocations go through a separate hook.
    long allocations = Bench::Allocations();
    long steps = g_walkerSteps;
    for (auto _ : state) world.RunFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - allocations) / frames);
    // Divided by walkers and by frames, so 1 means that each walker stepped once per frame.
    state.counters["steps/frame"] = benchmark::Counter(static_cast<double>(g_walkerSteps - steps) / n / frames);
}

// The same scene stepped on a btDiscreteDynamicsWorld built here, velocities set the same way.
void BM_RawBulletStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &configuration);
    dynamics.setGravity({0, -9.81f, 0});

    // Bullet takes half extents, so this matches the engine scene's 400 x 1 x 400 ground.
    btBoxShape groundShape({200, 0.5f, 200});
    btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &groundShape);
    btRigidBody groundBody(groundInfo);
    groundBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
    dynamics.addRigidBody(&groundBody);

    // Bullet's capsule height leaves out the two caps: 1.0 + 2 * 0.4 gives the 1.8 used in the
    // engine scene.
    btCapsuleShape capsule(0.4f, 1.0f);
    btVector3 inertia(0, 0, 0);
    capsule.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<float> phases;
    for (int i = 0; i < n; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsule, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        Engine::Vector3 p = StartOf(i, n);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z}));
        body->setAngularFactor(btVector3(0, 0, 0));
        body->setSleepingThresholds(0.1f, 0.1f);
        dynamics.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        phases.push_back(PhaseOf(i));
    }
    float time = 0;
    auto step = [&] {
        time += kStep;
        for (int i = 0; i < n; ++i) {
            btVector3 v = bodies[i]->getLinearVelocity();
            bodies[i]->setLinearVelocity({kSpeed * std::cos(time + phases[i]), v.y(), kSpeed * std::sin(time + phases[i])});
            // Setting a velocity does not wake a sleeping Bullet body, so each one is activated by
            // hand.
            bodies[i]->activate();
        }
        // Zero substeps makes Bullet advance once by exactly kStep, with no time carried over
        // between calls.
        dynamics.stepSimulation(kStep, 0, kStep);
    };
    for (int i = 0; i < kWarmFrames; ++i) step();
    for (auto _ : state) step();
    // The world holds raw pointers, and the bodies, declared after it, are destroyed first, so
    // they must be taken out here.
    for (auto& b : bodies) dynamics.removeRigidBody(b.get());
    dynamics.removeRigidBody(&groundBody);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBulletStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
