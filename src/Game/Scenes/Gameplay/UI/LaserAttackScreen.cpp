/*
 * Turns a finger stroke into a laser path and fires it. Show sets the length budget from the
 * config and turns camera dragging off; pointer positions are projected onto the plane at
 * m_worldYPosition and pass through AddPoint, which spends the budget, redraws the line and hands
 * the point to the laser attack. StartAttack runs at most once per Show, when the budget is used
 * up or the finger lifts, and _laserAttackStarted then blocks further input until the next Show.
 */
#include "Game/Scenes/Gameplay/UI/LaserAttackScreen.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Game/Scenes/Gameplay/Attacks/AttackButtonsController.h"
#include "Game/Scenes/Gameplay/Attacks/LaserActionableAttack.h"
#include "Game/Scenes/Gameplay/CameraControls/CameraDragMove.h"
#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/Utility/RaycastUtilities.h"

namespace Game {

void LaserAttackScreen::OnCreate() { ObjectTrackerExtensions::Track<LaserAttackScreen>(this); }

void LaserAttackScreen::OnStart() {
    AimingScreen::OnStart();
    _cameraDragMove = ObjectTracker::GetAny<CameraDragMove>();
    SetLineVisible(false);
}

void LaserAttackScreen::OnDestroy() {
    AimingScreen::OnDestroy();
    _cameraDragMove.Reset();
}

void LaserAttackScreen::Show(const std::shared_ptr<AttackButtonConfig>& config, int currentLevel) {
    _laserAttackButtonConfig = std::dynamic_pointer_cast<LaserAttackButtonConfig>(config);
    // A config of another type gives a budget of 0, so the second point taken fires the laser at
    // once.
    _initialLaserLenght = _laserAttackButtonConfig ? _laserAttackButtonConfig->LaserLengthAt(currentLevel) : 0.0f;
    _currentLaserLenght = _initialLaserLenght;
    _laserAttackStarted = false;
    points.clear();
    if (m_amountText)
        m_amountText->SetText(ScreenPanel::DecimalText(_currentLaserLenght) + "/" +
                              ScreenPanel::DecimalText(_initialLaserLenght));
    ShowPanel();
    SetDragActive(false);
}

void LaserAttackScreen::OnPointerDown(Engine::UI::PointerEventData& e) {
    // A press after the laser fired belongs to no path (the screen is hiding).
    if (_laserAttackStarted) return;
    points.clear();
    AddScreenPoint(e.position);
    SetLineVisible(true);
}

void LaserAttackScreen::OnDrag(Engine::UI::PointerEventData& e) {
    if (!_laserAttackStarted) AddScreenPoint(e.position);
}

void LaserAttackScreen::OnPointerUp(Engine::UI::PointerEventData&) {
    // Without a point there is no path to sweep: the screen waits for another stroke.
    if (!_laserAttackStarted && !points.empty()) StartAttack();
}

void LaserAttackScreen::AddScreenPoint(const Engine::Vector2& screen) {
    Engine::Camera* camera = _mainCamera ? _mainCamera.Get() : Engine::Camera::Main();
    Engine::Vector3 point;
    // Where the screen point does not project onto the plane, the stroke simply gains no point.
    if (camera && RaycastUtilities::ScreenPointOnPlane(*camera, screen, m_worldYPosition, point)) AddPoint(point);
}

void LaserAttackScreen::AddPoint(const Engine::Vector3& point) {
    if (_laserAttackStarted) return;
    const bool first = points.empty();
    if (!first) {
        const float distance = glm::distance(points.back(), point);
        // With a minimum of 0.5 and a budget of 5, a point 0.4 away is ignored and costs nothing,
        // one 3 away leaves 2, and a next one 2.5 away leaves -0.5 and fires; that last point
        // still belongs to the path.
        if (distance <= _pointsMinDistance) return;
        _currentLaserLenght -= distance;
    }
    points.push_back(point);
    if (_lineRenderer) _lineRenderer->positions = points;
    if (_attackButtonsController && _attackButtonsController->laserActionableAttack)
        _attackButtonsController->laserActionableAttack->SetPoint(point);
    // The first point spends nothing, so the text stays as Show set it.
    if (first) return;
    const bool exhausted = _currentLaserLenght <= 0.0f;
    UpdateText(exhausted);
    if (exhausted) StartAttack();
}

void LaserAttackScreen::UpdateText(bool exhausted) {
    if (!m_amountText) return;
    const std::string budget = ScreenPanel::DecimalText(_initialLaserLenght);
    // Truncated, not rounded: 2.7 left shows as 2. An overspent budget is negative, hence the
    // fixed 0.
    m_amountText->SetText(exhausted ? "0/" + budget
                                    : fmt::format("{}/{}", static_cast<int>(std::trunc(_currentLaserLenght)), budget));
}

void LaserAttackScreen::StartAttack() {
    // Set first, so that the release following an exhausted budget does not fire a second time.
    _laserAttackStarted = true;
    SetLineVisible(false);
    if (_attackButtonsController && _attackButtonsController->laserActionableAttack)
        _attackButtonsController->laserActionableAttack->Attack();
    SetDragActive(true);
    StartRoutine(HideAfter(kHideSeconds, {}));
}

void LaserAttackScreen::SetLineVisible(bool visible) {
    if (_lineRenderer) _lineRenderer->Owner()->SetActive(visible);
}

void LaserAttackScreen::SetDragActive(bool active) {
    if (_cameraDragMove) _cameraDragMove->SetDragActive(active);
}

}  // namespace Game
