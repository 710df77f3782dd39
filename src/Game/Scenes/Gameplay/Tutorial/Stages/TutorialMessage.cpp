/*
 * Adds a caption to a plain wait, set after the base has stored the links.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/TutorialMessage.h"

namespace Game {

void TutorialMessage::OnStart(TutorialLinks links) {
    TutorialWait::OnStart(std::move(links));
    m_links.SetCaption(m_text);
}

void TutorialMessage::OnFinish() { m_links.SetCaption(""); }

}  // namespace Game
