/*
 * Holds the two limits that decide how finely rounded corners are divided. With the defaults, an
 * arc of length 157 gives 157 / 10, rounded to 16 segments, and one of length 400 would need 40
 * but is held to 32.
 */
#pragma once
#include <algorithm>
#include <cstdint>

#include "procedural_polygon/Runtime/Settings/SettingsMath.h"

namespace Parvenox::ProceduralPolygons {

// Arc tessellation: arc length per segment and the most segments of one rounded corner.
struct VerticesSettings {
    float m_unitsPerVertexInRounds = 10.0f;
    int32_t m_maxVerticesInRound = 32;

    float unitsPerVertexInRounds() const { return m_unitsPerVertexInRounds; }
    int32_t maxVerticesInRound() const { return m_maxVerticesInRound; }

    static VerticesSettings DefaultValues() { return {}; }
    static VerticesSettings Custom(float unitsPerVertexInRounds, int32_t maxVerticesInRound) {
        return {unitsPerVertexInRounds, maxVerticesInRound};
    }

    // Zero units per vertex is allowed: the division in ShapeGenerator::ArcSegments then gives no
    // finite quotient and the arc falls back to 4 segments.
    void Validate() {
        m_unitsPerVertexInRounds = std::max(m_unitsPerVertexInRounds, 0.0f);
        m_maxVerticesInRound = std::max(m_maxVerticesInRound, 1);
    }
    bool Equals(const VerticesSettings& o) const {
        return m_unitsPerVertexInRounds == o.m_unitsPerVertexInRounds && m_maxVerticesInRound == o.m_maxVerticesInRound;
    }
    // Both fields are compared exactly, so both can be hashed.
    size_t GetHashCode() const { return HashOf(m_unitsPerVertexInRounds) ^ HashOf(m_maxVerticesInRound); }

    template <class V> void VisitFields(V& v) {
        v.Field("m_unitsPerVertexInRounds", m_unitsPerVertexInRounds);
        v.Field("m_maxVerticesInRound", m_maxVerticesInRound);
    }
};

}  // namespace Parvenox::ProceduralPolygons
