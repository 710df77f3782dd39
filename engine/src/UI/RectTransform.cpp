/*
 * Derives a rect from its parent's size, the anchors, the size delta and the pivot, and writes the
 * resulting position into the object's Transform. Sizes are not cached: each request walks up the
 * parent chain, while the geometry setters push new positions down the subtree and then mark the
 * layout dirty. The last written position is remembered, so that moves made directly on the
 * Transform flow back into the anchored position. Other methods convert between screen and local
 * points.
 */
#include "Engine/UI/RectTransform.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

void RectTransform::SetAnchorMin(const Vector2& v) { m_anchorMin = v; Changed(); }
void RectTransform::SetAnchorMax(const Vector2& v) { m_anchorMax = v; Changed(); }
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) { m_anchorMin = min; m_anchorMax = max; Changed(); }
void RectTransform::SetPivot(const Vector2& v) { m_pivot = v; Changed(); }
void RectTransform::SetAnchoredPosition(const Vector2& v) { m_anchoredPosition = v; Changed(); }
void RectTransform::SetSizeDelta(const Vector2& v) { m_sizeDelta = v; Changed(); }

// Distances from the anchors to the lower-left and upper-right corners. Position 10, size 100 and
// pivot 0.5 give -40 and 60.
Vector2 RectTransform::OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
Vector2 RectTransform::OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (Vector2(1.0f) - m_pivot); }

// Moves the lower-left corner and leaves the upper-right one in place. Raising -40 to -20 in the
// example above makes the size 80 and the position 20, so OffsetMax is still 60.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 offset = v - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (Vector2(1.0f) - m_pivot);
    Changed();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offset = v - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->GetRect().Size()[i] : 0.0f;
    // Solves the size formula in GetRect for the delta. With a parent of 400 and anchors 0 to 0.5,
    // a size of 300 needs a delta of 100; without a parent rect the delta is the size itself.
    m_sizeDelta[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    Changed();
}

RectTransform* RectTransform::ParentRect() const {
    if (!Owner()) return nullptr;
    Transform* p = Owner()->GetTransform().Parent();
    return p ? p->Owner()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2(0.0f);
    Vector2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The pivot is the origin of local space, so a 200 by 100 rect with a centred pivot starts at
    // (-100, -50).
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

void RectTransform::Apply(bool recursive) {
    if (!Owner()) return;
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    // Has to run before the new position is computed, otherwise a move made through the Transform
    // would be overwritten. The first call has nothing to compare with and skips it.
    if (m_hasWritten && (local.x != m_written.x || local.y != m_written.y))
        m_anchoredPosition += Vector2(local.x, local.y) - m_written;  // moved through the Transform
    RectTransform* parent = ParentRect();
    Rect pr = parent ? parent->GetRect() : Rect{};
    // With stretched anchors the pivot chooses the reference point between them: anchors 0 and 1
    // with pivot 0.25 refer to a quarter of the way across the parent.
    Vector2 anchorPoint = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    Vector2 position = pr.Min() + pr.Size() * anchorPoint + m_anchoredPosition;
    // Writes only on a difference and keeps z, which the rect does not govern.
    if (!m_hasWritten || position != m_written || local.x != position.x || local.y != position.y)
        t.SetLocalPosition({position.x, position.y, local.z});
    m_written = position;
    m_hasWritten = true;
    if (!recursive) return;
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* child = t.Child(i)->Owner()->GetComponent<RectTransform>()) child->Apply(true);
}

// Intersects a ray with the rect's plane. Without a camera the screen point is used as a world
// position and the ray runs along z. Fails if the camera gives no ray, if ray and plane are
// parallel, or if the plane lies behind a camera ray.
bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, const ScreenRayFn* camera, Vector2& local,
                                            float* rayDistance) const {
    const Transform& t = GetTransform();
    Vector3 origin{screen.x, screen.y, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    bool overlay = camera == nullptr || !*camera;
    if (!overlay && !(*camera)(screen, origin, direction)) return false;
    Vector3 normal = t.Forward();
    float denom = glm::dot(direction, normal);
    if (std::abs(denom) < 1e-6f) return false;
    float distance = glm::dot(t.Position() - origin, normal) / denom;
    if (!overlay && distance < 0.0f) return false;
    Vector3 p = t.InverseTransformPoint(origin + direction * distance);
    local = {p.x, p.y};
    // The intersection is measured in multiples of direction, so its length turns the result into
    // a world distance.
    if (rayDistance) *rayDistance = overlay ? 0.0f : distance * glm::length(direction);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen, const ScreenRayFn* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && GetRect().Contains(local);
}

Vector2 RectTransform::LocalPointToScreenPoint(const Vector2& local) const {
    Vector3 p = GetTransform().TransformPoint({local.x, local.y, 0.0f});
    return {p.x, p.y};
}

void RectTransform::SetDriven(const Component* driver, DrivenProperties properties) {
    // Clearing the properties also drops the driver, so no driver remains without something it
    // drives.
    m_driver = properties == DrivenProperties::None ? nullptr : driver;
    m_driven = properties;
}

void RectTransform::MarkLayoutDirty() {
    // Layout moves rects through the same setters, so without this test each rebuild would ask for
    // the next.
    if (!Owner() || LayoutRebuilder::IsRebuilding()) return;
    if (Canvas* canvas = Canvas::RootCanvasOf(Owner())) canvas->MarkLayoutDirty();
}

void RectTransform::Changed() {
    Apply(true);
    MarkLayoutDirty();
}

}  // namespace Engine::UI
