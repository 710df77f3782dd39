#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math.h"

namespace Engine {

// A CPU-side RGBA8 picture, rows bottom to top (row 0 is the bottom, like screen pixels).
// Every change bumps the version so renderers re-upload it.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(1, 1, 1, 1));

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    uint64_t Version() const { return m_version; }

    void Resize(int width, int height, Color fill = Color(0, 0, 0, 0));
    // Copies width*height*4 bytes.
    void SetPixels(int width, int height, const uint8_t* rgba);
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Direct access; call MarkModified after writing.
    uint8_t* MutablePixels() { return m_pixels.data(); }
    void MarkModified() { m_version = NextVersion(); }
    // Versions are unique across all instances, so (address, version) names one upload.
    static uint64_t NextVersion();

    bool Linear() const { return m_linear; }          // bilinear filtering (default) or nearest
    void SetLinear(bool linear) { m_linear = linear; MarkModified(); }

    // Writes a PNG (top row first). False and an error log on failure.
    bool WritePng(const std::string& path) const;

private:
    void CheckPixel(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    uint64_t m_version = NextVersion();
    bool m_linear = true;
};

}  // namespace Engine
