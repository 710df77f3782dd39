#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "Engine/Graphics/Image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include <stb_image_write.h>

#include "Engine/Log.h"

namespace Engine {

uint64_t Image::NextVersion() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Image::Image(int width, int height, Color fill) { Resize(width, height, fill); }

void Image::Resize(int width, int height, Color fill) {
    if (width < 0) throw std::invalid_argument("width");
    if (height < 0) throw std::invalid_argument("height");
    m_width = width;
    m_height = height;
    m_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < m_pixels.size(); ++i) m_pixels[i] = px[i % 4];
    m_version = NextVersion();
}

void Image::SetPixels(int width, int height, const uint8_t* rgba) {
    if (width < 0) throw std::invalid_argument("width");
    if (height < 0) throw std::invalid_argument("height");
    if (!rgba && width * height > 0) throw std::invalid_argument("rgba");
    m_width = width;
    m_height = height;
    m_pixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    m_version = NextVersion();
}

void Image::CheckPixel(int x, int y) const {
    if (x < 0 || x >= m_width) throw std::out_of_range("x");
    if (y < 0 || y >= m_height) throw std::out_of_range("y");
}

void Image::SetPixel(int x, int y, Color c) {
    CheckPixel(x, y);
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    m_version = NextVersion();
}

Color Image::GetPixel(int x, int y) const {
    CheckPixel(x, y);
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::WritePng(const std::string& path) const {
    if (m_width == 0 || m_height == 0) {
        Log::Error("Cannot write an empty image to " + path);
        return false;
    }
    // stb writes the first row at the top; ours is the bottom.
    const int stride = m_width * 4;
    const uint8_t* last = m_pixels.data() + static_cast<size_t>(m_height - 1) * stride;
    if (!stbi_write_png(path.c_str(), m_width, m_height, 4, last, -stride)) {
        Log::Error("Could not write " + path);
        return false;
    }
    return true;
}

}  // namespace Engine
