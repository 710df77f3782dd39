/*
 * Turns sprites and polylines into dynamic triangles for the renderer. Both Submit methods first
 * note the current index count and vertex base, then append their geometry, and last call
 * AddDynamic with that first index, a material and a position. The corner and point helpers also
 * feed WorldBounds, so bounds and drawn shape come from the same positions.
 */
#include <stdexcept>

#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Transform.h"

namespace Engine {

// ---- SpriteRenderer

namespace {
// The pivot is a fraction of the size: size 2 with pivot 0.5 spans -1 to 1. Corners start at (x0,
// y0) and go round by x first; Submit pairs them with UVs by index, so both orders must match.
void SpriteCorners(const SpriteRenderer& s, Vector3 (&corners)[4]) {
    const Matrix4& m = s.GetTransform().LocalToWorld();
    float x0 = -s.pivot.x * s.size.x, y0 = -s.pivot.y * s.size.y;
    float x1 = x0 + s.size.x, y1 = y0 + s.size.y;
    const Vector2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(local[i], 0.0f, 1.0f));
}
}  // namespace

Bounds SpriteRenderer::WorldBounds() const {
    Vector3 c[4];
    SpriteCorners(*this, c);
    // Starting at a corner with no size keeps the world origin out of the box.
    Bounds b{c[0], Vector3(0.0f)};
    for (auto& p : c) b.Encapsulate(p);
    return b;
}

void SpriteRenderer::Submit(RenderSubmission& out, const CameraView& view) const {
    Vector3 c[4];
    SpriteCorners(*this, c);
    float u0 = uvRect.x, u1 = uvRect.XMax(), v0 = uvRect.y, v1 = uvRect.YMax();
    // Swapping texture coordinates mirrors the picture while the corners, and so the bounds and
    // winding, stay as they are.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Vector3 n = glm::normalize(GetTransform().Rotation() * Vector3(0, 0, -1));
    // Read before anything is appended, or the draw item would start past this sprite's own
    // indices.
    uint32_t first = static_cast<uint32_t>(out.dynamicIndices.size());
    uint32_t base = out.VertexBase();
    for (int i = 0; i < 4; ++i) out.dynamicVertices.push_back({c[i], n, uv[i], Color32{255, 255, 255, 255}});
    out.dynamicIndices.insert(out.dynamicIndices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    m_material.kind = lit ? MaterialKind::Lit : MaterialKind::Unlit;
    m_material.color = color;
    m_material.transparent = true;
    m_material.texture = image;
    DrawItem& item = out.AddDynamic(first, m_material, GetTransform().Position(), view);
    item.sortingOrder = sortingOrder;
}

// ---- LineRenderer

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= PositionCount()) throw std::out_of_range("index");
    positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::WorldPoint(int index) const {
    if (index < 0 || index >= PositionCount()) throw std::out_of_range("index");
    const Vector3& p = positions[static_cast<size_t>(index)];
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::WorldBounds() const {
    // With no points there is no first point to start from; WorldPoint(0) would throw.
    if (positions.empty()) return ARenderComponent::WorldBounds();
    Bounds b{WorldPoint(0), Vector3(0.0f)};
    for (int i = 1; i < PositionCount(); ++i) b.Encapsulate(WorldPoint(i));
    return b;
}

void LineRenderer::Submit(RenderSubmission& out, const CameraView& view) const {
    const int n = PositionCount();
    if (n < 2) return;
    // A loop visits point 0 again at the end: 4 points give 5 stops and 4 segments.
    const int count = loop ? n + 1 : n;  // points along the ribbon
    uint32_t first = static_cast<uint32_t>(out.dynamicIndices.size());
    uint32_t base = out.VertexBase();
    Vector3 centre(0.0f);
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count - 1);
        Vector3 p = WorldPoint(i % n);
        // An open end uses itself as the missing neighbour. In a loop the first and last stops are
        // both point 0 and both take n - 1 and 1 as neighbours, so their edges meet without a gap.
        Vector3 prev = WorldPoint(i == 0 ? (loop ? n - 1 : 0) : (i - 1) % n);
        Vector3 next = WorldPoint(i == count - 1 ? (loop ? 1 % n : n - 1) : (i + 1) % n);
        Vector3 tangent = next - prev;
        if (glm::dot(tangent, tangent) < 1e-12f) tangent = view.right;
        Vector3 toCamera = view.position - p;
        Vector3 side = glm::cross(tangent, toCamera);
        float len = glm::length(side);
        // The side is at right angles to the line and the view, which turns the ribbon to the
        // camera. A line pointing straight at the camera gives a cross product near zero, and
        // dividing by it would blow up.
        side = len > 1e-8f ? side / len : view.up;
        float width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        Color c(startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
                startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t);
        Color32 c32 = ToColor32(c);
        Vector3 normal = glm::length(toCamera) > 1e-8f ? glm::normalize(toCamera) : -view.forward;
        out.dynamicVertices.push_back({p - side * (width * 0.5f), normal, {t, 0}, c32});
        out.dynamicVertices.push_back({p + side * (width * 0.5f), normal, {t, 1}, c32});
        centre += p;
        if (i > 0) {
            // Each stop adds two vertices, so segment i joins pairs i - 1 and i. With base 10 and
            // i = 2, a is 12 and the quad uses 12 to 15.
            uint32_t a = base + static_cast<uint32_t>(i - 1) * 2;
            out.dynamicIndices.insert(out.dynamicIndices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    m_material.color = Color(1, 1, 1, 1);
    m_material.transparent = true;
    DrawItem& item = out.AddDynamic(first, m_material, centre / static_cast<float>(count), view);
    item.sortingOrder = sortingOrder;
}

}  // namespace Engine
