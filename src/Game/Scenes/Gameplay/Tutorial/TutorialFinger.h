#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

// The tutorial's hand: shows a tap on a target, or a drag from one target to another, in a loop
// until hidden. Targets are interface elements or world objects.
class TutorialFinger : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TutorialFinger";

    void ShowClick(Engine::SceneObject* target);
    void ShowDrag(Engine::SceneObject* from, Engine::SceneObject* to);
    void Hide();

    // Fades the hand in or out; nothing when it already is so.
    void SetVisible(bool shouldBeVisible);
    // The pressing hand when true, the open one otherwise.
    void SetClicked(bool value);
    // The target's place as a point of this component's rectangle (z = 0).
    Engine::Vector3 ScreenPosition(Engine::SceneObject* target) const;

    bool IsVisible() const { return m_isVisible; }
    Engine::SceneObject* Target() const { return m_target.Get(); }
    Engine::SceneObject* Destination() const { return m_destination.Get(); }
    float Alpha() const { return m_canvasGroup ? m_canvasGroup->alpha : 0.0f; }
    bool IsPressed() const { return m_pressedState && m_pressedState->IsActiveSelf(); }
    Engine::Vector3 FingerPosition() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_canvasGroup", m_canvasGroup);
        v.Field("m_fadingDuration", m_fadingDuration);
        v.Field("m_fadingEasing", m_fadingEasing);
        v.Field("m_speed", m_speed);
        v.Field("m_fingerTransform", m_fingerTransform);
        v.Field("m_idleState", m_idleState);
        v.Field("m_pressedState", m_pressedState);
        v.Field("m_camera", m_camera);
    }

protected:
    void OnCreate() override;

private:
    Engine::Routine ClickLoop();
    Engine::Routine DragLoop();
    void PlaceAt(const Engine::Vector3& position);
    // The open hand, fading in at the target.
    void AppearAtTarget();

    Engine::Handle<Engine::UI::CanvasGroup> m_canvasGroup;
    float m_fadingDuration = 0.25f;
    Engine::Ease m_fadingEasing = Engine::Ease::OutQuad;
    float m_speed = 600.0f;
    Engine::Handle<Engine::UI::RectTransform> m_fingerTransform;
    Engine::Handle<Engine::SceneObject> m_idleState;
    Engine::Handle<Engine::SceneObject> m_pressedState;
    Engine::Handle<Engine::Camera> m_camera;  // the main camera when unset
    bool m_isVisible = false;
    Engine::Handle<Engine::SceneObject> m_target;
    Engine::Handle<Engine::SceneObject> m_destination;
};

}  // namespace Game
