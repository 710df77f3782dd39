/*
 * Joins feedback players with two events that can be bound in scene data or subscribed to from
 * code. Scene data fills the players and the bound calls through VisitFields, while code reaches
 * the events through their accessors. The scale to restore is taken from the transform at creation
 * and is not a visited field.
 */
#pragma once
#include <string_view>

#include "Engine/Audio/FeedbackPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/UI/EventData.h"

namespace Game {

// Press and release feel for a button: feedback players on pointer down and up, and the two
// pointer events forwarded to scene-bound calls.
class SimpleButtonFeedbacks : public Engine::Component,
                              public Engine::UI::IPointerDownHandler,
                              public Engine::UI::IPointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "Game.SimpleButtonFeedbacks";

    // Raised with the pointer's data: code listeners get it, the scene-bound calls run after them.
    struct TriggerEvent {
        Engine::BoundEvent calls;
        Engine::Event<Engine::UI::PointerEventData&> listeners;

        // Either kind of receiver is enough: one code listener with no bound calls still counts as
        // set.
        bool IsSet() const { return !calls.IsEmpty() || listeners.HasListeners(); }
        void Invoke(Engine::UI::PointerEventData& data) {
            listeners.Raise(data);
            // Bound calls get no pointer data; a receiver that needs it must be a code listener.
            calls.Invoke();
        }

        template <class V>
        void VisitFields(V& v) {
            // Only the bound calls are visited; code listeners have to subscribe again at run
            // time.
            v.Field("calls", calls);
        }
    };

    void OnPressed();
    void OnReleased();

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

    // Returns a reference, so that subscribing changes this component's own event and not a copy.
    TriggerEvent& OnPointerDownEvent() { return m_onPointerDownEvent; }
    TriggerEvent& OnPointerUpEvent() { return m_onPointerUpEvent; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_onPressedScale", m_onPressedScale);
        v.Field("m_onReleasedScale", m_onReleasedScale);
        v.Field("m_onClicked", m_onClicked);
        v.Field("m_onPointerDownEvent", m_onPointerDownEvent);
        v.Field("m_onPointerUpEvent", m_onPointerUpEvent);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // Each player is optional; an unset one is skipped when a press or release is played.
    Engine::Handle<Engine::FeedbackPlayer> m_onPressedScale;
    Engine::Handle<Engine::FeedbackPlayer> m_onReleasedScale;
    Engine::Handle<Engine::FeedbackPlayer> m_onClicked;
    TriggerEvent m_onPointerDownEvent;
    TriggerEvent m_onPointerUpEvent;
    Engine::Vector3 m_originalScaling{1.0f, 1.0f, 1.0f};
};

}  // namespace Game
