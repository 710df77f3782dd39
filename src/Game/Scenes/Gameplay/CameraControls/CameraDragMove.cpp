/*
 * Turns the first touch into movement of the rig on x and z. A touch that begins off the UI stores
 * the ground point under it; later moves compare that point with the one now under the finger and
 * shift the rig by the difference. Both points come from GroundPoint, so distances are in world
 * units, not pixels.
 */
#include "Game/Scenes/Gameplay/CameraControls/CameraDragMove.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Input/TouchInput.h"
#include "Engine/Render/Camera.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/Utility/RaycastUtilities.h"

namespace Game {

void CameraDragMove::OnCreate() { ObjectTrackerExtensions::Track<CameraDragMove>(this); }

void CameraDragMove::SetDragActive(bool active) {
    _isDragActive = active;
    // Cleared when switching on as well, so panning needs a fresh touch.
    _isDragging = false;
}

Engine::Vector3 CameraDragMove::GroundPoint(const Engine::Vector2& screen) {
    Engine::Vector3 point{0.0f};
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !RaycastUtilities::ScreenPointOnPlane(*camera, screen, 0.0f, point)) return Engine::Vector3(0.0f);
    return point;
}

void CameraDragMove::OnUpdate() {
    if (!_isDragActive) return;
    // The primary pointer: the first finger (the mouse is finger 0 on the desktop).
    const auto& touches = Engine::TouchInput::Touches();
    if (touches.empty()) return;
    const Engine::Touch& touch = touches.front();
    // Over the UI the drag is only suspended: its origin stays, and it resumes when the finger
    // leaves. A touch that began on the UI never set _isDragging, so sliding off it doesn't pan.
    if (Engine::UI::EventSystem::Current() && Engine::UI::EventSystem::IsPointerOverUI(touch.position)) {
        if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) _isDragging = false;
        return;
    }
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            _dragOrigin = GroundPoint(touch.position);
            _isDragging = true;
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: {
            if (!_isDragging) break;
            // Origin minus current, so the rig moves against the finger: grabbed at x = 5 and now
            // over x = 3 gives +2.
            const Engine::Vector3 move = _dragOrigin - GroundPoint(touch.position);
            // Compares squares to spare a root. The origin stays put here, so slow movement adds
            // up until it passes the threshold.
            if (glm::dot(move, move) <= dragThreshold * dragThreshold) break;
            Engine::Transform& rig = GetTransform();
            Engine::Vector3 position = rig.Position();
            position.x = std::clamp(position.x + dragSpeed * move.x, minPosition.x, maxPosition.x);
            // The limits are 2D: their y bounds the rig's z.
            position.z = std::clamp(position.z + dragSpeed * move.z, minPosition.y, maxPosition.y);
            rig.SetPosition(position);
            // Sampled again after the rig has moved, since the same screen point may now lie over
            // other ground; the next move is measured from there.
            _dragOrigin = GroundPoint(touch.position);
            break;
        }
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            _isDragging = false;
            break;
    }
}

}  // namespace Game
