#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/VertexGraphic.h"
#include "procedural_polygon/Runtime/MeshGenerator.h"

namespace Parvenox::ProceduralPolygons {

// An interface graphic drawing a convex polygon inside its rectangle: a drop shadow, a body
// fill and a stroke, each with a fading antialiasing band. Corners are anchored to the
// rectangle and may be rounded. The mesh comes from the shared cache, so polygons with equal
// settings and size share one. The graphic's base colour is not used: all colours come from
// the settings and the corners.
class ProceduralPolygon : public Engine::UI::VertexGraphic {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.ProceduralPolygon";
    using Corner = ShapeGenerator::Corner;
    using CornerList = std::vector<Corner>;

    ProceduralPolygon();
    ~ProceduralPolygon() override;

    template <class V> void VisitFields(V& v) {
        v.Field("m_body", m_body);
        v.Field("m_stroke", m_stroke);
        v.Field("m_shadow", m_shadow);
        v.Field("m_vertices", m_vertices);
        v.Field("m_sourceImage", m_sourceImage);
        v.Field("m_raycastTarget", raycastTarget);
        v.Field("m_corners", m_corners);
    }

    // Bottom-left, top-left, top-right, bottom-right (clockwise with y up): the whole rectangle, sharp.
    static std::shared_ptr<CornerList> defaultCorners();

    BodySettings GetBodySettings() const { return m_body; }
    StrokeSettings GetStrokeSettings() const { return m_stroke; }
    ShadowSettings GetShadowSettings() const { return m_shadow; }
    VerticesSettings GetVerticesSettings() const { return m_vertices; }
    const std::shared_ptr<Engine::Sprite>& GetSourceImage() const { return m_sourceImage; }
    const CornerList& corners() const { return *m_corners; }

    // The setters clamp negative widths and vertex settings, then mark the graphic for a rebuild.
    void SetBodySettings(BodySettings settings);
    void SetStrokeSettings(StrokeSettings settings);
    void SetShadowSettings(ShadowSettings settings);
    void SetVerticesSettings(VerticesSettings settings);
    // Drawn with the whole texture of the sprite (its sub-rectangle is not used).
    void SetSourceImage(std::shared_ptr<Engine::Sprite> sprite);
    // Keeps the list itself: later changes to it show at the next rebuild.
    void SetCorners(std::shared_ptr<CornerList> corners);
    void MarkDirty();
    // Applies the setters' clamps to the stored settings without marking anything.
    void ValidateParameters();

    // The key of the cached mesh this polygon holds, if any.
    const std::optional<MeshGenerator::Key>& CurrentKey() const { return m_key; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFillVertices(Engine::UI::UIMesh& buffer) override;
    const Engine::Image* Texture() const override { return m_sourceImage ? m_sourceImage->Texture().get() : nullptr; }

private:
    void ReleaseMesh();

    BodySettings m_body = BodySettings::DefaultValues();
    StrokeSettings m_stroke = StrokeSettings::DefaultValues();
    ShadowSettings m_shadow = ShadowSettings::DefaultValues();
    VerticesSettings m_vertices = VerticesSettings::DefaultValues();
    std::shared_ptr<Engine::Sprite> m_sourceImage;
    std::shared_ptr<CornerList> m_corners = defaultCorners();
    std::optional<MeshGenerator::Key> m_key;
    MeshGenerator::Key m_nextKey;  // reused, so a rebuild that hits the cache allocates nothing
};

}  // namespace Parvenox::ProceduralPolygons
