#pragma once
#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"

namespace Game {

// Pauses the level and points at the buy button for 20 s; then shows the wave counter.
class Tutorial4_Buy : public ITutorialStage {
public:
    static constexpr float kDuration = 20.0f;

    void OnStart(TutorialLinks links) override;
    bool Step() override;
    void OnFinish() override;

private:
    TutorialLinks m_links;
    float m_timer = 0.0f;  // seconds elapsed
};

}  // namespace Game
