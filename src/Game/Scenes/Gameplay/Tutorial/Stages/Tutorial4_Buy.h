#pragma once
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialTimedStage.h"

namespace Game {

// Pauses the level and points at the buy button for 20 s; then shows the wave counter.
class Tutorial4_Buy : public TutorialTimedStage {
public:
    static constexpr float kDuration = 20.0f;

    Tutorial4_Buy() : TutorialTimedStage(kDuration) {}

    void OnStart(TutorialLinks links) override;
    void OnFinish() override;
};

}  // namespace Game
