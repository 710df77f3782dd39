#pragma once
#include <cstdint>

#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialTimedStage.h"

namespace Game {

// Two captions of 5 s each: where the enemies come from, then what they must not reach.
class Tutorial1_Info : public TutorialTimedStage {
public:
    static constexpr float kCaptionTime = 5.0f;

    Tutorial1_Info() : TutorialTimedStage(kCaptionTime) {}

    void OnStart(TutorialLinks links) override;
    bool Step() override;
    void OnFinish() override { m_links.SetCaption(""); }

private:
    int32_t m_textsShown = 0;
};

}  // namespace Game
