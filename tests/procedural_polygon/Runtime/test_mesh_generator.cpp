/*
 * Checks how a polygon's settings become mesh rings and how finished meshes are shared through a
 * cache. The first tests build a key from a set of layers and fill a vertex helper directly,
 * comparing ring offsets, vertex and triangle counts, colours and uvs. Later tests compare keys,
 * then add and remove owners to follow an entry from creation through sharing and eviction to the
 * reuse of its containers. The cache is static, so its fixture clears it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/World.h"
#include "procedural_polygon/Runtime/MeshGenerator.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

using namespace Parvenox::ProceduralPolygons;
using Engine::Color;
using Engine::Vector2;
using Key = MeshGenerator::Key;

namespace {

// Default settings that a test changes before building. MakeKey reads the fields at the time of
// the call, so one object can yield different keys as it is edited.
struct Layers {
    BodySettings body = BodySettings::DefaultValues();
    StrokeSettings stroke = StrokeSettings::DefaultValues();
    ShadowSettings shadow = ShadowSettings::DefaultValues();
    Vector2 size{100, 50};
    // Copies the list out of the shared pointer, so a test can recolour or reverse its own
    // corners.
    std::vector<ShapeGenerator::Corner> corners = *ProceduralPolygon::defaultCorners();

    Key MakeKey() const { return Key(body, stroke, shadow, VerticesSettings::DefaultValues(), corners, size); }
    // Fills a fresh helper without going through the cache, so these tests leave no entries
    // behind.
    CustomVertexHelper Build() const {
        CustomVertexHelper helper;
        MeshGenerator::FillMesh(MakeKey(), helper);
        return helper;
    }
};

TEST(MeshGenerator, DefaultPolygonRings) {
    Layers layers;
    // Offsets are measured from the outline, negative meaning inside. The stroke's inner edge and
    // the end of the body's fade both lie at -2 and share one ring, so five offsets give four
    // rings.
    const auto offsets = MeshGenerator::CalculateRingOffsets(layers.MakeKey());
    EXPECT_FLOAT_EQ(offsets.body, -3.0f);
    EXPECT_FLOAT_EQ(offsets.strokeInner, -2.0f);
    EXPECT_FLOAT_EQ(offsets.bodyAntialiasing, -2.0f);
    EXPECT_FLOAT_EQ(offsets.strokeOuter, -0.5f);
    EXPECT_FLOAT_EQ(offsets.strokeOuterAntialiasing, 0.5f);

    const auto mesh = layers.Build();
    // Four rings of four corners make 16 vertices. The body fan has 2 triangles and each of the
    // three bands between rings has 8, together 26.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.indices.size(), 26u * 3);
    // Ring 0 (body) lies 3 inside the bottom-right corner along its diagonal; white.
    EXPECT_NEAR(mesh.vertices[0].position.x, 47.0f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].position.y, -22.0f, 1e-3f);
    EXPECT_EQ(mesh.vertices[0].r, 255);
    // Ring 1 (merged inner ring) is black stroke; ring 3 (outer fade) black with alpha 0.
    EXPECT_EQ(mesh.vertices[4].r, 0);
    EXPECT_EQ(mesh.vertices[4].a, 255);
    EXPECT_NEAR(mesh.vertices[12].position.x, 50.5f, 1e-3f);
    EXPECT_EQ(mesh.vertices[12].a, 0);
    // An index of 16 or more would point past the vertex list.
    for (int32_t index : mesh.indices) EXPECT_LT(index, 16);
}

TEST(MeshGenerator, VertexAndTriangleCountsPerLayerCombination) {
    struct Case {
        const char* name;
        Layers layers;
        size_t vertices, triangles;
    };
    // Returns a changed copy of the defaults, so each case names only what differs.
    auto with = [](auto change) {
        Layers l;
        change(l);
        return l;
    };
    // The counts follow from the rings: a ring has 4 vertices, a fan over it 2 triangles and a
    // band between two rings 8. A stroke alone has four rings and no fan, hence 16 and 3 * 8 = 24.
    // Tiling repeats the first point of each ring, because the seam needs both the first and the
    // last u. That gives 4 * 5 = 20 vertices, a fan of 3 triangles and bands of 10.
    const Case cases[] = {
        {"body with fade, no stroke", with([](Layers& l) { l.stroke.m_hasStroke = false; }), 8, 2 + 8},
        {"sharp body, no stroke",
         with([](Layers& l) {
             l.stroke.m_hasStroke = false;
             l.body.m_antialiasing.m_width = 0;
         }),
         4, 2},
        {"stroke only", with([](Layers& l) { l.body.m_hasBody = false; }), 16, 24},
        {"zero stroke without fade or body",
         with([](Layers& l) {
             // With neither body nor any width left, the stroke covers no area and must add no
             // vertices, although it is still switched on.
             l.body.m_hasBody = false;
             l.stroke.m_stroke.m_width = 0;
             l.stroke.m_antialiasing.m_width = 0;
         }),
         0, 0},
        {"hard shadow and sharp body",
         with([](Layers& l) {
             l.stroke.m_hasStroke = false;
             l.body.m_antialiasing.m_width = 0;
             // Without a fade the shadow is a single fan. It adds 4 vertices and 2 triangles to
             // the same amount for the sharp body.
             l.shadow = ShadowSettings::Custom(5, 5, 0, {0, 0, 0, 0.5f}, LineWidth::Custom(0, OutlinePosition::Outside));
         }),
         8, 4},
        {"soft shadow, default body and stroke",
         with([](Layers& l) { l.shadow = ShadowSettings::Custom(5, 5, 0, {0, 0, 0, 1}, LineWidth::Custom(1, OutlinePosition::Outside)); }),
         8 + 16, 2 + 8 + 26},
        {"tiled stroke: one seam vertex more per ring",
         with([](Layers& l) { l.stroke.m_tiling = StrokeTilingSettings::Custom({2, 1}, {0, 0}, false); }), 20, 3 + 3 * 10},
        {"no layer at all",
         with([](Layers& l) {
             l.body.m_hasBody = false;
             l.stroke.m_hasStroke = false;
         }),
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = c.layers.Build();
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size(), c.triangles * 3);
    }
}

TEST(MeshGenerator, HardShadowIsOneFanMovedTowardsItsAngle) {
    Layers l;
    l.body.m_hasBody = false;
    l.stroke.m_hasStroke = false;
    // The arguments used here are width 4, offset 10 and angle 90, which points up. The corner at
    // (50, -25) grows to (54, -29) and then moves to (54, -19).
    l.shadow = ShadowSettings::Custom(4, 10, 90, {0, 0, 0, 1}, LineWidth::Custom(0, OutlinePosition::Outside));
    const auto mesh = l.Build();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // 4 beyond the bottom-right corner along the diagonal, moved 10 up.
    EXPECT_NEAR(mesh.vertices[0].position.x, 54.0f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].position.y, -29.0f + 10.0f, 1e-3f);
}

TEST(MeshGenerator, BodyTakesCornerColoursAndStrokeTilingMapsUv) {
    Layers l;
    l.stroke = StrokeSettings::Custom(LineWidth::Custom(2, OutlinePosition::Outside), {1, 1, 1, 1},
                                      LineWidth::Custom(0, OutlinePosition::Center),
                                      StrokeTilingSettings::Custom({3, 2}, {0.5f, 0}, false));
    l.body = BodySettings::Custom({1, 0.5f, 1, 1}, LineWidth::Custom(0, OutlinePosition::Outside));
    l.corners[3].color = {0, 1, 1, 1};  // bottom-right, the outline's first point
    const auto mesh = l.Build();
    // Rings: body (5 incl. seam), stroke inner, stroke outer.
    ASSERT_EQ(mesh.vertices.size(), 15u);
    EXPECT_EQ(mesh.vertices[0].r, 0);
    // The corner colour is multiplied by the body colour: green is 1 * 0.5, or 127.5 of 255,
    // stored as 128. The next corner is still white, so its red stays 255.
    EXPECT_EQ(mesh.vertices[0].g, 128);
    EXPECT_EQ(mesh.vertices[1].r, 255);
    // Inner stroke ring: v 0, u scaled by 3 and offset; outer ring: v 1 scaled by 2.
    EXPECT_NEAR(mesh.vertices[5].uv0.x, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[5].uv0.y, 0.0f, 1e-5f);
    // Rings have five vertices, so index 9 is the seam end of the inner ring: u = 1 * 3 + 0.5.
    // Index 14 ends the outer ring, where v = 1 * 2.
    EXPECT_NEAR(mesh.vertices[9].uv0.x, 3.5f, 1e-5f);
    EXPECT_NEAR(mesh.vertices[14].uv0.y, 2.0f, 1e-5f);
}

TEST(MeshGeneratorKey, SwitchedOffLayersDoNotTellKeysApart) {
    Layers a, b;
    // With both bodies off, their different colours have no effect on the mesh, so the keys must
    // match and can share an entry.
    a.body.m_hasBody = b.body.m_hasBody = false;
    a.body.m_color = {1, 0, 0, 1};
    b.body.m_color = {0, 0, 1, 1};
    EXPECT_TRUE(Key::IsEquals(a.MakeKey(), b.MakeKey()));
    a.body.m_hasBody = b.body.m_hasBody = true;
    EXPECT_FALSE(Key::IsEquals(a.MakeKey(), b.MakeKey()));
    b.body.m_color = {1, 0, 0, 1.000001f};  // within the colour tolerance
    EXPECT_TRUE(Key::IsEquals(a.MakeKey(), b.MakeKey()));
    // Size is compared too: one unit of height is enough to separate the keys.
    b.size = {100, 51};
    EXPECT_FALSE(Key::IsEquals(a.MakeKey(), b.MakeKey()));
}

class MeshCacheTest : public ::testing::Test {
protected:
    MeshCacheTest() {
        world.SetFixedFrameTime(1.0 / 60);
        MeshGenerator::ClearCache();
    }
    // The destructor body runs before the members are destroyed, so the cache drops the owner
    // addresses while m_owners still exists.
    ~MeshCacheTest() override { MeshGenerator::ClearCache(); }

    // Distinct owners; never dereferenced by the cache.
    const ProceduralPolygon* Owner(int i) { return reinterpret_cast<const ProceduralPolygon*>(&m_owners[i]); }
    // Only the width varies, so equal widths give equal keys and different ones separate entries.
    static Key SizedKey(float width) {
        Layers l;
        l.size = {width, 50};
        return l.MakeKey();
    }

    Engine::World world;
    char m_owners[64] = {};
};

TEST_F(MeshCacheTest, EqualKeysShareOneEntryUntilTheLastOwnerLeaves) {
    const Key key = SizedKey(100);
    // The second argument is the key the owner held before; nullopt means that it had none.
    const auto& first = MeshGenerator::AddMesh(Owner(0), std::nullopt, key);
    const auto& second = MeshGenerator::AddMesh(Owner(1), std::nullopt, key);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(MeshGenerator::CacheSize(), 1u);
    EXPECT_EQ(MeshGenerator::Find(key)->owners.size(), 2u);

    MeshGenerator::RemoveMesh(Owner(0), key);
    EXPECT_EQ(MeshGenerator::CacheSize(), 1u);
    // Removing the last owner drops the entry and queues its containers. The count of exactly 1
    // also relies on ClearCache having emptied that queue.
    MeshGenerator::RemoveMesh(Owner(1), key);
    EXPECT_EQ(MeshGenerator::CacheSize(), 0u);
    EXPECT_EQ(MeshGenerator::UnusedDataCount(), 1u);

    // The next miss reuses the queued containers.
    MeshGenerator::AddMesh(Owner(2), std::nullopt, SizedKey(80));
    EXPECT_EQ(MeshGenerator::UnusedDataCount(), 0u);
    // Still 16 vertices, not 32: reused containers must be emptied before they are filled again.
    EXPECT_EQ(MeshGenerator::Find(SizedKey(80))->vertexHelper.vertices.size(), 16u);
}

TEST_F(MeshCacheTest, ANewKeyReleasesTheOwnersPreviousOne) {
    const Key small = SizedKey(100), large = SizedKey(200);
    MeshGenerator::AddMesh(Owner(0), std::nullopt, small);
    // Passing the old key releases it. Owner 0 was its only owner, so the small entry disappears.
    MeshGenerator::AddMesh(Owner(0), small, large);
    EXPECT_EQ(MeshGenerator::Find(small), nullptr);
    ASSERT_NE(MeshGenerator::Find(large), nullptr);
    // The same key again keeps the entry.
    MeshGenerator::AddMesh(Owner(0), large, large);
    EXPECT_EQ(MeshGenerator::Find(large)->owners.size(), 1u);
}

TEST_F(MeshCacheTest, AFullCacheEvictsTheLeastRecentlyUsedOfTheFewestOwners) {
    // Widths 10 to 30 fill the cache to its limit of 21. Stepping a frame after each one gives
    // them rising times of last use; without that the oldest could not be singled out.
    for (int i = 0; i < 21; ++i) {
        MeshGenerator::AddMesh(Owner(i), std::nullopt, SizedKey(10.0f + static_cast<float>(i)));
        if (i == 0) MeshGenerator::AddMesh(Owner(40), std::nullopt, SizedKey(10));  // two owners
        world.RunFrame();  // later entries are used later
    }
    EXPECT_EQ(MeshGenerator::CacheSize(), 21u);
    // One more key forces an eviction. Width 10 is the oldest but has two owners, so 11, the
    // oldest with a single owner, goes.
    MeshGenerator::AddMesh(Owner(22), std::nullopt, SizedKey(99));
    EXPECT_EQ(MeshGenerator::CacheSize(), 21u);
    EXPECT_NE(MeshGenerator::Find(SizedKey(10)), nullptr) << "two owners: kept";
    EXPECT_EQ(MeshGenerator::Find(SizedKey(11)), nullptr) << "the oldest with one owner goes";
    EXPECT_NE(MeshGenerator::Find(SizedKey(12)), nullptr);
    EXPECT_EQ(MeshGenerator::UnusedDataCount(), 0u) << "evicted data is not recycled";
}

TEST_F(MeshCacheTest, TheReuseQueueHoldsAtMost21Entries) {
    for (int i = 0; i < 30; ++i) {
        const Key key = SizedKey(10.0f + static_cast<float>(i));
        MeshGenerator::AddMesh(Owner(i), std::nullopt, key);
        MeshGenerator::RemoveMesh(Owner(i), key);
        // Each add takes the one queued item and each remove puts it back, so the queue does not
        // grow.
        EXPECT_EQ(MeshGenerator::UnusedDataCount(), 1u);
    }
    std::vector<Key> keys;
    for (int i = 0; i < 30; ++i) {
        keys.push_back(SizedKey(100.0f + static_cast<float>(i)));
        MeshGenerator::AddMesh(Owner(i), std::nullopt, keys.back());
    }
    const size_t cached = MeshGenerator::CacheSize();
    // Some of the 30 entries were evicted while adding, and which ones is not assumed here.
    // Removing an owner whose entry has already gone must therefore do no harm.
    for (int i = 0; i < 30; ++i) MeshGenerator::RemoveMesh(Owner(i), keys[static_cast<size_t>(i)]);
    EXPECT_EQ(MeshGenerator::CacheSize(), 0u);
    EXPECT_EQ(MeshGenerator::UnusedDataCount(), std::min<size_t>(cached, 21u));
}

TEST_F(MeshCacheTest, AFailedBuildDropsTheEntryAndPassesTheError) {
    Layers l;
    // Reversing the corners turns the outline the wrong way round, which the build rejects by
    // throwing.
    std::reverse(l.corners.begin(), l.corners.end());
    EXPECT_THROW(MeshGenerator::AddMesh(Owner(0), std::nullopt, l.MakeKey()), std::runtime_error);
    // A half-built entry left behind would be handed to the next polygon with an equal key.
    EXPECT_EQ(MeshGenerator::CacheSize(), 0u);
}

}  // namespace
