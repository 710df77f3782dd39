/*
 * Animates a hand over interface or world targets with coroutines. ShowClick and ShowDrag store
 * the targets and start a loop, which places the hand, switches its open and pressed pictures and
 * fades it, until Hide stops it or a target is lost. Both kinds of target are turned into points
 * of this component's rectangle, so one placement method serves them all. The loops and the public
 * methods share the target handles and the visibility flag.
 */
#include "Game/Scenes/Gameplay/Tutorial/TutorialFinger.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/UI/CanvasGroupFade.h"

namespace Game {

namespace {

const char* Word(bool value) { return value ? "True" : "False"; }

// Brings the rectangles of the element's canvas up to date (they are laid out when drawn).
void LayOut(Engine::SceneObject* element) {
    if (!element) return;
    if (Engine::UI::Canvas* canvas = Engine::UI::Canvas::RootCanvasOf(element)) canvas->UpdateCanvas();
}

// Closer than this the drag has nowhere to go and ends at once.
constexpr float kSamePoint = 1e-4f;

}  // namespace

// Sets the alpha directly, so the hand starts hidden without a fade.
void TutorialFinger::OnCreate() {
    m_isVisible = false;
    if (m_canvasGroup) m_canvasGroup->alpha = 0.0f;
    SetClicked(false);
}

void TutorialFinger::ShowClick(Engine::SceneObject* target) {
    // Two loops must not move the same hand, so the old one is stopped before its targets are
    // replaced.
    StopAllRoutines();
    m_target = Engine::Handle<Engine::SceneObject>(target);
    m_destination.Reset();
    StartRoutine(ClickLoop());
}

void TutorialFinger::ShowDrag(Engine::SceneObject* from, Engine::SceneObject* to) {
    StopAllRoutines();
    m_target = Engine::Handle<Engine::SceneObject>(from);
    m_destination = Engine::Handle<Engine::SceneObject>(to);
    StartRoutine(DragLoop());
}

void TutorialFinger::Hide() {
    // Stopping the loop first keeps it from showing the hand again after the fade-out begins.
    StopAllRoutines();
    SetVisible(false);
    m_target.Reset();
    m_destination.Reset();
}

void TutorialFinger::SetVisible(bool shouldBeVisible) {
    Engine::Log::Messagef("Tutorial finger set visible {0} -> {1}", Word(m_isVisible), Word(shouldBeVisible));
    // Without this a repeated call would start the same fade again; the loops do call with an
    // unchanged value.
    if (shouldBeVisible == m_isVisible) return;
    m_isVisible = shouldBeVisible;
    CanvasGroupFade::FadeVisibility(m_canvasGroup, shouldBeVisible, m_fadingDuration, m_fadingEasing);
}

void TutorialFinger::SetClicked(bool value) {
    if (m_pressedState) m_pressedState->SetActive(value);
    if (m_idleState) m_idleState->SetActive(!value);
}

Engine::Vector3 TutorialFinger::ScreenPosition(Engine::SceneObject* target) const {
    // With no target, or no camera for a world target, the hand's present position is returned, so
    // it stays where it is.
    if (!target) return FingerPosition();
    auto* own = GetComponent<Engine::UI::RectTransform>();
    LayOut(own ? Owner() : nullptr);
    Engine::Vector2 screen;
    if (auto* rect = target->GetComponent<Engine::UI::RectTransform>()) {
        LayOut(target);
        const Engine::Vector2 centre = rect->GetRect().Center();
        // The element's world x and y are used as screen coordinates, while an object without a
        // RectTransform goes through the camera.
        const Engine::Vector4 world = target->GetTransform().LocalToWorld() * Engine::Vector4(centre, 0.0f, 1.0f);
        screen = {world.x, world.y};
    } else {
        Engine::Camera* camera = m_camera ? m_camera.Get() : Engine::Camera::Main();
        if (!camera) return FingerPosition();
        const Engine::Vector3 point = camera->WorldToScreenPoint(target->GetTransform().Position());
        screen = {point.x, point.y};
    }
    // Stays in screen coordinates when this component has no rectangle of its own.
    Engine::Vector2 local = screen;
    if (own) own->ScreenPointToLocalPoint(screen, nullptr, local);
    return {local.x, local.y, 0.0f};
}

Engine::Vector3 TutorialFinger::FingerPosition() const {
    return m_fingerTransform ? m_fingerTransform->GetTransform().LocalPosition() : Engine::Vector3(0.0f);
}

void TutorialFinger::AppearAtTarget() {
    PlaceAt(ScreenPosition(m_target.Get()));
    SetClicked(false);
    SetVisible(true);
}

void TutorialFinger::PlaceAt(const Engine::Vector3& position) {
    if (m_fingerTransform) m_fingerTransform->GetTransform().SetLocalPosition(position);
}

Engine::Routine TutorialFinger::ClickLoop() {
    SetVisible(false);
    // One cycle takes 6 s: the hand appears at 2 s, presses from 3 to 3.5 s, starts to fade at 4 s
    // and rests until 6 s.
    while (m_target) {
        co_await Engine::Wait::Seconds(2.0);
        // The target may have gone during the wait, so it is checked again before use.
        if (!m_target) break;
        AppearAtTarget();
        co_await Engine::Wait::Seconds(1.0);
        SetClicked(true);
        co_await Engine::Wait::Seconds(0.5);
        SetClicked(false);
        co_await Engine::Wait::Seconds(0.5);
        SetVisible(false);
        co_await Engine::Wait::Seconds(2.0);
    }
    SetVisible(false);
}

Engine::Routine TutorialFinger::DragLoop() {
    SetVisible(false);
    while (m_target && m_destination) {
        co_await Engine::Wait::Seconds(2.0);
        if (!m_target || !m_destination) break;
        AppearAtTarget();
        co_await Engine::Wait::Seconds(0.6);
        SetClicked(true);
        co_await Engine::Wait::Seconds(0.4);
        float t = 0.0f;
        while (t < 0.999f && m_target && m_destination) {
            co_await Engine::Wait::EndOfFrame();
            if (!m_target || !m_destination) break;
            // Both ends are worked out anew each frame, so the drag follows targets or a camera
            // that move.
            const Engine::Vector3 a = ScreenPosition(m_target.Get());
            const Engine::Vector3 b = ScreenPosition(m_destination.Get());
            // Dividing by the length keeps the speed even: at m_speed 600 and ends 300 apart, a
            // 0.02 s frame adds 0.04 to t, so the drag takes 25 such frames.
            const float distance = glm::length(b - a);
            // Ends that meet are reached at once (no division by a zero length).
            t = distance < kSamePoint ? 1.0f : std::clamp(t + m_speed * Engine::Time::DeltaTime() / distance, 0.0f, 1.0f);
            PlaceAt(a + (b - a) * t);
        }
        // Also reached when a target is lost in mid-drag: the hand still opens and fades out
        // before the outer loop ends.
        co_await Engine::Wait::Seconds(0.3);
        SetClicked(false);
        co_await Engine::Wait::Seconds(0.5);
        SetVisible(false);
        co_await Engine::Wait::Seconds(2.0);
    }
    SetVisible(false);
}

}  // namespace Game
