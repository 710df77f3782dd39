#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial4_Buy.h"

#include <utility>

#include "Engine/Time.h"

namespace Game {

void Tutorial4_Buy::OnStart(TutorialLinks links) {
    m_links = std::move(links);
    m_timer = 0.0f;
    m_links.ShowClick(m_links.buyButton);
    m_links.SetCaption("Let's buy a new tower");
    m_links.SetPaused(true);
}

bool Tutorial4_Buy::Step() {
    m_timer += Engine::Time::DeltaTime();
    return m_timer < kDuration;
}

void Tutorial4_Buy::OnFinish() {
    m_links.SetCaption("");
    m_links.HideFinger();
    m_links.ShowWavesCounter();
    m_links.SetPaused(false);
}

}  // namespace Game
