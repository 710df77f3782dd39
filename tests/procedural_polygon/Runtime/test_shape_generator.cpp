/*
 * Checks how a list of corners and a size become outline vertices with position, uv and normal,
 * and how single corners load and place themselves. Most tests take the default rectangle or an
 * altered copy of it, pass it through Outline and compare the result with values worked out by
 * hand for a 100 by 50 shape. The expected point counts rest on Outline's default arguments of 10
 * units per segment and at most 32 segments, so changing a default shifts them. Segment counts and
 * convexity are also tested directly, without building an outline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/Serialization/Json.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"
#include "procedural_polygon/Runtime/ShapeGenerator.h"

using namespace Parvenox::ProceduralPolygons;
using Engine::Vector2;
using Corner = ShapeGenerator::Corner;
using Vertex = ShapeGenerator::Vertex;

namespace {

// Works on a copy, so the default corners stay unchanged for the other tests. With percent set, a
// value of 1 means full rounding; otherwise the value is a length in the units of the shape's
// size.
std::vector<Corner> Rounded(float value, bool percent) {
    std::vector<Corner> corners = *ProceduralPolygon::defaultCorners();
    for (Corner& c : corners) {
        c.value = value;
        c.isPercentValue = percent;
    }
    return corners;
}

std::vector<Vertex> Outline(const std::vector<Corner>& corners, Vector2 size = {100, 50}, bool tiled = false,
                            float units = 10, int max = 32) {
    std::vector<Vertex> out;
    ShapeGenerator::CalculateShape(out, corners, size, tiled, units, max);
    return out;
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(ShapeGenerator, SharpRectangleStartsAtTheLastCornerWithDiagonalNormals) {
    const auto shape = Outline(*ProceduralPolygon::defaultCorners());
    // A wrong count must end the test here, because the loop below indexes four vertices.
    ASSERT_EQ(shape.size(), 4u);
    // The origin is the centre of the shape, so x is -50 or 50 and y is -25 or 25. Each uv is
    // position / size + 0.5: the first point gives 50 / 100 + 0.5 = 1 and -25 / 50 + 0.5 = 0.
    const Vector2 positions[] = {{50, -25}, {-50, -25}, {-50, 25}, {50, 25}};
    const Vector2 uvs[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    const float d = std::sqrt(0.5f);
    const Vector2 normals[] = {{d, -d}, {-d, -d}, {-d, d}, {d, d}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(shape[i].position, positions[i]);
        ExpectNear(shape[i].uv, uvs[i]);
        ExpectNear(shape[i].normal, normals[i]);
        EXPECT_NEAR(shape[i].deviationRatio, 1.0f, 1e-5f);
    }
}

TEST(ShapeGenerator, RoundedCornersBecomeArcs) {
    struct Case {
        const char* name;
        float value;
        bool percent;
        size_t points;
    };
    const Case cases[] = {
        {"absolute 10: four arcs of 5 points", 10, false, 20},
        {"full rounding: later arcs share their first point, the last also its last", 1, true, 16},
        {"1000 is cut to half the shorter edge", 1000, false, 16},
        {"zero rounding stays sharp", 0, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shape = Outline(Rounded(c.value, c.percent));
        EXPECT_EQ(shape.size(), c.points);
        for (const Vertex& v : shape) {
            EXPECT_LE(std::abs(v.position.x), 50.0f + 1e-3f);
            EXPECT_LE(std::abs(v.position.y), 25.0f + 1e-3f);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
    }
    // The first arc (bottom-right) runs clockwise from the right edge to the bottom edge.
    const auto shape = Outline(Rounded(10, false));
    // With radius 10 the arc leaves the right edge at y = -25 + 10 = -15 and meets the bottom edge
    // at x = 50 - 10 = 40. Its length of 15.71 asks for only 2 segments, which the minimum raises
    // to 4, so it fills indices 0 to 4 and index 5 opens the next arc.
    ExpectNear(shape[0].position, {50, -15});
    ExpectNear(shape[4].position, {40, -25});
    ExpectNear(shape[5].position, {-40, -25});
}

TEST(ShapeGenerator, ArcSegmentsAreAtLeastFourThenCappedByTheMaximum) {
    struct Case {
        float length, units;
        int max, segments;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The count is length / units, rounded. The minimum wins over the maximum: 30 / 10 = 3 gives 4
    // even with a maximum of 2, while 100 / 10 = 10 is cut to 2. Ratios that are infinite or NaN
    // give 4, not the maximum, and 3e9, too large for a 32-bit int, must still end at the cap of
    // 7.
    const Case cases[] = {
        {15.71f, 10, 32, 4},   {100, 10, 32, 10},  {100, 10, 2, 2},  {30, 10, 2, 4},
        {1000, 10, 32, 32},    {25, 10, 32, 4},    {45, 10, 32, 4},  {55, 10, 32, 6},  // halves to even
        {10, 0, 32, 4},        {0, 0, 32, 4},      {inf, 1, 32, 4},  {NAN, 1, 32, 4},
        {3e9f, 1, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " / " << c.units << " max " << c.max);
        EXPECT_EQ(ShapeGenerator::ArcSegments(c.length, c.units, c.max), c.segments);
    }
}

TEST(ShapeGenerator, ConvexityAndOrdering) {
    std::vector<Corner> reversed = *ProceduralPolygon::defaultCorners();
    std::reverse(reversed.begin(), reversed.end());
    std::vector<Corner> bowTie = *ProceduralPolygon::defaultCorners();
    // Swapping the two middle corners makes two edges cross, so the turns no longer share one
    // direction.
    std::swap(bowTie[1], bowTie[2]);
    std::vector<Corner> collinear(3);
    // Anchors (0, 0.5), (0.5, 0.5) and (1, 0.5) lie on one line; corners that never turn count as
    // convex.
    for (int i = 0; i < 3; ++i) collinear[static_cast<size_t>(i)].anchor = {0.5f * static_cast<float>(i), 0.5f};
    std::vector<Corner> two = *ProceduralPolygon::defaultCorners();
    two.resize(2);
    const Vector2 size{100, 50};
    EXPECT_EQ(ShapeGenerator::CheckPolygonIsConvex(*ProceduralPolygon::defaultCorners(), size),
              ShapeGenerator::ConvexStatus::Convex);
    EXPECT_EQ(ShapeGenerator::CheckPolygonIsConvex(reversed, size), ShapeGenerator::ConvexStatus::ReversedConvex);
    EXPECT_EQ(ShapeGenerator::CheckPolygonIsConvex(bowTie, size), ShapeGenerator::ConvexStatus::NonConvex);
    EXPECT_EQ(ShapeGenerator::CheckPolygonIsConvex(collinear, size), ShapeGenerator::ConvexStatus::Convex);
    EXPECT_EQ(ShapeGenerator::CheckPolygonIsConvex(two, size), ShapeGenerator::ConvexStatus::NonConvex);

    EXPECT_TRUE(Outline(bowTie).empty());
    EXPECT_TRUE(Outline(two).empty());
    // The catch is written out because the message is checked as well as the type. Reversed order
    // throws, unlike the non-convex lists above, which give an empty outline.
    try {
        Outline(reversed);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Incorrect vertices ordering in convex polygon");
    }
}

TEST(ShapeGenerator, TiledUvRunsAlongThePerimeterWithASeamPoint) {
    const auto shape = Outline(*ProceduralPolygon::defaultCorners(), {100, 50}, true);
    ASSERT_EQ(shape.size(), 5u);
    // The perimeter is 2 * (100 + 50) = 300. From the bottom-right corner the running length is
    // 100, 150, 250 and 300, so u ends at exactly 1 on a fifth point.
    const float expected[] = {0.0f, 100.0f / 300, 150.0f / 300, 250.0f / 300, 1.0f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(shape[i].uv.x, expected[i], 1e-5f) << i;
        EXPECT_EQ(shape[i].uv.y, 0.0f);
    }
    // The seam point repeats the first position because one vertex can't hold both u = 0 and u =
    // 1.
    ExpectNear(shape[4].position, shape[0].position);
}

TEST(ShapeGenerator, CoincidentCornersStaySharp) {
    std::vector<Corner> corners = Rounded(10, false);
    corners[1] = corners[0];  // two corners at the bottom-left
    const auto shape = Outline(corners);
    EXPECT_FALSE(shape.empty());
    // The doubled corner leaves an edge of length zero, where dividing by the length would give
    // NaN or infinity.
    for (const Vertex& v : shape) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
}

TEST(ShapeGeneratorCorner, LoadedWithoutColourIsWhiteAndKeepsAGivenOne) {
    Corner old;
    Engine::Json::FromJson(Engine::Json::Parse(R"({"anchor": {"x": 1, "y": 0}, "value": 3})"), old);
    old.OnAfterDeserialize();
    EXPECT_TRUE(old.m_hasColorSerializedData);
    EXPECT_EQ(old.color, Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(old.value, 3.0f);

    Corner coloured;
    Engine::Json::FromJson(
        Engine::Json::Parse(R"({"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "m_hasColorSerializedData": true})"),
        coloured);
    coloured.OnAfterDeserialize();
    EXPECT_EQ(coloured.color, Engine::Color(1, 0, 0, 1));
}

TEST(ShapeGeneratorCorner, PositionsAreRelativeToTheCentre) {
    Corner c = Corner::Create({3, 4}, {1, 0}, 0, false, {1, 1, 1, 1});
    // x is (1 - 0.5) * 100 + 3 = 53 and y is (0 - 0.5) * 50 + 4 = -21.
    ExpectNear(c.GetPosition({100, 50}), {53, -21});
    // Moving a corner changes its offset and leaves the anchor alone: to reach the centre from the
    // anchor point (50, -25), the offset becomes (-50, 25).
    c.SetPosition({100, 50}, {0, 0});
    ExpectNear(c.offset, {-50, 25});
    EXPECT_EQ(c.anchor, Vector2(1, 0));
}

}  // namespace
