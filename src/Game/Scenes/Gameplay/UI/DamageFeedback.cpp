#include "Game/Scenes/Gameplay/UI/DamageFeedback.h"

#include "Game/Scenes/Gameplay/Environment/Goal.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void DamageFeedback::OnStart() {
    // An interface template can't refer to the level's base: it then follows the first tracked one.
    if (_baseHealth.IsNull())
        if (Goal* goal = ObjectTracker::GetAny<Goal>()) _baseHealth = goal->GetHealth();
    if (_baseHealth) m_damaged = _baseHealth->onDamaged.Subscribe([this](float) { Play(); });
    if (_damageAnimation) _damageAnimation->Stop();
}

void DamageFeedback::OnDestroy() { m_damaged.Reset(); }

void DamageFeedback::Play() {
    if (!_damageAnimation) return;
    _damageAnimation->Stop();
    _damageAnimation->Play();
}

}  // namespace Game
