/*
 * Turns a string, optionally with inline tags, into glyph quads appended to a UI mesh.
 * ParseRichText splits the text into runs of one style, Layout places the glyphs of those runs on
 * lines, and BuildMesh aligns the lines in the rect and emits the quads. PopulateMesh keeps the
 * finished quads in m_cached and rebuilds them only when something in m_key differs. Measure goes
 * through the same Layout, so measured and drawn sizes agree. Both paths overwrite m_runs and
 * m_lines, which are scratch buffers holding only the latest layout.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/UI/Font.h"

namespace Engine::UI {

namespace {
// Accepts six or eight hex digits after the '#'; without the last pair alpha stays 1. "#FF8000"
// gives 1, 128/255 and 0. The caller's colour is written only on success.
bool ParseHex(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        unsigned v = 0;
        auto r = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, v, 16);
        // The end pointer must also match, because from_chars stops quietly at the first bad
        // digit: "1G" would otherwise pass as 1.
        if (r.ec != std::errc() || r.ptr != s.data() + 3 + i * 2) return false;
        ch[i] = static_cast<float>(v) / 255.0f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

// Needs the whole string to be one positive number, so "12px", "0" and "-4" fail. A failed parse
// can still have changed out, so use it only after true.
bool ParseSize(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out > 0;
}

// Decodes one UTF-8 sequence and moves i past it; i must be below s.size() on entry. At least one
// byte is consumed, so callers' loops end. A bad continuation byte yields '?' and is left unread,
// to be decoded on its own next time.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0) return U'?';
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask
    // 0x0F, leaving 2; the next two bytes make it 0x82 and then 0x20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}
}  // namespace

// Colours, sizes and bold depth are tracked separately, so tags of different kinds may overlap
// without being strictly nested. The bottom entry of each stack is the caller's style and is not
// popped: a surplus closing tag is shown as plain text.
void ParseRichText(std::string_view text, const Color& color, int size, bool bold, std::vector<TextRun>& out) {
    out.clear();
    std::vector<Color> colors{color};
    std::vector<int> sizes{size};
    int boldDepth = bold ? 1 : 0;
    // Depth given by the bold argument. A "/b" tag cannot go below it, so text that is bold as a
    // whole stays bold.
    int boldBase = boldDepth;
    std::string pending;
    // Has to run before a style changes, since the run takes whatever style is current. Equal
    // neighbours are merged: in "a<b></b>b" the tags enclose nothing, and the result is the single
    // run "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run{pending, colors.back(), boldDepth > 0, sizes.back()};
        if (!out.empty() && out.back().color == run.color && out.back().bold == run.bold && out.back().size == run.size)
            out.back().text += pending;
        else out.push_back(std::move(run));
        pending.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Color c;
                int n = 0;
                if (tag == "b") { flush(); ++boldDepth; }
                else if (tag == "/b" && boldDepth > boldBase) { flush(); --boldDepth; }
                else if (tag.starts_with("color=") && ParseHex(tag.substr(6), c)) { flush(); colors.push_back(c); }
                else if (tag == "/color" && colors.size() > 1) { flush(); colors.pop_back(); }
                else if (tag.starts_with("size=") && ParseSize(tag.substr(5), n)) { flush(); sizes.push_back(n); }
                else if (tag == "/size" && sizes.size() > 1) { flush(); sizes.pop_back(); }
                else handled = false;
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Reached for ordinary characters and for a '<' that opens no known tag. Only that one
        // character is taken, so in "<<b>" the first '<' is printed and the tag after it still
        // works.
        pending += text[i++];
    }
    flush();
}

void Text::SetText(std::string text) {
    // Unchanged text returns early, so setting the same string each frame does not force a new
    // layout.
    if (text == m_text) return;
    m_text = std::move(text);
    if (auto* rt = GetRectTransform()) rt->MarkLayoutDirty();
}

const Engine::Image* Text::MainTexture() const { return Font::Atlas().get(); }

// A wrapWidth of 0 turns wrapping off, and a null glyphs pointer measures only. Glyph x counts
// from the start of its line and y from the baseline; alignment is left to BuildMesh.
void Text::Layout(float wrapWidth, std::vector<Glyph>* glyphs, std::vector<Line>& lines, float alpha) const {
    if (richText) ParseRichText(m_text, color, fontSize, bold, m_runs);
    else m_runs.assign(1, TextRun{m_text, color, bold, fontSize});
    lines.assign(1, Line{});
    if (glyphs) glyphs->clear();
    float penX = 0;
    // Last break opportunity on the current line: glyph index after the space and pen there.
    size_t breakGlyph = 0;
    // A negative value means the line has no space to break at yet.
    float breakPen = -1;
    float breakWidth = 0;
    auto newLine = [&] {
        lines.emplace_back();
        penX = 0;
        breakPen = -1;
    };
    for (const TextRun& run : m_runs) {
        auto font = Font::Default(std::max(1, run.size), run.bold);
        if (!font) continue;
        Color32 c32 = Tint(run.color, alpha);
        size_t i = 0;
        while (i < run.text.size()) {
            char32_t cp = NextCodepoint(run.text, i);
            Line* line = &lines.back();
            // Done before the newline test, so a blank line between two newlines still gets its
            // height from the font.
            line->ascent = std::max(line->ascent, font->Ascent());
            line->height = std::max(line->height, font->LineHeight());
            if (cp == U'\n') { newLine(); continue; }
            const GlyphInfo* g = font->Glyph(cp);
            if (!g) continue;
            // Spaces do not cause a wrap and may hang over the edge. The penX > 0 test keeps at
            // least one glyph on a line, even one wider than wrapWidth.
            if (wrapWidth > 0 && cp != U' ' && penX + g->advance > wrapWidth && penX > 0) {
                if (breakPen > 0) {
                    // Move the word after the last space to a new line.
                    float carried = penX - breakPen;
                    float shift = breakPen;
                    // Takes back the width of the word being moved. With wrapWidth 50 and advances
                    // of 10, "abc defg" overflows at 'e' with the pen at 50: line one ends at
                    // width 30, 'd' shifts left by 40 to x 0, and the pen resumes at 10.
                    lines.back().width = breakWidth;
                    newLine();
                    if (glyphs)
                        for (size_t k = breakGlyph; k < glyphs->size(); ++k) {
                            (*glyphs)[k].pos.x -= shift;
                            (*glyphs)[k].line = static_cast<int>(lines.size() - 1);
                        }
                    penX = carried;
                    lines.back().width = carried;
                } else {
                    // A word with no space before it on the line is cut at this glyph.
                    newLine();
                }
                // Fetched again because adding a line may have moved the vector's storage.
                line = &lines.back();
                line->ascent = std::max(line->ascent, font->Ascent());
                line->height = std::max(line->height, font->LineHeight());
            }
            if (glyphs && g->width > 0)
                glyphs->push_back({{penX + g->offset.x, g->offset.y}, {static_cast<float>(g->width), static_cast<float>(g->height)},
                                   font->GlyphUv(*g), c32, static_cast<int>(lines.size() - 1)});
            if (cp == U' ') breakWidth = penX;
            penX += g->advance;
            if (cp == U' ') {
                breakPen = penX;
                breakGlyph = glyphs ? glyphs->size() : 0;
            }
            // Spaces do not widen the line, so trailing ones do not disturb centred or
            // right-aligned text.
            if (cp != U' ') lines.back().width = std::max(lines.back().width, penX);
        }
    }
}

Vector2 Text::Measure(float wrapWidth) const {
    Layout(wrapWidth, nullptr, m_lines, 1.0f);
    Vector2 size{0.0f};
    for (size_t i = 0; i < m_lines.size(); ++i) {
        size.x = std::max(size.x, m_lines[i].width);
        size.y += m_lines[i].height * (i + 1 < m_lines.size() ? lineSpacing : 1.0f);
    }
    return size;
}

LayoutSizes Text::GetLayoutSizes(Axis axis) const {
    // Rounded up, so a rect given this width is not a fraction too narrow, which would wrap the
    // last word.
    if (axis == Axis::Horizontal) return {0.0f, std::ceil(Measure(0).x), -1.0f};
    auto* rt = GetRectTransform();
    // The height depends on the rect's current width, so the width has to be settled before the
    // vertical axis is asked for.
    float wrap = horizontalOverflow == HorizontalWrap::Wrap && rt ? rt->GetRect().width : 0.0f;
    return {0.0f, std::ceil(Measure(wrap).y), -1.0f};
}

void Text::PopulateMesh(UIMesh& mesh, float alpha) {
    auto* rt = GetRectTransform();
    if (!rt || m_text.empty()) return;
    Rect r = rt->GetRect();
    const auto& atlas = *Font::Atlas();
    const MeshKey& k = m_key;
    // The key has to hold whatever BuildMesh reads. The rect counts because vertices are stored at
    // final positions, and the atlas size because another text may have grown the atlas since.
    bool same = m_keyValid && k.text == m_text && k.color == color && k.fontSize == fontSize && k.bold == bold &&
                k.richText == richText && k.alignment == alignment && k.wrap == horizontalOverflow &&
                k.lineSpacing == lineSpacing && k.alpha == alpha && k.rect == r && k.atlasWidth == atlas.Width() &&
                k.atlasHeight == atlas.Height();
    if (!same) {
        m_cached.Clear();
        int w = atlas.Width(), h = atlas.Height();
        BuildMesh(m_cached, r, alpha);
        // Building may add glyphs and grow the atlas, which moves every UV: build again then.
        if (atlas.Width() != w || atlas.Height() != h) {
            m_cached.Clear();
            BuildMesh(m_cached, r, alpha);
        }
        m_key = MeshKey{m_text, color, fontSize, bold, richText, alignment, horizontalOverflow, lineSpacing, alpha, r,
                        atlas.Width(), atlas.Height()};
        m_keyValid = true;
    }
    // Cached indices count from 0, so they are shifted past the vertices already in the shared
    // mesh.
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), m_cached.vertices.begin(), m_cached.vertices.end());
    for (uint32_t i : m_cached.indices) mesh.indices.push_back(base + i);
}

// Appends to mesh, so the caller clears it first.
void Text::BuildMesh(UIMesh& mesh, const Rect& r, float alpha) {
    float wrap = horizontalOverflow == HorizontalWrap::Wrap ? r.width : 0.0f;
    Layout(wrap, &m_glyphs, m_lines, alpha);
    int anchor = static_cast<int>(alignment);
    // The alignment value is read as row * 3 + column. Value 5 gives column 2 and row 1: factors
    // 1.0 and 0.5, flush right and vertically centred.
    float hAlign = static_cast<float>(anchor % 3) * 0.5f;
    float vAlign = static_cast<float>(anchor / 3) * 0.5f;
    float total = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) total += m_lines[i].height * (i + 1 < m_lines.size() ? lineSpacing : 1.0f);
    // Y grows upwards. With height 100, total 40 and vAlign 0.5, the text starts 30 below the top
    // edge.
    float top = r.YMax() - (r.height - total) * vAlign;
    // Baselines per line.
    std::vector<float>& baselines = m_baselines;
    baselines.resize(m_lines.size());
    float y = top;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        baselines[i] = y - m_lines[i].ascent;
        y -= m_lines[i].height * lineSpacing;
    }
    for (const Glyph& g : m_glyphs) {
        const Line& line = m_lines[static_cast<size_t>(g.line)];
        float x = r.x + (r.width - line.width) * hAlign + g.pos.x;
        float by = baselines[static_cast<size_t>(g.line)] + g.pos.y;
        const Vector2 p[4] = {{x, by}, {x, by + g.size.y}, {x + g.size.x, by + g.size.y}, {x + g.size.x, by}};
        // Corners are listed in the same order as in p; changing one list alone would twist the
        // glyph image.
        const Vector2 uv[4] = {{g.uv.x, g.uv.y}, {g.uv.x, g.uv.YMax()}, {g.uv.XMax(), g.uv.YMax()}, {g.uv.XMax(), g.uv.y}};
        mesh.AddQuad(p, g.color, uv);
    }
}

}  // namespace Engine::UI
