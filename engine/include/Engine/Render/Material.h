#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Graphics/Image.h"
#include "Engine/Math.h"
#include "Engine/Serialization/Asset.h"

namespace Engine {

enum class MaterialKind {
    Lit,       // colour x texture, lit by the fixed key light
    Unlit,     // colour x texture
    Dissolve,  // lit, with a noise threshold: pixels below `clip` (0..1) are cut away
};

// Surface settings shared by every renderer that uses it. A renderer's instance material is a
// copy of its shared one (Renderer::GetMaterial), so changing it touches that renderer only.
class Material : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.Material";

    Material() = default;
    explicit Material(MaterialKind kind_, Color color_ = Color(1, 1, 1, 1)) : kind(kind_), color(color_) {}

    MaterialKind kind = MaterialKind::Lit;
    Color color{1, 1, 1, 1};
    float clip = 0.0f;                 // dissolve amount, 0 = whole, 1 = gone
    Color edgeColor{1, 0.6f, 0.1f, 1};  // dissolve edge glow
    bool transparent = false;          // alpha-blended, drawn after opaque geometry
    std::shared_ptr<Image> texture;    // null: white

    std::shared_ptr<Material> Clone() const;

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("kind", kind);
        v.Field("color", color);
        v.Field("clip", clip);
        v.Field("edgeColor", edgeColor);
        v.Field("transparent", transparent);
    }
};

// Per-renderer overrides for one material slot; unset values fall back to the material.
struct MaterialPropertyBlock {
    std::optional<Color> color;
    std::optional<float> clip;

    bool IsEmpty() const { return !color && !clip; }
    void Clear() { color.reset(); clip.reset(); }
};

}  // namespace Engine
