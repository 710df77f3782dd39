/*
 * Holds the switch, extent, displacement, colour and edge smoothing of a drop shadow as a plain
 * value. Normalising collapses all switched-off shadows into one value, after which hash and
 * equality agree on them.
 */
#pragma once
#include "procedural_polygon/Runtime/Settings/LineWidth.h"

namespace Parvenox::ProceduralPolygons {

// The drop shadow: how far it extends beyond the outline and how far, towards `angle`
// (degrees, counter-clockwise from +x), it is moved.
struct ShadowSettings {
    bool m_hasShadow = false;
    float m_width = 5.0f;
    float m_offset = 5.0f;
    float m_angle = 0.0f;
    Engine::Color m_color{0, 0, 0, 1};
    LineWidth m_antialiasing{1.0f, OutlinePosition::Outside};

    bool hasShadow() const { return m_hasShadow; }
    float width() const { return m_width; }
    float offset() const { return m_offset; }
    float angle() const { return m_angle; }
    const Engine::Color& color() const { return m_color; }
    float antialiasingWidth() const { return m_antialiasing.m_width; }
    OutlinePosition antialiasingPosition() const { return m_antialiasing.m_position; }

    static ShadowSettings DefaultValues() { return {}; }
    // Equals the default value, because m_hasShadow starts out false.
    static ShadowSettings WithoutShadow() { return {}; }
    static ShadowSettings Custom(float width, float offset, float angle, const Engine::Color& color,
                                 LineWidth antialiasing) {
        // Width, offset and angle are three floats in a row, so swapping their declarations would
        // still compile and silently mix them up.
        return {true, width, offset, angle, color, antialiasing};
    }

    // Two hidden shadows with widths 5 and 8 differ under Equals but give the same key here, since
    // every field is zeroed when the shadow is off.
    ShadowSettings normalizedForKey() const {
        if (m_hasShadow) return *this;
        return {false, 0.0f, 0.0f, 0.0f, {0, 0, 0, 0}, {0.0f, OutlinePosition::Outside}};
    }
    // Only widths are clamped; offset and angle keep their sign.
    void Validate() {
        m_width = std::max(m_width, 0.0f);
        m_antialiasing.Validate();
    }
    bool Equals(const ShadowSettings& o) const {
        return m_hasShadow == o.m_hasShadow && m_width == o.m_width && m_offset == o.m_offset &&
               m_angle == o.m_angle && ColorsEqual(m_color, o.m_color) && m_antialiasing.Equals(o.m_antialiasing);
    }
    // The shifts keep equal values from cancelling under XOR: with the default width 5 and offset
    // 5, unshifted hashes would combine to zero. The colour is missing because it is compared with
    // a tolerance.
    size_t GetHashCode() const {
        return HashOf(m_hasShadow) ^ HashOf(m_width) ^ (HashOf(m_offset) << 1) ^ (HashOf(m_angle) << 2) ^
               (m_antialiasing.GetHashCode() << 3);
    }

    template <class V> void VisitFields(V& v) {
        v.Field("m_hasShadow", m_hasShadow);
        v.Field("m_width", m_width);
        v.Field("m_offset", m_offset);
        v.Field("m_angle", m_angle);
        v.Field("m_color", m_color);
        v.Field("m_antialiasing", m_antialiasing);
    }
};

}  // namespace Parvenox::ProceduralPolygons
