#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Rect.h"
#include "Engine/Math.h"
#include "Engine/Serialization/Asset.h"

namespace Engine {

// A picture loaded from resources/<path>.png, or a part of one. Scene fields and
// configuration assets name it as {"$asset": "Icons/Towers/Basic"}.
class Sprite : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.Sprite";
    static constexpr std::string_view kFileExtension = ".png";

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Image> texture, const Rect& uvRect = Rect(0, 0, 1, 1));

    const std::shared_ptr<const Image>& Texture() const { return m_texture; }
    const Rect& UvRect() const { return m_uvRect; }
    // Width and height in pixels of the part shown.
    Vector2 PixelSize() const;

    // Decodes a PNG file; null with `problem` set when it can't.
    static std::shared_ptr<Sprite> FromFile(const std::string& file, std::string& problem);
    // Decodes PNG bytes into an image (rows bottom to top); false with `problem` set when it can't.
    static bool DecodePng(const unsigned char* bytes, size_t size, Image& out, std::string& problem);

private:
    std::shared_ptr<const Image> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
