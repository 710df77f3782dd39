/*
 * Checks the small numeric helpers for positions, segments, layers, vectors and colours, plus the
 * path and type filters of the dependency search. Most tests are tables of inputs with
 * hand-computed answers, chosen at ties, limits and degenerate shapes where a simpler formula
 * would go wrong. The helpers are called directly; only the position seed tests need a world with
 * scene objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Modules/Dependencies/DependenciesSearchSettings.h"
#include "Modules/Utility/Extensions/ColorExtensions.h"
#include "Modules/Utility/Extensions/LayerMaskExtensions.h"
#include "Modules/Utility/Extensions/TransformExtensions.h"
#include "Modules/Utility/Extensions/VectorExtensions.h"
#include "Modules/Utility/GeometryHelpers.h"

namespace Game {
namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(GeometryHelpers, RandomSeedFromPositionRoundsHalfToEven) {
    Engine::World world;
    struct Case { Vector3 position; int expected; };
    // Coordinates are added and scaled by 1000: 1.25 + 2.5 - 0.75 is 3, giving 3000. The
    // sixteenths are exact in binary, so 62.5 and 187.5 are true ties and go to the even
    // neighbours 62 and 188.
    for (const Case& c : {Case{{0.0625f, 0, 0}, 62}, Case{{0.1875f, 0, 0}, 188}, Case{{-0.0625f, 0, 0}, -62},
                          Case{{1.25f, 2.5f, -0.75f}, 3000}, Case{{0, 0, 0}, 0}}) {
        Engine::SceneObject* o = Engine::SceneObject::Create("seed");
        o->GetTransform().SetPosition(c.position);
        EXPECT_EQ(TransformExtensions::GetRandomSeedFromPosition(&o->GetTransform()), c.expected)
            << c.position.x << "," << c.position.y << "," << c.position.z;
    }
}

// 1e7 times 1000 is 1e10, far beyond int, so the result has to be clamped before conversion;
// converting an out-of-range float to int is undefined.
TEST(GeometryHelpers, RandomSeedSaturatesOutOfRange) {
    Engine::World world;
    Engine::SceneObject* o = Engine::SceneObject::Create("far");
    o->GetTransform().SetPosition({1e7f, 0, 0});
    EXPECT_EQ(TransformExtensions::GetRandomSeedFromPosition(&o->GetTransform()), 2147483647);
    o->GetTransform().SetPosition({-1e7f, 0, 0});
    // The lowest int is written as a subtraction because 2147483648 itself does not fit in an int.
    EXPECT_EQ(TransformExtensions::GetRandomSeedFromPosition(&o->GetTransform()), -2147483647 - 1);
}

TEST(GeometryHelpers, SegmentsIntersectWithPoint) {
    struct Case {
        const char* name;
        Vector2 a1, a2, b1, b2;
        bool expected;
        Vector2 point;
    };
    // Overlapping collinear segments report the middle of the shared part: 0 to 2 and 1 to 3 share
    // 1 to 2, so 1.5, whichever way either one points. In the last case the lines meet at (1.5,
    // 1.5), past the ends of both segments.
    const Case cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, {1.5f, 0}},
        {"collinear opposite directions", {0, 0}, {2, 0}, {3, 0}, {1, 0}, true, {1.5f, 0}},
        {"collinear inside", {0, 0}, {4, 0}, {1, 0}, {2, 0}, true, {1.5f, 0}},
        {"collinear touching ends", {0, 0}, {1, 0}, {1, 0}, {2, 0}, true, {1, 0}},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {0, 0}},
        {"touching at an end", {0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},
        {"would cross beyond the ends", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // The odd starting value shows that the point is written even on a miss, where (0, 0) is
        // expected.
        Vector2 point{-7, -7};
        EXPECT_EQ(GeometryHelpers::SegmentsIntersect(c.a1, c.a2, c.b1, c.b2, point), c.expected) << c.name;
        EXPECT_FLOAT_EQ(point.x, c.point.x) << c.name;
        EXPECT_FLOAT_EQ(point.y, c.point.y) << c.name;
        // The overload without a point has to agree with the one above in every case.
        EXPECT_EQ(GeometryHelpers::SegmentsIntersect(c.a1, c.a2, c.b1, c.b2), c.expected) << c.name;
    }
}

TEST(GeometryHelpers, OrientationAndOnSegment) {
    // 0 means the three points are collinear, 1 a clockwise turn and 2 a counterclockwise one.
    EXPECT_EQ(GeometryHelpers::Orientation({0, 0}, {1, 1}, {2, 2}), 0);
    EXPECT_EQ(GeometryHelpers::Orientation({0, 0}, {0, 1}, {1, 1}), 1);
    EXPECT_EQ(GeometryHelpers::Orientation({0, 0}, {1, 1}, {0, 2}), 2);
    // The middle argument is the point being tested, against the segment between the first and
    // third; (3, 3) lies beyond (2, 2).
    EXPECT_TRUE(GeometryHelpers::OnSegment({0, 0}, {2, 2}, {2, 2}));
    EXPECT_FALSE(GeometryHelpers::OnSegment({0, 0}, {3, 3}, {2, 2}));
    // 1 * 4 - 2 * 3 = -2; swapping the arguments would flip the sign.
    EXPECT_FLOAT_EQ(GeometryHelpers::CrossProduct2D({1, 2}, {3, 4}), -2.0f);
}

TEST(GeometryHelpers, ContainsLayer) {
    struct Case { int mask; int layer; bool expected; };
    // Mask 0b1010 holds layers 1 and 3. Layer 35 wraps modulo 32 to 3 and so matches, and layer 31
    // is the sign bit, which must still be found in a negative mask.
    for (const Case& c : {Case{0b1010, 3, true}, Case{0b1010, 2, false}, Case{0b1010, 1, true}, Case{0b1010, 35, true},
                          Case{static_cast<int>(0x80000000u), 31, true}, Case{0, 0, false}}) {
        EXPECT_EQ(LayerMaskExtensions::ContainsLayer(c.mask, c.layer), c.expected) << c.mask << " " << c.layer;
    }
}

TEST(GeometryHelpers, VectorSwizzlesAndRotate) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::XZ(v), Vector2(1, 3));
    EXPECT_EQ(VectorExtensions::ZY(v), Vector2(3, 2));
    EXPECT_EQ(VectorExtensions::YX(Vector2(1, 2)), Vector2(2, 1));
    EXPECT_EQ(VectorExtensions::WithY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::WithZ(Vector2(1, 2), 5), Vector3(1, 2, 5));
    const Vector2 turned = VectorExtensions::Rotate({1, 0}, 90);
    // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly zero
    // in floating point.
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_EQ(ColorExtensions::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), Engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(GeometryHelpers, DependenciesSearchSettingsMatchPrefixesAndSimpleTypeNames) {
    DependenciesSearch::DependenciesSearchSettings settings;
    // With no roots configured, no path counts as outside.
    EXPECT_FALSE(settings.IsOutsideOfAssetsRoots("anything"));
    settings.assetsRoots = {"assets/scenes"};
    settings.ignorePrefixes = {"assets/debug"};
    settings.ignoreTypes = {"Shader"};
    EXPECT_FALSE(settings.IsOutsideOfAssetsRoots("assets/scenes/Level1.json"));
    EXPECT_TRUE(settings.IsOutsideOfAssetsRoots("assets/fonts/a.ttf"));
    EXPECT_TRUE(settings.ShouldIgnoreUnusedPath("assets/debug/x"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedPath("assets/scenes/x"));
    // The configured name Shader has no namespace, so only the part after the last dot takes part
    // in the match.
    EXPECT_TRUE(settings.ShouldIgnoreUnusedType("Engine.Shader"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedType("Engine.Material"));
}

}  // namespace
}  // namespace Game
