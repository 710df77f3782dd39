#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Game {

// Pans the camera rig by dragging the ground under the finger, within [minPosition, maxPosition]
// on x and z. Tracked.
class CameraDragMove : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.CameraDragMove";

    float dragSpeed = 1.0f;
    Engine::Vector2 minPosition{-10.0f, -10.0f};
    Engine::Vector2 maxPosition{10.0f, 10.0f};
    float dragThreshold = 0.01f;

    // Panning on or off; ends a drag under way.
    void SetDragActive(bool active);
    bool IsDragActive() const { return _isDragActive; }
    bool IsDragging() const { return _isDragging; }

    // Where the ray from the main camera through the screen point meets the ground (y = 0);
    // zero when it doesn't.
    static Engine::Vector3 GroundPoint(const Engine::Vector2& screen);

    template <class V>
    void VisitFields(V& v) {
        v.Field("dragSpeed", dragSpeed);
        v.Field("minPosition", minPosition);
        v.Field("maxPosition", maxPosition);
        v.Field("dragThreshold", dragThreshold);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Vector3 _dragOrigin{0.0f};
    bool _isDragging = false;
    bool _isDragActive = true;
};

}  // namespace Game
