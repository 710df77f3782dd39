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

// `robots` capsules on a btDiscreteDynamicsWorld built here, steered like the path agent.
class RawBulletLanes {
public:
    explicit RawBulletLanes(int robots)
        : m_dispatcher(&m_configuration),
          m_dynamics(&m_dispatcher, &m_broadphase, &m_solver, &m_configuration),
          m_groundShape({(kLanesPerRow * kLaneSpacing + 10) / 2, 0.5f, (kLaneLength + 200) / 2}),
          m_groundBody(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &m_groundShape)),
          m_capsule(kRadius, kHeight - 2 * kRadius) {
        m_dynamics.setGravity({0, -9.81f, 0});
        m_groundBody.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, kLaneLength / 2}));
        m_dynamics.addRigidBody(&m_groundBody);
        btVector3 inertia(0, 0, 0);
        m_capsule.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < robots; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &m_capsule, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const Engine::Vector3 p = StartOf(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), {p.x, p.y + kHeight / 2, p.z}));
            body->setAngularFactor(btVector3(0, 0, 0));
            m_dynamics.addRigidBody(body.get());
            m_bodies.push_back(std::move(body));
        }
    }
    ~RawBulletLanes() {
        for (auto& body : m_bodies) m_dynamics.removeRigidBody(body.get());
        m_dynamics.removeRigidBody(&m_groundBody);
    }
    RawBulletLanes(const RawBulletLanes&) = delete;
    RawBulletLanes& operator=(const RawBulletLanes&) = delete;

    void Step() {
        const float maxChange = kAcceleration * kStep;
        for (auto& body : m_bodies) {
            const btVector3 v = body->getLinearVelocity();
            const float vz = v.z() + std::clamp(kSpeed - v.z(), -maxChange, maxChange);
            const float vx = v.x() + std::clamp(-v.x(), -maxChange, maxChange);
            body->setLinearVelocity({vx, v.y(), vz});
            body->activate();
        }
        m_dynamics.stepSimulation(kStep, 0, kStep);
    }

private:
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher;
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_dynamics;
    btBoxShape m_groundShape;
    btRigidBody m_groundBody;
    btCapsuleShape m_capsule;
    std::vector<std::unique_ptr<btRigidBody>> m_bodies;
};

// Measures the raw step of `robots` lanes after `warmFrames`.
inline void RunRawBulletLanes(benchmark::State& state, int robots, int warmFrames) {
    RawBulletLanes lanes(robots);
    for (int i = 0; i < warmFrames; ++i) lanes.Step();
    for (auto _ : state) lanes.Step();
    state.counters["robots"] = robots;
}

}  // namespace Bench
