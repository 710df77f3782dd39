#pragma once
#include <utility>

#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"

namespace Game {

// Runs for a time of scaled frame time and shows nothing.
class TutorialWait : public ITutorialStage {
public:
    explicit TutorialWait(float time) : m_timer(time) {}

    void OnStart(TutorialLinks links) override { m_links = std::move(links); }
    bool Step() override;
    void OnFinish() override {}

protected:
    TutorialLinks m_links;
    float m_timer;  // seconds left
};

}  // namespace Game
