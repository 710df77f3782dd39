/*
 * Builds the closed outline of a convex polygon listed clockwise with y up. CalculateShape checks
 * the turning direction, then walks the corners once, adding either a single point or an arc for
 * each. Neighbouring arcs that meet share a point, which is tracked by flags carried from corner
 * to corner. A last pass over the finished points derives normals, deviation ratios and texture
 * coordinates, so it must run after all positions are known.
 */
#include "procedural_polygon/Runtime/ShapeGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Parvenox::ProceduralPolygons {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kHalfPi = 1.5707964f;
// The smallest positive float, so a comparison against it in effect asks whether a value is above
// zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Vectors no longer than 0.00001 become zero, which avoids dividing by a vanishing length.
Engine::Vector2 UnitOrZero(const Engine::Vector2& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-5f ? v / length : Engine::Vector2(0.0f);
}

float Length(const Engine::Vector2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Nearest integer, halves to even; the most negative integer for an infinite or NaN quotient,
// the largest one for a finite quotient beyond the int range.
int RoundToInt(float value) {
    // Converting a non-finite or out-of-range float to int is undefined in C++, so these cases are
    // settled before the cast.
    if (!std::isfinite(value)) return std::numeric_limits<int>::min();
    const float rounded = std::nearbyint(value);
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Looks at the sign of the turn at each corner. Mixed signs mean non-convex; zero turns count for
// neither side, so points in the middle of an edge are accepted, and points all on one line come
// out as Convex. A counter-clockwise list gives negative values: (0,0), (1,0), (1,1) yields -1.
template <class PositionAt>
ShapeGenerator::ConvexStatus ConvexStatusOf(size_t n, PositionAt position) {
    if (n < 3) return ShapeGenerator::ConvexStatus::NonConvex;
    bool negative = false, positive = false;
    for (size_t i = 0; i < n; ++i) {
        const float cross =
            ShapeGenerator::CrossProductLength(position(i), position((i + 1) % n), position((i + 2) % n));
        if (cross < 0) negative = true;
        else if (cross > 0) positive = true;
        if (negative && positive) return ShapeGenerator::ConvexStatus::NonConvex;
    }
    return negative ? ShapeGenerator::ConvexStatus::ReversedConvex : ShapeGenerator::ConvexStatus::Convex;
}

}  // namespace

// Blends two corners, with t limited to 0..1. Fractions 0.2 and 0.6 at t = 0.5 give 0.4; a
// fraction and a length give 0 at any t, even at the ends.
ShapeGenerator::Corner ShapeGenerator::Corner::Lerp(const Corner& a, const Corner& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Corner c;
    c.offset = a.offset + (b.offset - a.offset) * t;
    c.anchor = a.anchor + (b.anchor - a.anchor) * t;
    c.color = Engine::Color(a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                            a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t);
    // A shared kind of rounding is kept; mixed kinds can't be blended and give no rounding.
    const bool sameKind = a.isPercentValue == b.isPercentValue;
    c.isPercentValue = sameKind && a.isPercentValue;
    c.value = sameKind ? a.value + (b.value - a.value) * t : 0.0f;
    // Marks the colour as set, so that OnAfterDeserialize won't replace it with white.
    c.m_hasColorSerializedData = true;
    return c;
}

// Anchored positions depend on the rectangle, so the same corners can be convex at one size and
// not at another.
ShapeGenerator::ConvexStatus ShapeGenerator::CheckPolygonIsConvex(std::span<const Corner> corners,
                                                                  const Engine::Vector2& rectSize) {
    return ConvexStatusOf(corners.size(), [&](size_t i) { return corners[i].GetPosition(rectSize); });
}

ShapeGenerator::ConvexStatus ShapeGenerator::CheckPolygonIsConvex(std::span<const IPositionHolder* const> positions) {
    return ConvexStatusOf(positions.size(), [&](size_t i) { return positions[i]->position(); });
}

void ShapeGenerator::CalculateShape(std::vector<Vertex>& vertices, std::span<const Corner> corners,
                                    const Engine::Vector2& size, bool tiledUv, float unitsPerVertexInRounds,
                                    int maxVerticesInRound) {
    // Clearing comes before the checks, so an early return or the exception leaves an empty list
    // and no stale outline.
    vertices.clear();
    const ConvexStatus status = CheckPolygonIsConvex(corners, size);
    if (status == ConvexStatus::NonConvex) return;
    if (status == ConvexStatus::ReversedConvex) throw std::runtime_error("Incorrect vertices ordering in convex polygon");

    const size_t n = corners.size();
    bool previousArkIsFull = false;
    bool firstArkIsFull = false;
    // The outline starts at the last corner: n-1, 0, 1, ..., n-2.
    for (size_t step = 0; step < n; ++step) {
        // With four corners the order is 3, 0, 1, 2.
        const size_t index = (step + n - 1) % n;
        const Corner& corner = corners[index];
        const Engine::Vector2 p = corner.GetPosition(size);
        const Engine::Vector2 q = corners[(index + n - 1) % n].GetPosition(size);
        const Engine::Vector2 r = corners[(index + 1) % n].GetPosition(size);

        const Engine::Vector2 in = p - q;
        const Engine::Vector2 out = r - p;
        const float lengthIn = Length(in), lengthOut = Length(out);
        Engine::Vector2 bisector = (lengthIn > 0 ? in / lengthIn : Engine::Vector2(0.0f)) +
                                   (lengthOut > 0 ? out / lengthOut : Engine::Vector2(0.0f));
        bisector = UnitOrZero(bisector);
        // A quarter turn clockwise from the direction of travel; it points inwards only because
        // the corners are known to run clockwise here.
        const Engine::Vector2 normal(bisector.y, -bisector.x);  // into the polygon

        const Engine::Vector2 toPrevious = q - p, toNext = r - p;
        const float root = std::sqrt(glm::dot(toPrevious, toPrevious) * glm::dot(toNext, toNext));
        float angle = 0.0f;
        // A corner that coincides with a neighbour keeps angle 0. Its shorter edge is then 0 too,
        // which forces the tangent to 0 and a plain point below.
        if (root >= 1e-15f) angle = std::acos(std::clamp(glm::dot(toPrevious, toNext) / root, -1.0f, 1.0f));
        angle = angle * kRadToDeg * kDegToRad;

        // The tangent is the distance from the corner to where the arc starts on each edge.
        // Capping it at half the shorter edge keeps the arcs at both ends of an edge from
        // overlapping. With edges 40 and 100 the cap is 20: a fraction of 0.5 gives 10, and a
        // length of 30 is cut to 20.
        const float halfMin = std::min(lengthIn, lengthOut) * 0.5f;
        float tangent = corner.isPercentValue ? corner.value * halfMin : corner.value;
        tangent = std::min(tangent, halfMin);
        // On a nearly straight corner the tangent function below grows without bound, so such a
        // corner isn't rounded.
        if (std::abs(angle / 2.0f - kHalfPi) <= 0.001f) tangent = 0.0f;

        if (tangent > 0) {
            // For a right angle and tangent 10, the radius is 10 and the centre lies 14.14 from
            // the corner along the normal.
            const float radius = tangent * std::tan(angle / 2.0f);
            const Engine::Vector2 center = p + normal * (tangent / std::cos(angle / 2.0f));
            const bool last = step == n - 1;
            AddArc(vertices, angle, normal, center, radius, previousArkIsFull, last && firstArkIsFull,
                   unitsPerVertexInRounds, maxVerticesInRound, corner.color);
            // An arc that uses up its half edge tells the next one to leave out its first point.
            // The last arc also checks the first one, because the outline closes there. A square
            // of side 20 with tangents of 10 gets 5 + 4 + 4 + 3 = 16 points at 4 segments per arc.
            previousArkIsFull = halfMin <= tangent;
            if (step == 0) firstArkIsFull = previousArkIsFull;
        } else {
            vertices.push_back({p, Engine::Vector2(0.0f), Engine::Vector2(0.0f), 0.0f, corner.color});
            // A sharp corner shares no point with an arc, so the next arc must emit its own start.
            previousArkIsFull = false;
        }
    }
    GenerateAdditionalVertexData(vertices, size, tiledUv);
}

// A quotient that is infinite or NaN arrives as the most negative integer and so gives 4 segments.
int ShapeGenerator::ArcSegments(float arcLength, float unitsPerVertexInRounds, int maxVerticesInRound) {
    const int k = RoundToInt(arcLength / unitsPerVertexInRounds);
    return k < 4 ? 4 : std::min(k, maxVerticesInRound);
}

void ShapeGenerator::AddArc(std::vector<Vertex>& vertices, float vertexAngle, const Engine::Vector2& normal,
                            const Engine::Vector2& position, float radius, bool previousArkIsFull,
                            bool nextArkIsFull, float unitsPerVertexInRounds, int maxVerticesInRound,
                            const Engine::Color& color) {
    // The arc turns by whatever the corner lacks to a straight line: a 60 degree corner sweeps 120
    // degrees.
    const float sweep = 180.0f - vertexAngle * kRadToDeg;
    const float arcLength = sweep * kDegToRad * radius;
    const int segments = ArcSegments(arcLength, unitsPerVertexInRounds, maxVerticesInRound);

    const float normalLength = Length(normal);
    float phi = 0.0f;
    if (normalLength >= 1e-15f) {
        phi = std::acos(std::clamp(normal.x / normalLength, -1.0f, 1.0f)) * kRadToDeg;
        // The arc cosine covers only 0 to 180 degrees; the sign of y selects the lower half.
        if (normal.y < 0) phi = -phi;
    }
    // The arc is centred on the direction from its centre back to the corner, opposite the normal,
    // and runs clockwise by falling angles. At the top right corner of a square phi is -135, so
    // the points run from 90 down to 0 degrees.
    const float first = phi + 180.0f + sweep / 2.0f;
    const float step = sweep / static_cast<float>(segments);
    const int lastIndex = nextArkIsFull ? segments - 1 : segments;
    for (int i = previousArkIsFull ? 1 : 0; i <= lastIndex; ++i) {
        const float beta = (first - step * static_cast<float>(i)) * kDegToRad;
        vertices.push_back({position + radius * Engine::Vector2(std::cos(beta), std::sin(beta)), Engine::Vector2(0.0f),
                            Engine::Vector2(0.0f), 0.0f, color});
    }
}

float ShapeGenerator::GetLength(const std::vector<Vertex>& vertices, size_t count) {
    float total = 0.0f;
    // Index 0 pairs with the last point, which adds the closing edge.
    for (size_t i = 0; i < count; ++i) total += Length(vertices[i].position - vertices[(i + count - 1) % count].position);
    return total;
}

void ShapeGenerator::GenerateAdditionalVertexData(std::vector<Vertex>& vertices, const Engine::Vector2& size,
                                                  bool tiledUv) {
    const size_t m = vertices.size();
    if (m == 0) return;
    // Each pass hands its edge direction to the next; the first point needs the closing edge as
    // its start value.
    Engine::Vector2 incoming = UnitOrZero(vertices[0].position - vertices[m - 1].position);
    float scale = 1.0f;
    if (tiledUv) {
        const float total = GetLength(vertices, m);
        scale = total > 0 ? 1.0f / total : 1.0f;
    }
    float distance = 0.0f;
    for (size_t i = 0; i < m; ++i) {
        Vertex& v = vertices[i];
        const Engine::Vector2 next = vertices[(i + 1) % m].position;
        Engine::Vector2 w = v.position - next;
        const float length = Length(w);
        if (length > 0) w /= length;

        // The incoming direction plus the reversed outgoing one points outwards at a convex
        // corner: going right, then down gives (1,1). On a straight run the two cancel, so the
        // normal is taken as the left side of the edge instead.
        const Engine::Vector2 sum = incoming + w;
        const float sqr = glm::dot(sum, sum);
        if (sqr > kEpsilon) {
            v.normal = sum / std::sqrt(sqr);
        } else {
            const Engine::Vector2 d = UnitOrZero(next - v.position);
            v.normal = Engine::Vector2(-d.y, d.x);
        }
        // The u coordinate is the share of the outline covered so far: a square gives 0, 0.25, 0.5
        // and 0.75. Without tiling, the position is mapped from the centred rectangle to 0..1,
        // with 0.5 on an axis of zero size.
        if (tiledUv) v.uv = Engine::Vector2(distance * scale, 0.0f);
        else
            v.uv = Engine::Vector2(size.x != 0 ? v.position.x / size.x + 0.5f : 0.5f,
                                   size.y != 0 ? v.position.y / size.y + 0.5f : 0.5f);
        v.deviationRatio = 1.0f - std::abs(glm::dot(incoming, w));
        distance += length;
        incoming = -w;
    }
    if (tiledUv) {
        // The first point is repeated with u = 1 so that the closing edge runs from 0.75 to 1 and
        // not back to 0. A tiled outline therefore has one point more. Adding it after the loop
        // keeps it out of the length and normals.
        Vertex seam = vertices[0];
        seam.uv.x = 1.0f;
        vertices.push_back(seam);
    }
}

}  // namespace Parvenox::ProceduralPolygons
