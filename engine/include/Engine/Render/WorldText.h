#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Render/Material.h"
#include "Engine/Render/RenderComponent.h"

namespace Engine {

namespace UI { class Font; }

enum class TextAlignment { Left, Center, Right };

// Text in the world: glyphs of the shared UI font atlas laid out in the object's XY plane,
// facing -Z, lines going down. The object's position is the anchor of the first line's baseline.
class WorldText : public ARenderComponent {
public:
    static constexpr std::string_view kTypeName = "Engine.WorldText";

    std::string text;             // UTF-8; '\n' breaks lines
    float characterSize = 0.5f;   // world height of one line
    int fontPixelSize = 48;       // raster size in the atlas
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    Color color{1, 1, 1, 1};

    template <class V>
    void VisitFields(V& v) {
        ARenderComponent::VisitFields(v);
        v.Field("text", text);
        v.Field("characterSize", characterSize);
        v.Field("fontPixelSize", fontPixelSize);
        v.Field("bold", bold);
        v.Field("alignment", alignment);
        v.Field("color", color);
    }

    Bounds WorldBounds() const override;
    void Submit(RenderSubmission& out, const CameraView& view) const override;

private:
    UI::Font* GetFont() const;

    mutable std::shared_ptr<UI::Font> m_font;
    mutable int m_fontSize = 0;
    mutable bool m_fontBold = false;
    mutable Material m_material{MaterialKind::Unlit};
};

}  // namespace Engine
