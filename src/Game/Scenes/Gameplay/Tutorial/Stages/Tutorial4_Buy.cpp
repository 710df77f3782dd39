/*
 * Points at the buy button while the level is paused, and undoes both at the finish.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial4_Buy.h"

#include <utility>

namespace Game {

void Tutorial4_Buy::OnStart(TutorialLinks links) {
    // The base fills m_links, which the calls below go through.
    TutorialTimedStage::OnStart(std::move(links));
    m_links.ShowClick(m_links.buyButton);
    m_links.SetCaption("Let's buy a new tower");
    m_links.SetPaused(true);
}

void Tutorial4_Buy::OnFinish() {
    m_links.SetCaption("");
    m_links.HideFinger();
    m_links.ShowWavesCounter();
    m_links.SetPaused(false);
}

}  // namespace Game
