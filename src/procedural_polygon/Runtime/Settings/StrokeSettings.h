/*
 * Describes the outline band of a polygon and the texture mapping along it as plain values. The
 * tiling part is nested in the stroke part, which includes it in its own equality, hash and key
 * normalisation. As with the other settings, values compared with a tolerance are kept out of the
 * hashes.
 */
#pragma once
#include "procedural_polygon/Runtime/Settings/LineWidth.h"

namespace Parvenox::ProceduralPolygons {

// Texture mapping along the stroke.
struct StrokeTilingSettings {
    bool m_hasTiling = false;
    Engine::Vector2 m_scale{1.0f, 1.0f};
    Engine::Vector2 m_offset{0.0f, 0.0f};
    bool m_rotated = false;

    bool hasTiling() const { return m_hasTiling; }
    const Engine::Vector2& scale() const { return m_scale; }
    const Engine::Vector2& offset() const { return m_offset; }
    bool rotated() const { return m_rotated; }

    static StrokeTilingSettings DefaultValues() { return {}; }
    // Same as the default value, since tiling starts switched off.
    static StrokeTilingSettings WithoutTiling() { return {}; }
    static StrokeTilingSettings Custom(const Engine::Vector2& scale, const Engine::Vector2& offset, bool rotated) {
        return {true, scale, offset, rotated};
    }

    bool Equals(const StrokeTilingSettings& o) const {
        return m_hasTiling == o.m_hasTiling && VectorsEqual(m_scale, o.m_scale) && VectorsEqual(m_offset, o.m_offset) &&
               m_rotated == o.m_rotated;
    }
    // Scale and offset take no part because Equals allows them a small difference. Settings that
    // differ only there share a hash and are told apart by Equals.
    size_t GetHashCode() const { return HashOf(m_hasTiling) ^ (HashOf(m_rotated) << 1); }

    template <class V> void VisitFields(V& v) {
        v.Field("m_hasTiling", m_hasTiling);
        v.Field("m_scale", m_scale);
        v.Field("m_offset", m_offset);
        v.Field("m_rotated", m_rotated);
    }
};

// The band along the outline.
struct StrokeSettings {
    bool m_hasStroke = true;
    LineWidth m_stroke{3.0f, OutlinePosition::Inside};
    Engine::Color m_color{0, 0, 0, 1};
    LineWidth m_antialiasing{1.0f, OutlinePosition::Center};
    StrokeTilingSettings m_tiling;

    bool hasStroke() const { return m_hasStroke; }
    float width() const { return m_stroke.m_width; }
    OutlinePosition position() const { return m_stroke.m_position; }
    const Engine::Color& color() const { return m_color; }
    float antialiasingWidth() const { return m_antialiasing.m_width; }
    OutlinePosition antialiasingPosition() const { return m_antialiasing.m_position; }
    const StrokeTilingSettings& tilingSettings() const { return m_tiling; }
    bool tiling() const { return m_tiling.m_hasTiling; }
    const Engine::Vector2& tilingScale() const { return m_tiling.m_scale; }
    const Engine::Vector2& tilingOffset() const { return m_tiling.m_offset; }
    bool tilingRotate() const { return m_tiling.m_rotated; }

    static StrokeSettings DefaultValues() { return {}; }
    // Turns off the switch but keeps the default width, colour and smoothing, so the result is not
    // equal to the normalised form of a switched-off stroke.
    static StrokeSettings WithoutStroke() {
        StrokeSettings s;
        s.m_hasStroke = false;
        return s;
    }
    static StrokeSettings Colored(const Engine::Color& color, float width, OutlinePosition position) {
        // Smoothing is fixed at width 1, centred, and tiling stays off; Custom is the way to set
        // either.
        return {true, {width, position}, color, {1.0f, OutlinePosition::Center}, {}};
    }
    static StrokeSettings Custom(LineWidth strokeLine, const Engine::Color& color, LineWidth antialiasing,
                                 StrokeTilingSettings tiling) {
        return {true, strokeLine, color, antialiasing, tiling};
    }

    // Without this, changing the colour or tiling of an invisible stroke would produce a different
    // key. The nested tiling is zeroed as well, including its scale, which defaults to 1.
    StrokeSettings normalizedForKey() const {
        if (m_hasStroke) return *this;
        return {false,
                {0.0f, OutlinePosition::Outside},
                {0, 0, 0, 0},
                {0.0f, OutlinePosition::Outside},
                {false, {0, 0}, {0, 0}, false}};
    }
    // Tiling is not touched, so a zero or negative scale passes through.
    void Validate() {
        m_stroke.Validate();
        m_antialiasing.Validate();
    }
    bool Equals(const StrokeSettings& o) const {
        return m_hasStroke == o.m_hasStroke && m_stroke.Equals(o.m_stroke) && ColorsEqual(m_color, o.m_color) &&
               m_antialiasing.Equals(o.m_antialiasing) && m_tiling.Equals(o.m_tiling);
    }
    // The smoothing hash is shifted because it has the same type as the stroke line: with both at
    // width 1 and Center, unshifted hashes would cancel out.
    size_t GetHashCode() const {
        return HashOf(m_hasStroke) ^ m_stroke.GetHashCode() ^ (m_antialiasing.GetHashCode() << 1) ^ m_tiling.GetHashCode();
    }

    template <class V> void VisitFields(V& v) {
        v.Field("m_hasStroke", m_hasStroke);
        v.Field("m_stroke", m_stroke);
        v.Field("m_color", m_color);
        v.Field("m_antialiasing", m_antialiasing);
        v.Field("m_tiling", m_tiling);
    }
};

}  // namespace Parvenox::ProceduralPolygons
