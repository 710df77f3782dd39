#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// A hand that follows the mouse for screen recordings; C shows and hides it.
class FingerMousePointer : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.FingerMousePointer";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_canvasGroup", m_canvasGroup);
        v.Field("m_fadingDuration", m_fadingDuration);
        v.Field("m_fadingEasing", m_fadingEasing);
        v.Field("m_fingerContainer", m_fingerContainer);
        v.Field("m_idleState", m_idleState);
        v.Field("m_pressedState", m_pressedState);
        v.Field("m_mouseButtonId", m_mouseButtonId);
        v.Field("m_isVisible", m_isVisible);
    }

    // Fades the hand in or out; nothing when it already is so.
    void SetFingerVisible(bool shouldBeVisible);
    bool IsVisible() const { return m_isVisible; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Handle<Engine::UI::CanvasGroup> m_canvasGroup;
    float m_fadingDuration = 0.25f;
    Engine::Ease m_fadingEasing = Engine::Ease::OutQuad;
    Engine::Handle<Engine::UI::RectTransform> m_fingerContainer;
    Engine::Handle<Engine::SceneObject> m_idleState;
    Engine::Handle<Engine::SceneObject> m_pressedState;
    int m_mouseButtonId = 0;
    bool m_isVisible = false;
};

}  // namespace Game
