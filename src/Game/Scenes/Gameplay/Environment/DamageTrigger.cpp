/*
 * Applies the configured fall damage to an object that enters the trigger, then destroys that
 * object whether or not it has a Health.
 */
#include "Game/Scenes/Gameplay/Environment/DamageTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

void DamageTrigger::OnTriggerBegin(Engine::Collider& other) {
    Engine::SceneObject* entering = other.Owner();
    if (!Engine::Object::IsAlive(entering)) return;
    if (auto* health = entering->GetComponent<Health>()) {
        bool isDeath = false;
        health->DealFallDamage(damage, isDeath);
    }
    Engine::Destroy(entering);
}

}  // namespace Game
