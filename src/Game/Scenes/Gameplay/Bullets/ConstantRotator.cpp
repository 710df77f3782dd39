/*
 * Turns the assigned object by rotation times frame time, so its speed doesn't depend on frame
 * rate.
 */
#include "Game/Scenes/Gameplay/Bullets/ConstantRotator.h"

#include "Engine/World.h"

namespace Game {

void ConstantRotator::OnUpdate() {
    if (_objectToRotate) _objectToRotate->GetTransform().Rotate(rotation * Engine::World::Current().DeltaTime());
}

}  // namespace Game
