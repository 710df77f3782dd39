/*
 * Holds the fill switch, colour and edge smoothing of a polygon as a plain value. Equality, hash
 * and key normalisation work together so that the settings can serve as part of a lookup key:
 * normalise first, then hash and compare.
 */
#pragma once
#include "procedural_polygon/Runtime/Settings/LineWidth.h"

namespace Parvenox::ProceduralPolygons {

// The fill of a polygon.
struct BodySettings {
    bool m_hasBody = true;
    Engine::Color m_color{1, 1, 1, 1};
    LineWidth m_antialiasing{1.0f, OutlinePosition::Outside};

    bool hasBody() const { return m_hasBody; }
    const Engine::Color& color() const { return m_color; }
    float antialiasingWidth() const { return m_antialiasing.m_width; }
    OutlinePosition antialiasingPosition() const { return m_antialiasing.m_position; }

    static BodySettings DefaultValues() { return {}; }
    static BodySettings WithoutBody() { return {false, {1, 1, 1, 1}, {1.0f, OutlinePosition::Outside}}; }
    // The braces fill the fields in declaration order, so reordering the fields means changing
    // these factories too.
    static BodySettings Colored(const Engine::Color& color) { return {true, color, {1.0f, OutlinePosition::Outside}}; }
    static BodySettings Custom(const Engine::Color& color, LineWidth antialiasing) { return {true, color, antialiasing}; }

    // Unchanged when on; every field zero when off, so switched-off bodies don't tell meshes apart.
    BodySettings normalizedForKey() const {
        if (m_hasBody) return *this;
        return {false, {0, 0, 0, 0}, {0.0f, OutlinePosition::Outside}};
    }
    void Validate() { m_antialiasing.Validate(); }
    bool Equals(const BodySettings& o) const {
        return m_hasBody == o.m_hasBody && ColorsEqual(m_color, o.m_color) && m_antialiasing.Equals(o.m_antialiasing);
    }
    // The colour is left out because Equals compares it with a tolerance: two nearly equal colours
    // would hash differently although the settings count as equal.
    size_t GetHashCode() const { return HashOf(m_hasBody) ^ m_antialiasing.GetHashCode(); }

    template <class V> void VisitFields(V& v) {
        v.Field("m_hasBody", m_hasBody);
        v.Field("m_color", m_color);
        v.Field("m_antialiasing", m_antialiasing);
    }
};

}  // namespace Parvenox::ProceduralPolygons
