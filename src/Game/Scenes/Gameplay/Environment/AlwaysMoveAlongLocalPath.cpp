/*
 * Builds an endless tween sequence when enabled and kills it when disabled. LegDurations supplies
 * one time per point, and OnEnable pairs each with the move to that point.
 */
#include "Game/Scenes/Gameplay/Environment/AlwaysMoveAlongLocalPath.h"

#include <glm/geometric.hpp>

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

std::vector<float> AlwaysMoveAlongLocalPath::LegDurations() const {
    std::vector<float> out;
    // Written as a negated comparison so that a NaN speed is refused too.
    if (m_points.empty() || !(m_movementSpeed > 0.0f)) return out;
    // Starting from the last point makes the first leg the closing one: points at x = 0 and x = 4
    // with speed 2 give 2 s and 2 s.
    Engine::Vector3 previous = m_points.back();
    for (const Engine::Vector3& point : m_points) {
        out.push_back(glm::length(point - previous) / m_movementSpeed);
        previous = point;
    }
    return out;
}

void AlwaysMoveAlongLocalPath::OnEnable() {
    if (m_points.empty() || !(m_movementSpeed > 0.0f)) {
        Engine::Log::Warning("[AlwaysMoveAlongLocalPath] " + Owner()->Name() +
                             " needs at least one point and a positive speed; it stays where it is");
        return;
    }
    Engine::Transform& transform = Owner()->GetTransform();
    // The sequence also ends at this point, so each restart continues without a jump.
    transform.SetLocalPosition(m_points.back());
    const std::vector<float> durations = LegDurations();
    m_sequence = Engine::Tweens::CreateSequence();
    for (size_t i = 0; i < m_points.size(); ++i) {
        // The guard above matches the one in LegDurations, so durations has an entry for each
        // point.
        auto move = Engine::Tweens::MoveLocal(transform, m_points[i], durations[i]);
        move->SetEase(m_easing);
        m_sequence->Append(move);
    }
    m_sequence->SetLoops(-1, Engine::LoopType::Restart);
    m_sequence->SetLink(Owner());
}

// Dropping the sequence means enabling again builds a new one from the last point.
void AlwaysMoveAlongLocalPath::OnDisable() {
    if (m_sequence) m_sequence->Kill(false);
    m_sequence = nullptr;
}

}  // namespace Game
