#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial3_Towers.h"

#include <utility>

#include "Engine/Log.h"
#include "Engine/Time.h"

namespace Game {

void Tutorial3_Towers::OnStart(TutorialLinks links) {
    m_links = std::move(links);
    m_timer = 0.0f;
    Engine::Log::Message("Tutorial3_Towers on start");
    m_links.ShowDrag(m_links.buyButton, m_links.bridge);
    m_links.SetCaption("Towers only shoot when they are on the path from portal to the base");
}

bool Tutorial3_Towers::Step() {
    m_timer += Engine::Time::DeltaTime();
    return m_timer < kDuration;
}

void Tutorial3_Towers::OnFinish() {
    m_links.SetCaption("");
    m_links.HideFinger();
    m_links.ShowWavesCounter();
}

}  // namespace Game
