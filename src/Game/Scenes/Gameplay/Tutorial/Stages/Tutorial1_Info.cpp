#include "Game/Scenes/Gameplay/Tutorial/Stages/Tutorial1_Info.h"

#include <utility>

#include "Engine/Time.h"

namespace Game {

void Tutorial1_Info::OnStart(TutorialLinks links) {
    m_links = std::move(links);
    m_timer = 0.0f;
    m_links.SetCaption("Enemies appear from the portal");
    m_textsShown = 1;
}

bool Tutorial1_Info::Step() {
    m_timer += Engine::Time::DeltaTime();
    if (m_timer < kCaptionTime) return true;
    if (m_textsShown == 1) {
        m_links.SetCaption("Don't let them reach your base!");
        ++m_textsShown;
        m_timer = 0.0f;
        return true;
    }
    return false;
}

}  // namespace Game
