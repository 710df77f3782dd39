/*
 * Gives aiming screens their shared parts: a panel to show and hide, a ray from a screen point
 * into the world, and a marker placed at the hit. OnStart looks up the attack buttons and the main
 * camera.
 */
#include "Game/Scenes/Gameplay/UI/AimingScreen.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

namespace {
constexpr float kRayLength = 1000.0f;
}

void AimingScreen::OnStart() {
    _attackButtonsController = ObjectTracker::GetAny<AttackButtonsController>();
    _mainCamera = Engine::Camera::Main();
}

void AimingScreen::OnDestroy() {
    _attackButtonsController.Reset();
    _mainCamera.Reset();
}

bool AimingScreen::IsShown() const { return ScreenPanel::IsShown(m_animation); }

void AimingScreen::ShowPanel() { ScreenPanel::Show(m_animation, m_animationClip); }

void AimingScreen::HidePanel() { ScreenPanel::Hide(m_animation); }

// Both parameters are taken by value, so they live on in the coroutine across the wait. The
// callback runs after the hide has been requested and may be empty.
Engine::Routine AimingScreen::HideAfter(float seconds, std::function<void()> after) {
    co_await Engine::Wait::Seconds(seconds);
    HidePanel();
    if (after) after();
}

bool AimingScreen::GroundHit(const Engine::Vector2& screen, bool triggersCount, Engine::Vector3& point) const {
    // Falls back to the current main camera when the stored handle is empty.
    Engine::Camera* camera = _mainCamera ? _mainCamera.Get() : Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray.origin, ray.direction, kRayLength, hit, Engine::Physics::kAllLayers, true))
        return false;
    // A trigger as the reported hit counts as a miss, with no second ray to look behind it. On any
    // miss the caller's point is left unchanged.
    if (!triggersCount && hit.collider && hit.collider->isTrigger) return false;
    point = hit.point;
    return true;
}

Engine::SceneObject* AimingScreen::PlaceMarker(const Engine::TemplateRef& marker, const Engine::Vector3& point,
                                               float height) {
    // The hit's own y is dropped: point (3, 0.7, 5) with height 0.1 puts the marker at (3, 0.1,
    // 5).
    return Engine::Instantiate(marker, {point.x, height, point.z}, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Game
