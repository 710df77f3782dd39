/*
 * Connects hit effects to a bullet's applyEffects event and turns each hit into a status component
 * on the object struck. The subscription is made at the first enable that finds a bullet; after
 * that m_listening alone opens and closes it, so switching off and on does not double the effect.
 */
#include "Game/Scenes/Gameplay/Bullets/ApplyBulletEffect.h"

#include <cmath>

#include "Game/Scenes/Gameplay/Bullets/Poisoned.h"
#include "Game/Scenes/Gameplay/Bullets/SpeedModifier.h"
#include "Game/Scenes/Gameplay/LevelSetup.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Utility/Extensions/ComponentExtensions.h"

namespace Game {

void ApplyBulletEffect::OnCreate() {
    if (m_bullet.IsNull()) m_bullet = Engine::Handle<BulletBase>(GetComponent<BulletBase>());
}

void ApplyBulletEffect::OnEnable() {
    m_listening = true;
    if (!m_bullet || m_subscription.IsActive()) return;
    m_subscription = m_bullet->applyEffects.Subscribe([this](Engine::SceneObject& hit) {
        if (m_listening) ApplyEffect(hit);
    });
}

void ApplyBulletEffect::OnDisable() { m_listening = false; }

void ApplyPoisonEffect::ApplyEffect(Engine::SceneObject& someEntity) {
    float total = m_baseTotalDamage;
    // With a LevelSetup in the tracker the total is rounded down, so 12.7 becomes 12; without one
    // it stays 12.7.
    if (ObjectTracker::GetAny<LevelSetup>()) total = std::floor(m_baseTotalDamage);
    ComponentExtensions::GetOrAddComponent<Poisoned>(&someEntity)->Refresh(m_tickInterval, m_tickCount, total);
}

void ApplySlowEffect::ApplyEffect(Engine::SceneObject& someEntity) {
    ComponentExtensions::GetOrAddComponent<SpeedModifier>(&someEntity)->Apply(m_speedMultiplier, m_duration);
}

}  // namespace Game
