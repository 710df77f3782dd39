/*
 * Enters the camera control components in the registry passed in, one call per type, and keeps no
 * state.
 */
#include "Game/Scenes/Gameplay/CameraControls/RegisterCameraControls.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Game/Scenes/Gameplay/CameraControls/CameraDragMove.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraSize.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraZoomControls.h"
#include "Game/Scenes/Gameplay/CameraControls/VirtualCamera.h"

namespace Game {

// LensSettings gets no call: it is a plain struct that VirtualCamera visits as a field.
void RegisterCameraControlTypes(Engine::ComponentRegistry& registry) {
    registry.Register<CameraDragMove>();
    registry.Register<OrthoCameraSize>();
    registry.Register<OrthoCameraZoomControls>();
    registry.Register<VirtualCamera>();
}

}  // namespace Game
