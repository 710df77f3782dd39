#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math.h"
#include "procedural_polygon/Runtime/Settings/SettingsMath.h"

namespace Parvenox::ProceduralPolygons {

// Something with a position, for the convexity test.
class IPositionHolder {
public:
    virtual ~IPositionHolder() = default;
    virtual Engine::Vector2 position() const = 0;
};

// Turns a polygon's corners and its rectangle's size into a closed outline around the
// rectangle's centre (y up), with rounded corners replaced by arcs.
class ShapeGenerator {
public:
    // One corner, anchored to the rectangle and optionally rounded.
    struct Corner {
        Engine::Vector2 offset{0.0f, 0.0f};
        Engine::Vector2 anchor{0.0f, 0.0f};
        float value = 0.0f;  // rounding: a length, or a fraction of half the shorter adjacent edge
        bool isPercentValue = false;
        Engine::Color color{0, 0, 0, 0};
        bool m_hasColorSerializedData = false;

        Engine::Vector2 GetPosition(const Engine::Vector2& rectSize) const {
            return offset + (anchor - Engine::Vector2(0.5f)) * rectSize;
        }
        void SetPosition(const Engine::Vector2& rectSize, const Engine::Vector2& position) {
            offset = position - (anchor - Engine::Vector2(0.5f)) * rectSize;
        }
        static Corner Create(const Engine::Vector2& offset, const Engine::Vector2& anchor, float value,
                             bool isPercentValue, const Engine::Color& color) {
            return {offset, anchor, value, isPercentValue, color, true};
        }
        // Corners stored before corners had colours load white.
        void OnAfterDeserialize() {
            if (m_hasColorSerializedData) return;
            color = Engine::Color(1, 1, 1, 1);
            m_hasColorSerializedData = true;
        }
        bool Equals(const Corner& o) const {
            return VectorsEqual(offset, o.offset) && VectorsEqual(anchor, o.anchor) && value == o.value &&
                   isPercentValue == o.isPercentValue && ColorsEqual(color, o.color);
        }
        size_t GetHashCode() const { return HashOf(value) ^ (HashOf(isPercentValue) << 1); }
        static Corner Lerp(const Corner& a, const Corner& b, float t);

        template <class V> void VisitFields(V& v) {
            v.Field("offset", offset);
            v.Field("anchor", anchor);
            v.Field("value", value);
            v.Field("isPercentValue", isPercentValue);
            v.Field("color", color);
            v.Field("m_hasColorSerializedData", m_hasColorSerializedData);
        }
    };

    // One outline point.
    struct Vertex {
        Engine::Vector2 position{0.0f};
        Engine::Vector2 normal{0.0f};
        Engine::Vector2 uv{0.0f};
        float deviationRatio = 0.0f;  // 0 on a straight run, 1 at a right angle
        Engine::Color color{1, 1, 1, 1};
    };

    enum class ConvexStatus : int32_t { NonConvex = 0, Convex = 1, ReversedConvex = 2 };

    // Clears `vertices` and fills it with the outline; empty for non-convex corners or fewer
    // than three. Throws std::runtime_error for corners listed counter-clockwise.
    static void CalculateShape(std::vector<Vertex>& vertices, std::span<const Corner> corners,
                               const Engine::Vector2& size, bool tiledUv, float unitsPerVertexInRounds,
                               int maxVerticesInRound);

    static ConvexStatus CheckPolygonIsConvex(std::span<const Corner> corners, const Engine::Vector2& rectSize);
    static ConvexStatus CheckPolygonIsConvex(std::span<const IPositionHolder* const> positions);
    static float CrossProductLength(const Engine::Vector2& a, const Engine::Vector2& b, const Engine::Vector2& c) {
        return (a.x - b.x) * (c.y - b.y) - (a.y - b.y) * (c.x - b.x);
    }

    // Appends the points of one rounded corner.
    static void AddArc(std::vector<Vertex>& vertices, float vertexAngle, const Engine::Vector2& normal,
                       const Engine::Vector2& position, float radius, bool previousArkIsFull, bool nextArkIsFull,
                       float unitsPerVertexInRounds, int maxVerticesInRound, const Engine::Color& color);
    // Segments of an arc of `arcLength`: the rounded quotient, at least 4, then at most the maximum.
    static int ArcSegments(float arcLength, float unitsPerVertexInRounds, int maxVerticesInRound);
    // Fills normals, deviation ratios and texture coordinates in place.
    static void GenerateAdditionalVertexData(std::vector<Vertex>& vertices, const Engine::Vector2& size, bool tiledUv);
    // Length of the closed outline through the first `count` points.
    static float GetLength(const std::vector<Vertex>& vertices, size_t count);
};

}  // namespace Parvenox::ProceduralPolygons
