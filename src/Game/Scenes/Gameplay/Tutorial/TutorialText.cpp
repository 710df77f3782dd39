/*
 * Runs one caption animation at a time, replacing the one in progress.
 */
#include "Game/Scenes/Gameplay/Tutorial/TutorialText.h"

#include "Game/Scenes/Gameplay/UI/CanvasGroupFade.h"

namespace Game {

void TutorialText::SetText(const std::string& text) {
    // The old sequence would otherwise go on changing the same container and text.
    if (m_animation) m_animation->Kill();
    m_animation = CanvasGroupFade::SwapText(m_container, m_text, text, m_fadingDuration, m_fadingDuration);
    m_animation->SetLink(this);
}

const std::string& TutorialText::Text() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string empty;
    return m_text ? m_text->GetText() : empty;
}

void TutorialText::OnDestroy() {
    if (m_animation) m_animation->Kill();
    m_animation.reset();
}

}  // namespace Game
