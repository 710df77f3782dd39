#pragma once
#include "Modules/Scenes/SceneSettings.h"

namespace Game {

// The start-up scene takes no settings.
class StartUpSceneSettings : public SceneSettings {};

}  // namespace Game
