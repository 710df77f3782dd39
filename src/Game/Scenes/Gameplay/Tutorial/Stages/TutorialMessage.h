#pragma once
#include <string>

#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialWait.h"

namespace Game {

// Shows a caption for a time, then clears it.
class TutorialMessage : public TutorialWait {
public:
    TutorialMessage(std::string text, float time) : TutorialWait(time), m_text(std::move(text)) {}

    void OnStart(TutorialLinks links) override;
    void OnFinish() override;

private:
    std::string m_text;
};

}  // namespace Game
