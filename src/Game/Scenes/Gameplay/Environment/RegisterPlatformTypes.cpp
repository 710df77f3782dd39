/*
 * Registers both platform components and publishes the step method of each under a text name, so a
 * step can be started without the platform's key.
 */
#include "Game/Scenes/Gameplay/Environment/RegisterPlatformTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/Environment/MovingPlatform.h"
#include "Game/Scenes/Gameplay/Environment/RotatingPlatform.h"

namespace Game {

void RegisterPlatformTypes(Engine::ComponentRegistry& registry) {
    registry.Register<RotatingPlatform>();
    registry.Method<RotatingPlatform>("PerformNextRotation", &RotatingPlatform::PerformNextRotation);
    registry.Register<MovingPlatform>();
    registry.Method<MovingPlatform>("PerformNextChange", &MovingPlatform::PerformNextChange);
}

}  // namespace Game
