#pragma once

namespace Game {

// Base of the settings handed to a scene's controller.
class SceneSettings {
public:
    virtual ~SceneSettings() = 0;
};

inline SceneSettings::~SceneSettings() = default;

}  // namespace Game
