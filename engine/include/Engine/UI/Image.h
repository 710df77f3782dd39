#pragma once
#include <memory>
#include <string_view>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

namespace Engine::UI {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: Bottom, Right, Top, Left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A textured (or plain) rectangle, whole or partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view kTypeName = "Engine.Image";
    template <class V> void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v.Field("type", type);
        v.Field("fillMethod", fillMethod);
        v.Field("fillOrigin", fillOrigin);
        v.Field("fillAmount", m_fillAmount);
        v.Field("fillClockwise", fillClockwise);
        v.Field("sprite", m_sprite);
    }

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    void SetTexture(std::shared_ptr<const Engine::Image> texture, const Rect& uvRect = Rect(0, 0, 1, 1));
    // A sprite, when set, is drawn in place of the texture (its pixel size is the native size);
    // null goes back to the texture, or a plain rectangle.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return m_sprite; }
    const std::shared_ptr<const Engine::Image>& Texture() const { return m_texture; }
    // Preferred size; set alongside the texture (its pixel size) or by hand.
    void SetNativeSize(const Vector2& size) { m_nativeSize = size; }

    void PopulateMesh(UIMesh& mesh, float alpha) override;
    const Engine::Image* MainTexture() const override;

    LayoutSizes GetLayoutSizes(Axis axis) const override;

private:
    void FillLinear(UIMesh& mesh, const Rect& r, const Color32& c);
    void FillRadial(UIMesh& mesh, const Rect& r, const Color32& c);
    Vector2 Uv(const Rect& r, const Vector2& p) const;

    float m_fillAmount = 1.0f;
    std::shared_ptr<Engine::Sprite> m_sprite;
    std::shared_ptr<const Engine::Image> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
    Vector2 m_nativeSize{0.0f};
};

}  // namespace Engine::UI
