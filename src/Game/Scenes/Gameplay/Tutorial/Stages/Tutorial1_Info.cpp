/*
 * Plays two captions in one timed stage by restarting its timer between them.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial1_Info.h"

#include <utility>

namespace Game {

void Tutorial1_Info::OnStart(TutorialLinks links) {
    TutorialTimedStage::OnStart(std::move(links));
    m_links.SetCaption("Enemies appear from the portal");
    m_textsShown = 1;
}

bool Tutorial1_Info::Step() {
    if (TutorialTimedStage::Step()) return true;
    if (m_textsShown == 1) {
        m_links.SetCaption("Don't let them reach your base!");
        ++m_textsShown;
        // Gives the second caption its own 5 s; m_textsShown is 2 by now, so the next expiry ends
        // the stage.
        m_timer = 0.0f;
        return true;
    }
    return false;
}

}  // namespace Game
