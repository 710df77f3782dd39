#pragma once
#include <cstdint>

#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"

namespace Game {

// Two captions of 5 s each: where the enemies come from, then what they must not reach.
class Tutorial1_Info : public ITutorialStage {
public:
    static constexpr float kCaptionTime = 5.0f;

    void OnStart(TutorialLinks links) override;
    bool Step() override;
    void OnFinish() override { m_links.SetCaption(""); }

private:
    TutorialLinks m_links;
    float m_timer = 0.0f;  // seconds elapsed
    int32_t m_textsShown = 0;
};

}  // namespace Game
