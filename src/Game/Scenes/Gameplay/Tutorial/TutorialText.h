#pragma once
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Game {

// The tutorial's caption: a new text fades the old one out and itself in.
class TutorialText : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TutorialText";

    // Fades out (in proportion to the alpha left), sets the text, fades in; the empty text stays hidden.
    void SetText(const std::string& text);

    // The text shown (or being faded to, once the fade-out ended).
    const std::string& Text() const;
    float Alpha() const { return m_container ? m_container->alpha : 0.0f; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_container", m_container);
        v.Field("m_text", m_text);
        v.Field("m_fadingDuration", m_fadingDuration);
    }

protected:
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::CanvasGroup> m_container;
    Engine::Handle<Engine::UI::Text> m_text;
    float m_fadingDuration = 0.3f;
    Engine::SequenceHandle m_animation;
};

}  // namespace Game
