/*
 * Runs the effect from enable to disable: a routine waits, then starts an endless scale tween, and
 * ends.
 */
#include "Game/Visuals/StarShine.h"

#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

namespace {

float RandomIn(const Engine::Vector2& range) { return Engine::Random::Range(range.x, range.y); }

}  // namespace

void StarShine::OnEnable() { m_routine = StartRoutine(Twinkle()); }

void StarShine::OnDisable() {
    // Both calls are needed: the routine may still be waiting, or may have finished and left its
    // endless tween running.
    StopRoutine(m_routine);
    Engine::Tweens::Kill(&GetTransform());
}

Engine::Routine StarShine::Twinkle() {
    co_await Engine::Wait::Seconds(RandomIn(m_randomDelay));
    const Engine::Vector3 punch = Engine::Vector3(1.0f, 1.0f, 1.0f) * RandomIn(m_randomScaling);
    Engine::Tweens::PunchScale(GetTransform(), punch, RandomIn(m_randomDuration), m_vibrato, m_elasticity)
        ->SetLoops(-1, Engine::LoopType::Restart);
}

}  // namespace Game
