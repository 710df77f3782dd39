#pragma once
// Robots walking +Z in lanes over one ground box, and the same bodies on a bare Bullet world,
// shared by the level and combat benchmarks.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Math.h"

namespace Bench {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kLanesPerRow = 50;
constexpr float kLaneSpacing = 1.5f;
constexpr float kRowSpacing = 2.0f;
constexpr float kLaneLength = 4000.0f;  // nobody arrives while measured
// The shipped robot's body.
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.22f;
constexpr float kSpeed = 1.8f;
constexpr float kAcceleration = 8.0f;

// Robot i walks +Z in its own lane, rows behind each other.
inline Engine::Vector3 StartOf(int i) {
    return {(static_cast<float>(i % kLanesPerRow) - kLanesPerRow / 2) * kLaneSpacing, 0.0f,
            static_cast<float>(i / kLanesPerRow) * kRowSpacing};
}

// `robots` capsules on a btDiscreteDynamicsWorld built here, steered like the path agent; measures the step.
inline void RunRawBulletLanes(benchmark::State& state, int robots, int warmFrames) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics(&dispatcher, &broadphase, &solver, &configuration);
    dynamics.setGravity({0, -9.81f, 0});

    btBoxShape groundShape({(kLanesPerRow * kLaneSpacing + 10) / 2, 0.5f, (kLaneLength + 200) / 2});
    btRigidBody::btRigidBodyConstructionInfo groundInfo(0, nullptr, &groundShape);
    btRigidBody groundBody(groundInfo);
    groundBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, kLaneLength / 2}));
    dynamics.addRigidBody(&groundBody);

    btCapsuleShape capsule(kRadius, kHeight - 2 * kRadius);
    btVector3 inertia(0, 0, 0);
    capsule.calculateLocalInertia(1.0f, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < robots; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &capsule, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        const Engine::Vector3 p = StartOf(i);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y + kHeight / 2, p.z}));
        body->setAngularFactor(btVector3(0, 0, 0));
        dynamics.addRigidBody(body.get());
        bodies.push_back(std::move(body));
    }
    const float maxChange = kAcceleration * kStep;
    auto step = [&] {
        for (auto& body : bodies) {
            const btVector3 v = body->getLinearVelocity();
            const float vz = v.z() + std::clamp(kSpeed - v.z(), -maxChange, maxChange);
            const float vx = v.x() + std::clamp(-v.x(), -maxChange, maxChange);
            body->setLinearVelocity({vx, v.y(), vz});
            body->activate();
        }
        dynamics.stepSimulation(kStep, 0, kStep);
    };
    for (int i = 0; i < warmFrames; ++i) step();
    for (auto _ : state) step();
    state.counters["robots"] = robots;
    for (auto& body : bodies) dynamics.removeRigidBody(body.get());
    dynamics.removeRigidBody(&groundBody);
}

}  // namespace Bench
