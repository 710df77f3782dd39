/*
 * Pairs a width with its placement relative to a line, the building block that the body, stroke
 * and shadow settings share. Both parts are compared exactly, so both can enter the hash.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "procedural_polygon/Runtime/Settings/SettingsMath.h"

namespace Parvenox::ProceduralPolygons {

// Where a band of some width lies relative to the line it belongs to.
enum class OutlinePosition : int32_t { Outside = 0, Inside = 1, Center = 2 };

struct LineWidth {
    float m_width = 0.0f;
    OutlinePosition m_position = OutlinePosition::Center;

    float width() const { return m_width; }
    OutlinePosition position() const { return m_position; }

    static LineWidth DefaultValues() { return {0.0f, OutlinePosition::Center}; }
    static LineWidth WithoutLine() { return {0.0f, OutlinePosition::Center}; }
    static LineWidth Custom(float width, OutlinePosition position) { return {width, position}; }

    // Raises a negative width to zero, so -2 becomes 0; there is no upper limit.
    void Validate() { m_width = std::max(m_width, 0.0f); }
    bool Equals(const LineWidth& o) const { return m_width == o.m_width && m_position == o.m_position; }
    size_t GetHashCode() const { return HashOf(m_width) ^ HashOf(static_cast<int>(m_position)); }

    // Passes the fields themselves and clamps nothing, so a negative width written by a visitor
    // stays until Validate runs.
    template <class V> void VisitFields(V& v) {
        v.Field("m_width", m_width);
        v.Field("m_position", m_position);
    }
};

}  // namespace Parvenox::ProceduralPolygons
