#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Graphics/Rect.h"
#include "Engine/Math.h"
#include "Engine/Render/Ray.h"

namespace Engine {

enum class ProjectionKind { Perspective, Orthographic };
enum class ClearMode { SolidColor, DepthOnly, Nothing };

// Looks along its transform's +Z. Screen points are in pixels with the origin at the bottom-left
// of the screen; a screen point's z is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Camera";
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    ProjectionKind projection = ProjectionKind::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;             // cameras draw in increasing depth
    Rect viewport{0, 0, 1, 1};      // normalised screen rectangle
    int cullingMask = -1;           // bit i set: draws objects of layer i

    template <class V>
    void VisitFields(V& v) {
        v.Field("projection", projection);
        v.Field("fieldOfView", fieldOfView);
        v.Field("orthographicSize", orthographicSize);
        v.Field("nearClip", nearClip);
        v.Field("farClip", farClip);
        v.Field("clearMode", clearMode);
        v.Field("backgroundColor", backgroundColor);
        v.Field("depth", depth);
        v.Field("viewportX", viewport.x);
        v.Field("viewportY", viewport.y);
        v.Field("viewportWidth", viewport.width);
        v.Field("viewportHeight", viewport.height);
        v.Field("cullingMask", cullingMask);
    }

    // The first active and enabled camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    // Pixel rectangle on the current screen (Engine::Screen).
    Rect PixelRect() const;
    float Aspect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    Matrix4 ViewMatrix() const;        // world -> camera (left-handed, +Z forward)
    Matrix4 ProjectionMatrix() const;  // camera -> clip (OpenGL depth range -1..1)
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;  // x, y in 0..1 over the camera's rect
    // From the near plane through the pixel (perspective), or straight ahead (orthographic).
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }

    // Enabled cameras on active objects, in enable order.
    static const std::vector<Camera*>& AllCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
