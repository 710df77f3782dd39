#pragma once
#include <utility>

#include "Game/Scenes/Gameplay/Tutorial/ITutorialStage.h"

namespace Game {

// A stage that runs while its scaled frame time adds up to less than its duration.
class TutorialTimedStage : public ITutorialStage {
public:
    void OnStart(TutorialLinks links) override {
        m_links = std::move(links);
        m_timer = 0.0f;
    }
    bool Step() override;

protected:
    explicit TutorialTimedStage(float duration) : m_duration(duration) {}

    TutorialLinks m_links;
    float m_timer = 0.0f;  // seconds elapsed

private:
    float m_duration;
};

}  // namespace Game
