/*
 * Lays out UTF-8 text as textured glyph quads in world space. WorldBounds and Submit use the same
 * font, LineWidth and scale, so the box and the drawn lines agree on width and alignment. Layout
 * runs in font pixels with the first baseline at y = 0 and later lines below it; the scale then
 * brings it to world units before the object's transform applies.
 */
#include "Engine/Render/WorldText.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Font.h"

namespace Engine {
namespace {

// Next code point of UTF-8 `s` at `i` (advancing it); U+FFFD for bad bytes.
char32_t NextCodepoint(const std::string& s, size_t& i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
    // the ASCII test.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits. E2 82 AC has extra = 2, so the mask is 0x0F and the
    // value grows from 0x2 to 0x82 to 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed but read next on its own, so a '\n'
        // after a cut-off character still ends the line.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// Width of the line starting at `i` (pixels), stopping at '\n' or the end.
float LineWidth(UI::Font& font, const std::string& s, size_t i) {
    float w = 0;
    while (i < s.size() && s[i] != '\n')
        if (const UI::GlyphInfo* g = font.Glyph(NextCodepoint(s, i))) w += g->advance;
    return w;
}

}  // namespace

// Fetches a font again only when the size or bold setting has changed; sizes below 4 count as 4.
// m_font keeps ownership, so use the returned pointer only until the next change.
UI::Font* WorldText::GetFont() const {
    int size = std::max(4, fontPixelSize);
    if (!m_font || m_fontSize != size || m_fontBold != bold) {
        m_font = UI::Font::Default(size, bold);
        m_fontSize = size;
        m_fontBold = bold;
    }
    return m_font.get();
}

Bounds WorldText::WorldBounds() const {
    UI::Font* font = text.empty() ? nullptr : GetFont();
    if (!font) return ARenderComponent::WorldBounds();
    float scale = characterSize / std::max(1.0f, font->LineHeight());
    float widest = 0;
    int lines = 1;
    // Running up to and including size() counts the empty line after a final '\n': "a\n" has two
    // lines.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == 0 || text[i - 1] == '\n') {
            if (i > 0) ++lines;
            widest = std::max(widest, LineWidth(*font, text, i));
        }
    float w = widest * scale;
    float x0 = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -w / 2 : -w;
    float top = font->Ascent() * scale, bottom = top - characterSize * static_cast<float>(lines);
    Bounds local = Bounds::FromMinMax({x0, bottom, 0}, {x0 + w, top, 0});
    return local.Transformed(GetTransform().LocalToWorld());
}

void WorldText::Submit(RenderSubmission& out, const CameraView& view) const {
    if (text.empty()) return;
    UI::Font* font = GetFont();
    if (!font) return;
    const Matrix4& m = GetTransform().LocalToWorld();
    float scale = characterSize / std::max(1.0f, font->LineHeight());
    Vector3 n = glm::normalize(GetTransform().Rotation() * Vector3(0, 0, -1));
    Color32 white{255, 255, 255, 255};
    uint32_t first = static_cast<uint32_t>(out.dynamicIndices.size());
    float penY = 0;
    size_t i = 0;
    // The <= lets the last line run without a '\n'; the ++i at the end then moves past size() and
    // stops the loop.
    while (i <= text.size()) {
        float width = LineWidth(*font, text, i);
        float penX = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -width / 2 : -width;
        while (i < text.size() && text[i] != '\n') {
            const UI::GlyphInfo* g = font->Glyph(NextCodepoint(text, i));
            // NextCodepoint has already moved i on, so skipping a missing glyph can't stall the
            // loop.
            if (!g) continue;
            // A glyph without a box, such as a space, draws nothing but still moves the pen.
            if (g->width > 0 && g->height > 0) {
                Rect uv = font->GlyphUv(*g);
                float x0 = penX + g->offset.x, y0 = penY + g->offset.y;
                float x1 = x0 + static_cast<float>(g->width), y1 = y0 + static_cast<float>(g->height);
                const Vector2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                const Vector2 t[4] = {{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}};
                uint32_t base = out.VertexBase();
                for (int k = 0; k < 4; ++k)
                    out.dynamicVertices.push_back({Vector3(m * Vector4(p[k] * scale, 0, 1)), n, t[k], white});
                out.dynamicIndices.insert(out.dynamicIndices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
            }
            penX += g->advance;
        }
        ++i;  // past the '\n' (or the end)
        penY -= font->LineHeight();
    }
    // Text made only of such glyphs added no indices, so there is nothing to draw.
    if (out.dynamicIndices.size() == first) return;
    // Glyph boxes may grow the atlas while laying out; read the texture after.
    m_material.color = color;
    m_material.transparent = true;
    m_material.texture = UI::Font::Atlas();
    DrawItem& item = out.AddDynamic(first, m_material, GetTransform().Position(), view);
    item.sortingOrder = sortingOrder;
}

}  // namespace Engine
