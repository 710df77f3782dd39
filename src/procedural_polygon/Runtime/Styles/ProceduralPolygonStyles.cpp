/*
 * Applies style assets to a polygon through its setters. Settings styles replace a whole group at
 * once, while corner styles edit a copy of the corner list and hand it back. The composite style
 * runs the styles it refers to in turn.
 */
#include "procedural_polygon/Runtime/Styles/ProceduralPolygonStyles.h"

#include <algorithm>

#include "Engine/Log.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

namespace Parvenox::ProceduralPolygons {

namespace {

// Copies the corners, lets `change(corner, i)` rewrite the first `count` of them and stores the
// copy as the polygon's new list.
template <class Change>
void RewriteCorners(ProceduralPolygon& polygon, size_t count, Change change) {
    // Editing a copy leaves the list the polygon currently holds untouched until SetCorners
    // replaces it.
    auto corners = std::make_shared<ProceduralPolygon::CornerList>(polygon.corners());
    // Surplus entries are ignored, and corners beyond the count keep their values.
    count = std::min(count, corners->size());
    for (size_t i = 0; i < count; ++i) change((*corners)[i], i);
    polygon.SetCorners(std::move(corners));
}

template <class Style>
void ApplyPart(const std::shared_ptr<Style>& style, std::string_view name, ProceduralPolygon& polygon) {
    if (style) style->ApplyTo(polygon);
    else Engine::Log::Warningf("[Procedural Polygons] Polygon style without its {0}: skipped", name);
}

}  // namespace

// The switch is replaced along with the rest, so a style with the body off hides the fill.
void BodyStyle::ApplyTo(ProceduralPolygon& polygon) const { polygon.SetBodySettings(body); }
void StrokeStyle::ApplyTo(ProceduralPolygon& polygon) const { polygon.SetStrokeSettings(stroke); }
void ShadowStyle::ApplyTo(ProceduralPolygon& polygon) const { polygon.SetShadowSettings(shadow); }

void CornersStyle::ApplyTo(ProceduralPolygon& polygon) const {
    RewriteCorners(polygon, cornersColors.size(),
                   [&](ShapeGenerator::Corner& corner, size_t i) { corner.color = cornersColors[i]; });
}

void RoundingStyle::ApplyTo(ProceduralPolygon& polygon) const {
    // Only the rounding is written, so corner colours set earlier survive.
    RewriteCorners(polygon, cornersRoundings.size(), [&](ShapeGenerator::Corner& corner, size_t i) {
        corner.isPercentValue = cornersRoundings[i].isPercentage;
        corner.value = cornersRoundings[i].value;
    });
}

void ProceduralPolygonStyle::ApplyTo(ProceduralPolygon& polygon) const {
    // A missing part doesn't stop the ones after it.
    ApplyPart(bodyStyle, "body style", polygon);
    ApplyPart(strokeStyle, "stroke style", polygon);
    ApplyPart(shadowStyle, "shadow style", polygon);
    ApplyPart(cornersStyle, "corners style", polygon);
}

}  // namespace Parvenox::ProceduralPolygons
