#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Rect.h"
#include "Engine/Math.h"

namespace Engine::UI {

// A glyph in the shared atlas. Pixel metrics; `offset` is from the pen on the baseline to
// the glyph box's bottom-left.
struct GlyphInfo {
    int atlasX = 0, atlasY = 0, width = 0, height = 0;  // box in the atlas (y from the bottom)
    Vector2 offset{0.0f};
    float advance = 0.0f;
};

// One face at one pixel size, rasterised on demand with SDL_ttf into an RGBA8 atlas
// (white, coverage in alpha) shared by every font.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (and an error log) when the file can't be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize);
    // DejaVu Sans (or Sans Bold) at the size; cached.
    static std::shared_ptr<Font> Default(int pixelSize, bool bold = false);
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Null when the font has no glyph for it and none for '?'.
    const GlyphInfo* Glyph(char32_t codepoint);
    int PixelSize() const { return m_pixelSize; }
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }  // negative
    float LineHeight() const { return m_lineHeight; }

    // The atlas all fonts share; it grows (and bumps its version) as glyphs are added.
    static const std::shared_ptr<Engine::Image>& Atlas();
    Rect GlyphUv(const GlyphInfo& g) const;

private:
    Font() = default;
    bool Rasterise(char32_t codepoint, GlyphInfo& out);

    void* m_font = nullptr;  // TTF_Font
    int m_pixelSize = 0;
    float m_ascent = 0, m_descent = 0, m_lineHeight = 0;
    std::unordered_map<char32_t, GlyphInfo> m_glyphs;
    std::unordered_map<char32_t, bool> m_missing;
};

}  // namespace Engine::UI
