/*
 * Steers a rigid body from node to node by changing its horizontal velocity in each physics step.
 * MoveTowards sorts the key nodes and picks a first hop, which sets m_to; OnFixedStep then runs
 * Step while the nodes in use are alive. Step tests whether the target has been passed, lets
 * PassTarget shift the segment along the route table, and pulls the velocity towards the new
 * ground direction. The segment must hold both ends, so Init has to set m_from before MoveTowards
 * can find a hop.
 */
#include "Game/Scenes/Gameplay/Pathfinding/Physics/PhysicsPathfindingSoldier.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {
namespace {

// Bounds the chain of zero-length joins passed within one step.
constexpr int kMaxJoinsPerStep = 8;

float DistanceXY(const PathNode& a, const PathNode& b) {
    const Engine::Vector3 pa = a.GetTransform().Position();
    const Engine::Vector3 pb = b.GetTransform().Position();
    return std::hypot(pa.x - pb.x, pa.y - pb.y);
}

bool IsDebugNode(const Engine::Handle<PathNode>& node) { return !node.IsNull() && node->IsDebug(); }

Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v, float minLength) {
    const float length = glm::length(v);
    return length > minLength ? v / length : Engine::Vector3(0.0f);
}

// Moves by at most maxDelta and lands on the target without overshoot: from 1.0 towards 3.0 with
// 0.2 gives 1.2, and from 2.9 gives 3.0.
float StepTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void PhysicsPathfindingSoldier::MoveTowards(const Engine::Handle<PathNode>& destination) {
    m_destination = destination;
    m_to.Reset();
    hasReachedDestination = !m_from.IsNull() && m_from == destination;

    m_keyNodes.clear();
    if (destination) {
        for (PathNode* node : ObjectTracker::Get<PathNode>())
            if (node->IsKeyNode()) m_keyNodes.emplace_back(node);
        const PathNode& target = *destination;
        // The stable sort keeps equally distant key nodes in tracker order. The nearest-first
        // order is what lets ChooseFirstHop stop early.
        std::stable_sort(m_keyNodes.begin(), m_keyNodes.end(), [&target](const auto& a, const auto& b) {
            return DistanceXY(*a, target) < DistanceXY(*b, target);
        });
    }
    isMoving = ChooseFirstHop();
}

bool PhysicsPathfindingSoldier::ChooseFirstHop() {
    m_to.Reset();
    if (!m_from || !m_destination) return false;
    if (m_from == m_destination) {
        hasReachedDestination = true;
        return false;
    }
    const PathNode& from = *m_from;
    const Route* route = nullptr;
    // The ladder test covers the whole route, not just this hop, because price and distance are
    // totals.
    if (from.TryGetRoute(m_destination.Get(), route) && !route->containsLadders()) {
        m_to = route->nextNode;
        return true;
    }

    const float limit = DistanceXY(from, *m_destination) + kKeyNodeSlack;
    for (const auto& keyNode : m_keyNodes) {
        if (!keyNode) continue;
        if (DistanceXY(*keyNode, *m_destination) > limit) break;
        if (from.TryGetRoute(keyNode.Get(), route) && !route->containsLadders() && !IsDebugNode(route->nextNode)) {
            m_to = route->nextNode;
            return true;
        }
    }

    // Last resort when neither the destination nor a key node gives a usable hop: the first
    // neighbour without a ladder or debug mark, whichever way it leads.
    for (int i = 0; i < from.DirectConnectionCount(); ++i) {
        const Route& record = from.DirectRouteAt(i);
        if (!record.containsLadders() && !IsDebugNode(record.nextNode)) {
            m_to = Engine::Handle<PathNode>(from.DirectNeighbour(i));
            return true;
        }
    }
    return false;
}

void PhysicsPathfindingSoldier::OnFixedStep() {
    // Also keeps an agent idle when no first hop was found, since m_to is then empty. The velocity
    // is left as it was.
    if (!m_destinationView.IsAlive(m_destination) || !m_toView.IsAlive(m_to) || !m_fromView.IsAlive(m_from)) {
        isMoving = false;
        return;
    }
    isMoving = Step(Engine::Time::FixedDeltaTime());
}

namespace {

// No ground extent: the sign test in Step could never flip.
bool IsFlat(Engine::Vector3 segment) {
    segment.y = 0.0f;
    return glm::length(segment) <= PhysicsPathfindingSoldier::kMinLength;
}

Engine::Vector3 GroundDirection(const Engine::Vector3& target, const Engine::Vector3& position) {
    Engine::Vector3 toTarget = target - position;
    toTarget.y = 0.0f;
    return NormalisedOrZero(toTarget, PhysicsPathfindingSoldier::kMinLength);
}

}  // namespace

bool PhysicsPathfindingSoldier::SegmentIsFlat() const {
    return IsFlat(m_toView.WorldPosition(m_to) - m_fromView.WorldPosition(m_from));
}

Engine::Vector3 PhysicsPathfindingSoldier::GroundDirectionToTarget() const {
    return GroundDirection(m_toView.WorldPosition(m_to), GetTransform().Position());
}

bool PhysicsPathfindingSoldier::PassTarget() {
    const Route* route = nullptr;
    if (!m_to->TryGetRoute(m_destination.Get(), route)) return false;  // waits here for a route
    m_from = m_to;
    // The view has to move along with its node, or the segment start would be read through the
    // view of the old m_from.
    m_fromView = m_toView;
    m_to = route->nextNode;
    return true;
}

bool PhysicsPathfindingSoldier::Step(float dt) {
    // Each position read once on the usual path, and from the views, not the nodes.
    const Engine::Vector3 to = m_toView.WorldPosition(m_to);
    const Engine::Vector3 segment = to - m_fromView.WorldPosition(m_from);
    Engine::Vector3 ground = GroundDirection(to, GetTransform().Position());
    moveIntention = ground;
    // The target is passed once it lies behind the direction of the segment. On a segment from x =
    // 0 to x = 10, the direction to the target is +x at 9.9 and -x at 10.1, so the dot product
    // turns negative. A flat segment has no such direction and counts as passed at once.
    if (IsFlat(segment) || glm::dot(NormalisedOrZero(segment, kMinLength), ground) < 0.0f) {
        for (int joins = 0;; ++joins) {
            if (m_to == m_destination) {
                hasReachedDestination = true;
                return false;
            }
            // PassTarget must run first, as the other tests look at the new m_to, and it must be
            // alive before its position is read. If there is no route, m_to stays and the body
            // keeps steering towards it.
            if (!PassTarget() || !m_toView.IsAlive(m_to) || !SegmentIsFlat() || joins >= kMaxJoinsPerStep) break;
        }
        if (!m_toView.IsAlive(m_to)) {
            moveIntention = Engine::Vector3(0.0f);
            return false;
        }
        ground = GroundDirectionToTarget();
        moveIntention = ground;
    }

    Engine::RigidBody* body = m_rigidbody ? m_rigidbody.Get() : nullptr;
    if (body) {
        // Each axis is limited by itself: an acceleration of 10 and a step of 0.02 s allow 0.2 per
        // axis. Y is left alone so that gravity and falls keep working.
        const float maxDelta = m_acceleration * dt;
        Engine::Vector3 velocity = body->Velocity();
        velocity.x = StepTowards(velocity.x, ground.x * m_speed, maxDelta);
        velocity.z = StepTowards(velocity.z, ground.z * m_speed, maxDelta);
        body->SetVelocity(velocity);
    }
    return true;
}

void PhysicsPathfindingSoldier::AddImpulse(const Engine::Vector3& direction, float impulseForce) {
    const float length = glm::length(direction);
    if (length < kMinLength) return;
    Engine::RigidBody* body = m_rigidbody ? m_rigidbody.Get() : nullptr;
    if (!body) return;
    // Dividing by the length twice makes the push weaker with distance: direction (0, 0, 2) with
    // force 10 gives (0, 0, 1) * 5. The length check above keeps the division away from zero.
    body->AddRelativeForce(direction / length * (impulseForce / length), Engine::ForceMode::Impulse);
}

// The direction has length 1, so the full default strength applies.
void PhysicsPathfindingSoldier::AddImpulse() { AddImpulse(Engine::Vector3(0.0f, 0.0f, 1.0f), kDefaultImpulse); }

}  // namespace Game
