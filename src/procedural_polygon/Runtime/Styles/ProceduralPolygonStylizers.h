/*
 * Connects style assets to polygons. Setting a style through the base class stores it and calls
 * ApplyStyle, which hands the polygon to the style's ApplyTo; with either one missing nothing
 * happens. The macro then defines one named component per style type.
 */
#pragma once
#include <string_view>

#include "Engine/Handle.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"
#include "procedural_polygon/Runtime/Styles/ProceduralPolygonStyles.h"
#include "stylizer/AStylizer.h"

namespace Parvenox::ProceduralPolygons {

// Applies its style to the polygon it names.
template <class T>
class AProceduralPolygonStylizer : public Stylizer::AStylizer<T> {
public:
    template <class V> void VisitFields(V& v) {
        Stylizer::AStylizer<T>::VisitFields(v);
        v.Field("m_proceduralPolygon", m_proceduralPolygon);
    }

    // Stores the target without styling it: when a style is already set, it reaches the new
    // polygon only once ApplyStyle or SetStyle runs.
    void SetPolygon(ProceduralPolygon* polygon) { m_proceduralPolygon = polygon; }
    void ApplyStyle() override {
        if (this->m_style && m_proceduralPolygon) this->m_style->ApplyTo(*m_proceduralPolygon);
    }

protected:
    Engine::Handle<ProceduralPolygon> m_proceduralPolygon;
};

// #Name turns the class name into text and joins it to the prefix, so BodyStylizer gets
// "Parvenox.ProceduralPolygons.BodyStylizer". Renaming a class therefore changes its type name
// too.
#define BW_POLYGON_STYLIZER(Name, Style)                                                   \
    class Name : public AProceduralPolygonStylizer<Style> {                                \
    public:                                                                                \
        static constexpr std::string_view kTypeName = "Parvenox.ProceduralPolygons." #Name; \
    };
BW_POLYGON_STYLIZER(BodyStylizer, BodyStyle)
BW_POLYGON_STYLIZER(StrokeStylizer, StrokeStyle)
BW_POLYGON_STYLIZER(ShadowStylizer, ShadowStyle)
BW_POLYGON_STYLIZER(CornersStylizer, CornersStyle)
BW_POLYGON_STYLIZER(RoundingStylizer, RoundingStyle)
BW_POLYGON_STYLIZER(ProceduralPolygonStylizer, ProceduralPolygonStyle)
#undef BW_POLYGON_STYLIZER

}  // namespace Parvenox::ProceduralPolygons
