#pragma once
#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"

namespace Game {

// Shows a drag from the buy button to the bridge for 7 s; then shows the wave counter.
class Tutorial3_Towers : public ITutorialStage {
public:
    static constexpr float kDuration = 7.0f;

    void OnStart(TutorialLinks links) override;
    bool Step() override;
    void OnFinish() override;

private:
    TutorialLinks m_links;
    float m_timer = 0.0f;  // seconds elapsed
};

// The same demonstration, kept for lists that merge cards or install towers.
class Tutorial5_Merge : public Tutorial3_Towers {};
class Tutorial6_Install : public Tutorial3_Towers {};

}  // namespace Game
