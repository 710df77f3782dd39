/*
 * Turns UI elements into tinted, textured quads laid out in the element's own rect space. The base
 * version emits one quad over the whole rect, while the image version chooses between a full quad,
 * a straight cut and a radial sweep according to its type, fill method and fill amount. Texture
 * coordinates are derived from where a point lies in the full rect, so a partial fill crops the
 * picture instead of squeezing it.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::GetCanvas() const { return Owner() ? Canvas::RootCanvasOf(Owner()) : nullptr; }

// Multiplies channel by channel in float and converts once at the end. A base alpha of 1, a state
// tint alpha of 0.5 and an inherited alpha of 0.5 give 0.25.
Color32 Graphic::Tint(const Color& base, float alpha) const {
    const Color& t = m_stateTint;
    return ToColor32({base.r * t.r, base.g * t.g, base.b * t.b, base.a * t.a * alpha});
}

void Graphic::PopulateMesh(UIMesh& mesh, float alpha) {
    auto* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    // Corners run bottom-left, top-left, top-right, bottom-right; the uv array has to keep the
    // same order.
    const Vector2 p[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.AddQuad(p, Tint(alpha), uv);
}

// ---- Image

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetTexture(std::shared_ptr<const Engine::Image> texture, const Rect& uvRect) {
    m_texture = std::move(texture);
    m_uvRect = uvRect;
}

void Image::SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_sprite = std::move(sprite); }

const Engine::Image* Image::MainTexture() const {
    // A sprite wins over a plain texture. Uv makes the same choice for its rectangle, so the two
    // must change together.
    return m_sprite ? m_sprite->Texture().get() : m_texture.get();
}

LayoutSizes Image::GetLayoutSizes(Axis axis) const {
    // The sprite's pixel size is used only while no native size is set. The flexible value of -1
    // means "no opinion" to LayoutUtility::GetSizes, which skips negative values.
    const Vector2 native = m_sprite && m_nativeSize == Vector2(0.0f) ? m_sprite->PixelSize() : m_nativeSize;
    return {0.0f, native[static_cast<int>(axis)], -1.0f};
}

Vector2 Image::Uv(const Rect& r, const Vector2& p) const {
    const Rect& uv = m_sprite ? m_sprite->UvRect() : m_uvRect;
    // A collapsed rect maps to the start of the uv rectangle instead of dividing by zero. With
    // uv.x 0.5 and uv.width 0.25, a point halfway across gets 0.625.
    Vector2 t{r.width != 0 ? (p.x - r.x) / r.width : 0.0f, r.height != 0 ? (p.y - r.y) / r.height : 0.0f};
    return {uv.x + t.x * uv.width, uv.y + t.y * uv.height};
}

void Image::PopulateMesh(UIMesh& mesh, float alpha) {
    auto* rt = GetRectTransform();
    if (!rt) return;
    const Rect r = rt->GetRect();
    Color32 c = Tint(alpha);
    if (type == ImageType::Simple) {
        const Vector2 p[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        const Vector2 uv[4] = {Uv(r, p[0]), Uv(r, p[1]), Uv(r, p[2]), Uv(r, p[3])};
        mesh.AddQuad(p, c, uv);
        return;
    }
    // Checked after the Simple branch, so the fill amount has no effect on simple images.
    if (m_fillAmount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) FillRadial(mesh, r, c);
    else FillLinear(mesh, r, c);
}

void Image::FillLinear(UIMesh& mesh, const Rect& r, const Color32& c) {
    Rect f = r;
    if (fillMethod == FillMethod::Horizontal) {
        f.width = r.width * m_fillAmount;
        // The far edge stays put and the near one moves: x 0, width 200 and fill 0.25 give a strip
        // 50 wide starting at 150.
        if (fillOrigin == FillOrigin::Right) f.x = r.XMax() - f.width;
    } else {
        f.height = r.height * m_fillAmount;
        if (fillOrigin == FillOrigin::Top) f.y = r.YMax() - f.height;
    }
    const Vector2 p[4] = {{f.x, f.y}, {f.x, f.YMax()}, {f.XMax(), f.YMax()}, {f.XMax(), f.y}};
    const Vector2 uv[4] = {Uv(r, p[0]), Uv(r, p[1]), Uv(r, p[2]), Uv(r, p[3])};
    mesh.AddQuad(p, c, uv);
}

// Four 90-degree segments from the origin edge's midpoint; each is one quad
// (centre, segment start, corner or end, end).
void Image::FillRadial(UIMesh& mesh, const Rect& r, const Color32& c) {
    Vector2 center = r.Center();
    Vector2 half = r.Size() * 0.5f;
    // Follows a ray from the centre to the first side it meets. sx and sy are the distances to the
    // vertical and horizontal sides; 1e30 stands in for a side the ray runs parallel to, so the
    // other one wins the min.
    auto edgePoint = [&](float degrees) {
        float rad = glm::radians(degrees);
        Vector2 d{std::cos(rad), std::sin(rad)};
        float sx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float sy = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return center + d * std::min(sx, sy);
    };
    static constexpr float kOriginAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
    // The mask keeps the index inside the table, whose order has to match the enum values.
    float start = kOriginAngle[static_cast<int>(fillOrigin) & 3];
    float sign = fillClockwise ? -1.0f : 1.0f;
    float total = 360.0f * m_fillAmount;
    for (int i = 0; i < 4; ++i) {
        // A fill of 0.6 is 216 degrees, giving spans of 90, 90 and 36; the fourth clamps to 0 and
        // ends the loop.
        float span = std::clamp(total - 90.0f * static_cast<float>(i), 0.0f, 90.0f);
        if (span <= 0.0f) break;
        float a0 = start + sign * 90.0f * static_cast<float>(i);
        const Vector2 p[4] = {center, edgePoint(a0), edgePoint(a0 + sign * std::min(span, 45.0f)),
                              edgePoint(a0 + sign * span)};
        const Vector2 uv[4] = {Uv(r, p[0]), Uv(r, p[1]), Uv(r, p[2]), Uv(r, p[3])};
        // Taken before the vertices are added, because the mesh may already hold others and the
        // indices count from its start.
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) mesh.AddVertex(p[k], c, uv[k]);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
}

}  // namespace Engine::UI
