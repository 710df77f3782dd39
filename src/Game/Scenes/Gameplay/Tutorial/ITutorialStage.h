#pragma once
#include "Game/Scenes/Gameplay/Tutorial/TutorialLinks.h"

namespace Game {

// One step of the tutorial: started once, stepped every frame while it runs, finished once.
class ITutorialStage {
public:
    virtual ~ITutorialStage() = default;

    virtual void OnStart(TutorialLinks links) = 0;
    // True while the stage is still running.
    virtual bool Step() = 0;
    virtual void OnFinish() = 0;
};

}  // namespace Game
