/*
 * Converts between world, viewport and screen coordinates for a camera, and keeps the world's list
 * of enabled cameras. Sizes flow from the screen through PixelRect to Aspect and the projection.
 * Space is left-handed with z pointing forward, and the z of a converted point is its distance
 * along the camera's forward axis.
 */
#include "Engine/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "RenderLists.h"

namespace Engine {
namespace {

// World-space canvases are hit through the main camera unless set otherwise.
[[maybe_unused]] const bool g_canvasCameraSet = [] {
    UI::Canvas::SetDefaultEventCamera([](const Vector2& screen, Vector3& origin, Vector3& direction) {
        Camera* main = Camera::Main();
        if (!main) return false;
        Ray ray = main->ScreenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
        return true;
    });
    return true;
}();

}  // namespace

// The first match in list order wins; null means no enabled camera carries the tag.
Camera* Camera::Main() {
    for (Camera* c : World::CurrentState<RenderLists>().cameras)
        if (c->IsActiveAndEnabled() && c->Owner()->Tag() == kMainCameraTag) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return World::CurrentState<RenderLists>().cameras; }

void Camera::OnEnable() { RenderLists::Of(*this).cameras.push_back(this); }
void Camera::OnDisable() { RenderLists::Remove(RenderLists::Of(*this).cameras, this); }

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // The viewport holds fractions of the screen: {0.5, 0, 0.5, 1} on 1280x720 gives {640, 0, 640,
    // 720}.
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled transform does not distort the view.
    Matrix4 pose = glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (projection == ProjectionKind::Orthographic) {
        // orthographicSize is half the visible height: 5 at aspect 2 shows an area 20 wide and 10
        // high.
        float h = orthographicSize;
        float w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 viewPos = ViewMatrix() * Vector4(world, 1.0f);
    Vector4 clip = ProjectionMatrix() * viewPos;
    float w = clip.w != 0.0f ? clip.w : 1e-20f;
    // Behind a perspective camera w is negative and x and y come out mirrored, so check that z is
    // positive before using them.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, viewPos.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Reverses WorldToScreenPoint, with screen.z as the depth. At a 90 degree field of view, aspect 2
// and depth 10, the right edge lies 20 units sideways. An empty rectangle is treated as its
// centre.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect r = PixelRect();
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    Vector3 local;
    if (projection == ProjectionKind::Orthographic) {
        local = {nx * orthographicSize * Aspect(), ny * orthographicSize, screen.z};
    } else {
        float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {nx * tanHalf * Aspect() * screen.z, ny * tanHalf * screen.z, screen.z};
    }
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Transform& t = GetTransform();
    Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen, nearClip));
    if (projection == ProjectionKind::Orthographic) return {nearPoint, glm::normalize(t.Forward())};
    // Needs a nearClip above zero; otherwise the two points coincide and there is no direction.
    return {nearPoint, glm::normalize(nearPoint - t.Position())};
}

}  // namespace Engine
