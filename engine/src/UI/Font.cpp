/*
 * Loads fonts through SDL_ttf and gives out glyphs, each drawn on first request into one atlas
 * image that all fonts share. Glyph looks in the font's cache and otherwise calls Rasterise, which
 * crops the glyph to its ink, gets a place from the packer and copies the coverage in. GlyphUv
 * turns the stored pixel box into texture coordinates. The atlas can grow in height at any new
 * glyph, so coordinates taken earlier must then be computed again.
 */
#include "Engine/UI/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "Engine/Log.h"

namespace Engine::UI {

namespace {
// The empty texel after each glyph keeps texture filtering from picking up its neighbour's ink.
constexpr int kPadding = 1;
constexpr int kMaxAtlasSize = 4096;

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: TTF_Init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Shelf packing into the shared atlas.
struct Packer {
    std::shared_ptr<Engine::Image> image = std::make_shared<Engine::Image>(256, 256, Color(1, 1, 1, 0));
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    bool Grow() {
        int w = image->Width(), h = image->Height();
        // The width stays as it is and the height doubles, from 256 up to the limit, after which
        // placing fails.
        if (h >= kMaxAtlasSize) return false;
        // Doubling the height keeps existing glyph boxes where they are (rows run bottom-up).
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 2 * 4, 0);
        // Empty texels are white with zero alpha, so filtered glyph edges don't darken.
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        std::memcpy(pixels.data(), image->Pixels().data(), image->Pixels().size());
        image->SetPixels(w, h * 2, pixels.data());
        return true;
    }

    bool Place(int w, int h, int& x, int& y) {
        int W = image->Width();
        if (w + kPadding > W) return false;
        // A glyph that doesn't fit the row opens a new shelf above the tallest one so far: in a
        // 256 wide atlas, shelfX 250 plus width 10 plus padding is 261, so it wraps.
        if (shelfX + w + kPadding > W) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        // A loop, because one doubling may not be enough for a tall glyph.
        while (shelfY + h + kPadding > image->Height())
            if (!Grow()) return false;
        x = shelfX;
        y = shelfY;
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h + kPadding);
        return true;
    }
};

Packer& SharedPacker() {
    static Packer packer;
    return packer;
}
}  // namespace

const std::shared_ptr<Engine::Image>& Font::Atlas() { return SharedPacker().image; }

Font::~Font() {
    // TTF_Quit may already have run at shutdown, and a font must not be closed after it.
    if (m_font && TTF_WasInit()) TTF_CloseFont(static_cast<TTF_Font*>(m_font));
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize) {
    // A bad size throws, while a library or file failure returns null, so callers have two cases
    // to handle.
    if (pixelSize <= 0) throw std::invalid_argument("pixelSize");
    if (!EnsureTtf()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log::Error("Font: cannot open '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The new object owns the handle from here, and its destructor closes it.
    font->m_font = f;
    font->m_pixelSize = pixelSize;
    font->m_ascent = static_cast<float>(TTF_FontAscent(f));
    font->m_descent = static_cast<float>(TTF_FontDescent(f));
    font->m_lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    return font;
}

std::shared_ptr<Font> Font::Default(int pixelSize, bool bold) {
    static std::map<std::pair<int, bool>, std::shared_ptr<Font>> cache;
    auto key = std::make_pair(pixelSize, bold);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto font = Load(bold ? kBoldPath : kRegularPath, pixelSize);
    if (!font && bold) font = Default(pixelSize, false);
    // A regular font standing in for bold is stored under the bold key too. A complete failure
    // isn't stored, so the next call tries again.
    if (font) cache[key] = font;
    return font;
}

// Pixel boxes stay fixed while the atlas grows, but these values don't: atlasY 64 is 0.25 at
// height 256 and 0.125 at 512.
Rect Font::GlyphUv(const GlyphInfo& g) const {
    auto& atlas = *Atlas();
    float w = static_cast<float>(atlas.Width()), h = static_cast<float>(atlas.Height());
    return {static_cast<float>(g.atlasX) / w, static_cast<float>(g.atlasY) / h, static_cast<float>(g.width) / w,
            static_cast<float>(g.height) / h};
}

const GlyphInfo* Font::Glyph(char32_t codepoint) {
    if (auto it = m_glyphs.find(codepoint); it != m_glyphs.end()) return &it->second;
    // Failed codepoints are remembered and shown as a question mark. The question mark itself
    // gives null, which ends the recursion.
    if (m_missing.count(codepoint)) return codepoint == U'?' ? nullptr : Glyph(U'?');
    GlyphInfo g;
    if (!Rasterise(codepoint, g)) {
        m_missing[codepoint] = true;
        return codepoint == U'?' ? nullptr : Glyph(U'?');
    }
    return &m_glyphs.emplace(codepoint, g).first->second;
}

bool Font::Rasterise(char32_t codepoint, GlyphInfo& out) {
    auto* f = static_cast<TTF_Font*>(m_font);
    if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(codepoint))) return false;
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    out.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) return true;  // e.g. a space: advance only
    // This format has its bytes in R, G, B, A order on every platform, so alpha is byte 3 in the
    // copy below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return true;
    // The surface is a full line box (ascent at its top); crop to the ink box.
    int x0 = std::max(0, minx), x1 = std::min(s->w, std::max(x0, maxx));
    // With ascent 20, maxy 15 and miny -4, the ink runs from row 5 to row 24 and is 19 high.
    int top = std::clamp(TTF_FontAscent(f) - maxy, 0, s->h), bottom = std::clamp(TTF_FontAscent(f) - miny, top, s->h);
    int w = x1 - x0, h = bottom - top;
    if (w > 0 && h > 0) {
        auto& packer = SharedPacker();
        int ax, ay;
        if (!packer.Place(w, h, ax, ay)) {
            SDL_FreeSurface(s);
            Log::Error("Font: glyph atlas is full");
            return false;
        }
        auto& image = *packer.image;
        // Fetched after Place, which may have replaced the pixels by growing the atlas.
        uint8_t* dst = image.MutablePixels();
        SDL_LockSurface(s);
        const auto* src = static_cast<const uint8_t*>(s->pixels);
        for (int row = 0; row < h; ++row) {
            // Rows are stepped by pitch because a surface may pad them beyond width times 4.
            const uint8_t* line = src + static_cast<size_t>(top + row) * static_cast<size_t>(s->pitch);
            int dy = ay + (h - 1 - row);  // atlas rows run bottom-up
            for (int col = 0; col < w; ++col) {
                uint8_t* p = dst + (static_cast<size_t>(dy) * static_cast<size_t>(image.Width()) + static_cast<size_t>(ax + col)) * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = line[static_cast<size_t>(x0 + col) * 4 + 3];
            }
        }
        SDL_UnlockSurface(s);
        image.MarkModified();
        out.atlasX = ax;
        out.atlasY = ay;
        out.width = w;
        out.height = h;
        // The lower left corner of the ink relative to the baseline: maxy 15 and height 19 give
        // -4, below the line.
        out.offset = {static_cast<float>(x0), static_cast<float>(maxy - h)};
    }
    SDL_FreeSurface(s);
    return true;
}

}  // namespace Engine::UI
