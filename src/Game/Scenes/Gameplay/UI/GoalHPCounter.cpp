/*
 * Finds the health of a tracked base once at start and keeps the text in step through its damage
 * and healing events. Without such a base it logs an error and subscribes to nothing.
 */
#include "Game/Scenes/Gameplay/UI/GoalHPCounter.h"

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void GoalHPCounter::OnStart() {
    Goal* goal = ObjectTracker::GetAny<Goal>();
    _goalHealth = goal ? goal->GetHealth() : nullptr;
    if (!_goalHealth) {
        Engine::Log::Error("[HUD] No base with health in the level for the health counter");
        return;
    }
    m_damaged = _goalHealth->onDamaged.Subscribe([this](float health) { Show(health); });
    m_healed = _goalHealth->onHealed.Subscribe([this](float health) { Show(health); });
    // The events report changes only, so the starting value is shown by hand.
    Show(_goalHealth->Current());
}

void GoalHPCounter::OnDestroy() {
    m_damaged.Reset();
    m_healed.Reset();
}

void GoalHPCounter::Show(float health) {
    // Fractions are kept: 87.5 shows as 87.5.
    if (_hpText) _hpText->SetText(fmt::format("{0}", health));
}

}  // namespace Game
