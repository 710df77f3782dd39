/*
 * Loads PNG files into an image and pairs it with a UV rectangle that selects the part to draw.
 * FromFile reads the whole file, hands the bytes to DecodePng and builds a sprite only if that
 * succeeds. Bad input comes back as null or false with a message in `problem`, not as an
 * exception.
 */
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "Engine/Render/Sprite.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <stb_image.h>

namespace Engine {

Sprite::Sprite(std::shared_ptr<const Image> texture, const Rect& uvRect)
    : m_texture(std::move(texture)), m_uvRect(uvRect) {}

Vector2 Sprite::PixelSize() const {
    if (!m_texture) return Vector2(0.0f);
    // The rectangle is in fractions of the texture: a width of 0.25 on a 256 pixel image gives 64.
    return {m_texture->Width() * m_uvRect.width, m_texture->Height() * m_uvRect.height};
}

bool Sprite::DecodePng(const unsigned char* bytes, size_t size, Image& out, std::string& problem) {
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (size > static_cast<size_t>(INT_MAX)) {
        problem = "the file is too large";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds; the stride and buffer size below
    // rely on it.
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        problem = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return false;
    }
    // stb gives the top row first; ours is the bottom.
    std::vector<uint8_t> flipped(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * stride], pixels + static_cast<size_t>(y) * stride,
                    stride);
    stbi_image_free(pixels);
    out.SetPixels(width, height, flipped.data());
    return true;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "the file can't be read";
        return nullptr;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = std::make_shared<Image>();
    if (!DecodePng(bytes.data(), bytes.size(), *image, problem)) return nullptr;
    return std::make_shared<Sprite>(std::move(image));
}

}  // namespace Engine
