#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class Font;

// A stretch of text with one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    int size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text with <color=#RRGGBB> / <color=#RRGGBBAA>, <b> and <size=N> tags (and their
// closing tags) into runs. Tags that don't parse, or close nothing open, stay as text.
void ParseRichText(std::string_view text, const Color& color, int size, bool bold, std::vector<TextRun>& out);

enum class HorizontalWrap { Wrap = 0, Overflow = 1 };

// Text drawn from the glyph atlas, with optional rich-text tags.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view kTypeName = "Engine.Text";
    template <class V> void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v.Field("text", m_text);
        v.Field("fontSize", fontSize);
        v.Field("bold", bold);
        v.Field("alignment", alignment);
        v.Field("richText", richText);
        v.Field("horizontalOverflow", horizontalOverflow);
        v.Field("lineSpacing", lineSpacing);
    }

    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    float lineSpacing = 1.0f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    void PopulateMesh(UIMesh& mesh, float alpha) override;
    const Engine::Image* MainTexture() const override;
    LayoutSizes GetLayoutSizes(Axis axis) const override;

    // Width and height of the text laid out at `wrapWidth` (<= 0: no wrapping).
    Vector2 Measure(float wrapWidth) const;

private:
    struct Glyph {
        Vector2 pos;   // bottom-left of the glyph box
        Vector2 size;
        Rect uv;
        Color32 color;
        int line;
    };
    struct Line { float width = 0, ascent = 0, height = 0; };
    // Lays glyphs out from a top-left origin (y down is negative).
    void Layout(float wrapWidth, std::vector<Glyph>* glyphs, std::vector<Line>& lines, float alpha) const;

    // The last mesh and what it was built from; rebuilt only when one of these changes.
    struct MeshKey {
        std::string text;
        Color color;
        int fontSize = 0;
        bool bold = false, richText = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrap wrap = HorizontalWrap::Wrap;
        float lineSpacing = 0, alpha = -1;
        Rect rect;
        int atlasWidth = 0, atlasHeight = 0;
        friend bool operator==(const MeshKey&, const MeshKey&) = default;
    };
    void BuildMesh(UIMesh& mesh, const Rect& r, float alpha);

    std::string m_text;
    MeshKey m_key;
    bool m_keyValid = false;
    UIMesh m_cached;
    mutable std::vector<TextRun> m_runs;
    mutable std::vector<Glyph> m_glyphs;
    mutable std::vector<Line> m_lines;
    std::vector<float> m_baselines;
};

}  // namespace Engine::UI
