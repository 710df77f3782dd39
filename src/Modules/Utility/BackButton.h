#pragma once
#include <utility>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Game {

// Reacts to the back key (Escape) while enabled, through the `BackButtonListener` service.
class BackButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.BackButton";

    // Raised on an accepted press when no interface button is attached, after the
    // designer-bound calls of `m_onClickedEvent`.
    Engine::Event<>& onClicked() { return m_onClicked; }
    Engine::BoundEvent& onClickedEvent() { return m_onClickedEvent; }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_attachToUiButton", m_attachToUiButton);
        v.Field("m_onClickedEvent", m_onClickedEvent);
    }

    // When set, an accepted press clicks this interface button instead of `onClicked`.
    const Engine::Handle<Engine::UI::Button>& attachToUiButton() const { return m_attachToUiButton; }
    void SetAttachToUiButton(Engine::Handle<Engine::UI::Button> button) { m_attachToUiButton = std::move(button); }

    // Whether this button takes the press.
    bool OnBackButtonPressed();

    static constexpr float kSwallowSeconds = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Clicks the attached interface button. Returns false when none is attached (or it
    // was destroyed); otherwise `clicked` tells whether it could take the click.
    bool TryClickAttachedButton(bool& clicked);

    Engine::Handle<Engine::UI::Button> m_attachToUiButton;
    Engine::BoundEvent m_onClickedEvent;
    Engine::Event<> m_onClicked;
    float m_buttonPressedListTime = 0.0f;
};

}  // namespace Game
