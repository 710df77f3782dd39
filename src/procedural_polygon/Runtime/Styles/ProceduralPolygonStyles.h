#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "procedural_polygon/Runtime/Settings/BodySettings.h"
#include "procedural_polygon/Runtime/Settings/ShadowSettings.h"
#include "procedural_polygon/Runtime/Settings/StrokeSettings.h"
#include "stylizer/AStyle.h"

namespace Parvenox::ProceduralPolygons {

class ProceduralPolygon;

// A style that writes one settings group, or per-corner values, into a polygon.
class AProceduralPolygonStyle : public Stylizer::AStyle {
public:
    virtual void ApplyTo(ProceduralPolygon& polygon) const = 0;
};

class BodyStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.BodyStyle";
    BodySettings body;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) { v.Field("body", body); }
};

class StrokeStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.StrokeStyle";
    StrokeSettings stroke;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) { v.Field("stroke", stroke); }
};

class ShadowStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.ShadowStyle";
    ShadowSettings shadow;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) { v.Field("shadow", shadow); }
};

// Corner i takes colour i; a list shorter than the corners colours only as many corners.
class CornersStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.CornersStyle";
    std::vector<Engine::Color> cornersColors;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) { v.Field("cornersColors", cornersColors); }
};

// Corner i takes rounding i; a list shorter than the corners rounds only as many corners.
class RoundingStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.RoundingStyle";
    struct CornerRounding {
        bool isPercentage = false;
        float value = 0.0f;
        template <class V> void VisitFields(V& v) {
            v.Field("isPercentage", isPercentage);
            v.Field("value", value);
        }
    };
    std::vector<CornerRounding> cornersRoundings;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) { v.Field("cornersRoundings", cornersRoundings); }
};

// Body, stroke, shadow and corner colours from four other styles, in that order; no rounding.
// An unset reference is skipped with a warning.
class ProceduralPolygonStyle : public AProceduralPolygonStyle {
public:
    static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons.ProceduralPolygonStyle";
    std::shared_ptr<BodyStyle> bodyStyle;
    std::shared_ptr<StrokeStyle> strokeStyle;
    std::shared_ptr<ShadowStyle> shadowStyle;
    std::shared_ptr<CornersStyle> cornersStyle;
    void ApplyTo(ProceduralPolygon& polygon) const override;
    template <class V> void VisitFields(V& v) {
        v.Field("bodyStyle", bodyStyle);
        v.Field("strokeStyle", strokeStyle);
        v.Field("shadowStyle", shadowStyle);
        v.Field("cornersStyle", cornersStyle);
    }
};

}  // namespace Parvenox::ProceduralPolygons
