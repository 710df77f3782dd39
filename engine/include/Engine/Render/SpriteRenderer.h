#pragma once
#include <memory>
#include <string_view>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Rect.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderComponent.h"

namespace Engine {

// A textured rectangle in its object's XY plane, facing -Z, drawn blended.
class SpriteRenderer : public ARenderComponent {
public:
    static constexpr std::string_view kTypeName = "Engine.SpriteRenderer";

    std::shared_ptr<Image> image;     // null: plain colour
    Rect uvRect{0, 0, 1, 1};          // part of the image shown
    Vector2 size{1, 1};               // world units before the transform's scale
    Vector2 pivot{0.5f, 0.5f};        // normalised point of the rectangle at the object's position
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    bool lit = false;

    template <class V>
    void VisitFields(V& v) {
        ARenderComponent::VisitFields(v);
        v.Field("size", size);
        v.Field("pivot", pivot);
        v.Field("color", color);
        v.Field("flipX", flipX);
        v.Field("flipY", flipY);
        v.Field("lit", lit);
    }

    Bounds WorldBounds() const override;
    void Submit(RenderSubmission& out, const CameraView& view) const override;

private:
    mutable Material m_material{MaterialKind::Unlit};
};

}  // namespace Engine
