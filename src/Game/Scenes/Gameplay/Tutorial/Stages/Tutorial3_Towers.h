#pragma once
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialTimedStage.h"

namespace Game {

// Shows a drag from the buy button to the bridge for 7 s; then shows the wave counter.
class Tutorial3_Towers : public TutorialTimedStage {
public:
    static constexpr float kDuration = 7.0f;

    Tutorial3_Towers() : TutorialTimedStage(kDuration) {}

    void OnStart(TutorialLinks links) override;
    void OnFinish() override;
};

// The same demonstration, kept for lists that merge cards or install towers.
class Tutorial5_Merge : public Tutorial3_Towers {};
class Tutorial6_Install : public Tutorial3_Towers {};

}  // namespace Game
