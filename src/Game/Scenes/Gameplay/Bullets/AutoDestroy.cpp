/*
 * Counts down by frame time and releases the owner at zero; OnStart and OnReuse both refill the
 * timer.
 */
#include "Game/Scenes/Gameplay/Bullets/AutoDestroy.h"

#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Bullets/BulletContainer.h"

namespace Game {

void AutoDestroy::OnStart() { _timer = _timeToDestroy; }

void AutoDestroy::OnUpdate() {
    _timer -= Engine::World::Current().DeltaTime();
    if (_timer <= 0.0f) BulletContainer::Release(Owner());
}

}  // namespace Game
