#pragma once
#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Game {

// Reacts to the back key (Escape) while enabled, through the `BackButtonListener` service.
class BackButton : public Engine::Component {
public:
    // Invoked on an accepted press when no interface button is attached.
    Engine::Event<>& onClicked() { return m_onClickedEvent; }

    // Whether this button takes the press.
    bool OnBackButtonPressed();

    static constexpr float kSwallowSeconds = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Clicks the attached interface button. Returns false when none is attached (or it
    // was destroyed); otherwise `clicked` tells whether it could take the click.
    // The interface button arrives with the UI canvas; until then nothing is attached.
    bool TryClickAttachedButton(bool& clicked);

    Engine::Event<> m_onClickedEvent;
    float m_buttonPressedListTime = 0.0f;
};

}  // namespace Game
