#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Scenes/BoundEvent.h"

namespace Game {

// A point of the level that the player taps in the world; InputController routes taps to it.
class InputButtonMarker : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.InputButtonMarker";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_clickRadius", m_clickRadius);
        v.Field("m_onClickEvent", m_onClickEvent);
        v.Field("m_clickCooldown", m_clickCooldown);
    }

    // World units from the marker within which a tap still hits it.
    float ClickRadius() const { return m_clickRadius; }
    // Seconds of real time during which taps are ignored after a hit.
    float ClickCooldown() const { return m_clickCooldown; }
    const Engine::BoundEvent& OnClickEvent() const { return m_onClickEvent; }
    Engine::BoundEvent& OnClickEvent() { return m_onClickEvent; }

    void SetClickRadius(float radius) { m_clickRadius = radius; }
    void SetClickCooldown(float seconds) { m_clickCooldown = seconds; }

    // Raises the bound event when one is set.
    void OnClicked();

protected:
    void OnCreate() override;

private:
    float m_clickRadius = 0.5f;
    Engine::BoundEvent m_onClickEvent;
    float m_clickCooldown = 0.5f;
};

}  // namespace Game
