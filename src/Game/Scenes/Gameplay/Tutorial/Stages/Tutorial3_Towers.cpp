/*
 * Demonstrates a drag while the level keeps running, as nothing here pauses it.
 */
#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial3_Towers.h"

#include <utility>

#include "Engine/Log.h"

namespace Game {

void Tutorial3_Towers::OnStart(TutorialLinks links) {
    // Must come first: the base stores the links used below and zeroes the timer.
    TutorialTimedStage::OnStart(std::move(links));
    Engine::Log::Message("Tutorial3_Towers on start");
    m_links.ShowDrag(m_links.buyButton, m_links.bridge);
    m_links.SetCaption("Towers only shoot when they are on the path from portal to the base");
}

void Tutorial3_Towers::OnFinish() {
    m_links.SetCaption("");
    m_links.HideFinger();
    m_links.ShowWavesCounter();
}

}  // namespace Game
