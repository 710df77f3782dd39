/*
 * Runs whole polygons on a canvas and checks what they draw, when they refill and how they hold on
 * to shared meshes. A polygon obtains its mesh from the static cache through a key made from its
 * settings, then keeps a buffer of its own that is placed for its pivot. Building the canvas draw
 * list triggers any pending rebuild, and the fill counter tells real refills from reused results.
 * The fixture fixes the screen at 400 by 800 and clears the cache, since both are shared between
 * tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Render/Image.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/World.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

using namespace Parvenox::ProceduralPolygons;
using namespace Engine;
using namespace Engine::UI;

namespace {

class ProceduralPolygonTest : public ::testing::Test {
protected:
    // The old resolution is saved before it is replaced. The canvas is created and updated
    // afterwards, so it is laid out for 400 by 800.
    ProceduralPolygonTest() : m_previous(Screen::CurrentResolution()) {
        MeshGenerator::ClearCache();
        world.SetFixedFrameTime(1.0 / 60);
        DisplayInfo d = m_previous;
        d.width = 400;
        d.height = 800;
        Screen::SetCurrentResolution(d);
        canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->UpdateCanvas();
    }
    ~ProceduralPolygonTest() override {
        Screen::SetCurrentResolution(m_previous);
        MeshGenerator::ClearCache();
    }

    // A polygon centred at `center` on the overlay.
    ProceduralPolygon* Make(Vector2 center, Vector2 size = {100, 50}, Vector2 pivot = {0.5f, 0.5f}) {
        auto* o = SceneObject::Create("Polygon");
        o->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        // With anchors at the lower-left corner, the position given is where the pivot lies. It is
        // the centre of the polygon only for the default pivot.
        rt->SetPivot(pivot);
        rt->SetAnchoredPosition(center);
        rt->SetSizeDelta(size);
        return o->AddComponent<ProceduralPolygon>();
    }
    // Needs a polygon that has been built and is still enabled: neither the key nor the lookup
    // result is checked for being empty.
    static const CustomVertexHelper& Cached(ProceduralPolygon* p) {
        return MeshGenerator::Find(*p->CurrentKey())->vertexHelper;
    }

    World world;
    Canvas* canvas = nullptr;

private:
    DisplayInfo m_previous;
};

TEST_F(ProceduralPolygonTest, AFreshPolygonDrawsTheRectangleWithAWhiteBodyAndBlackStroke) {
    auto* polygon = Make({200, 400});
    // Building the list also builds the new polygon's mesh, so no explicit Rebuild is needed.
    const UIDrawList& list = canvas->BuildDrawList();
    ASSERT_EQ(list.vertices.size(), 16u);
    EXPECT_EQ(list.indices.size(), 26u * 3);
    // Body ring 3 inside, at the bottom-right corner in screen pixels.
    EXPECT_NEAR(list.vertices[0].position.x, 247.0f, 1e-3f);
    // The bottom-right corner is at (250, 375), and 3 inside it is (247, 378).
    EXPECT_NEAR(list.vertices[0].position.y, 378.0f, 1e-3f);
    EXPECT_EQ((Color32{list.vertices[0].r, list.vertices[0].g, list.vertices[0].b, list.vertices[0].a}),
              (Color32{255, 255, 255, 255}));
    // Vertex 4 opens the second ring, which belongs to the stroke.
    EXPECT_EQ((Color32{list.vertices[4].r, list.vertices[4].g, list.vertices[4].b, list.vertices[4].a}),
              (Color32{0, 0, 0, 255}));
    EXPECT_FALSE(polygon->GetShadowSettings().hasShadow());
    EXPECT_FALSE(polygon->raycastTarget);
}

TEST_F(ProceduralPolygonTest, OtherPivotsShiftCopiesAndLeaveTheSharedMeshCentred) {
    auto* centred = Make({200, 400});
    auto* corner = Make({200, 400}, {100, 50}, {0, 1});
    centred->Rebuild();
    corner->Rebuild();
    ASSERT_EQ(centred->CurrentKey().has_value(), true);
    // The pivot is not part of the key, so equal sizes and settings lead to one cache entry.
    EXPECT_EQ(&Cached(centred), &Cached(corner));
    const auto& a = centred->Buffer();
    const auto& b = corner->Buffer();
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    EXPECT_EQ(a.indices, b.indices);
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        // For a pivot at the top-left corner the centre lies 50 to the right and 25 down. The
        // shift goes into the polygon's own buffer; moving the cached mesh would displace the
        // other polygon as well.
        EXPECT_FLOAT_EQ(b.vertices[i].position.x, a.vertices[i].position.x + 50.0f);
        EXPECT_FLOAT_EQ(b.vertices[i].position.y, a.vertices[i].position.y - 25.0f);
        EXPECT_FLOAT_EQ(Cached(corner).vertices[i].position.x, a.vertices[i].position.x);
    }
}

TEST_F(ProceduralPolygonTest, InactiveOrDisabledPolygonsYieldNothing) {
    auto* polygon = Make({200, 400});
    polygon->SetEnabled(false);
    polygon->Rebuild();
    EXPECT_TRUE(polygon->Buffer().vertices.empty());
    // Enabled again so that the inactive owner is the only reason left for an empty buffer.
    polygon->SetEnabled(true);
    polygon->Owner()->SetActive(false);
    polygon->Rebuild();
    EXPECT_TRUE(polygon->Buffer().vertices.empty());
}

TEST_F(ProceduralPolygonTest, SettersClampAndRebuild) {
    auto* polygon = Make({200, 400});
    canvas->BuildDrawList();
    const int fills = polygon->FillCount();
    canvas->BuildDrawList();
    // The second build finds nothing dirty and reuses the buffer.
    EXPECT_EQ(polygon->FillCount(), fills) << "no rebuild without a change";

    // The spacing is raised to 0 and the vertex limit to 1, the smallest values allowed.
    polygon->SetVerticesSettings(VerticesSettings::Custom(-5, 0));
    EXPECT_EQ(polygon->GetVerticesSettings().unitsPerVertexInRounds(), 0.0f);
    EXPECT_EQ(polygon->GetVerticesSettings().maxVerticesInRound(), 1);
    polygon->SetStrokeSettings(StrokeSettings::Custom(LineWidth::Custom(-2, OutlinePosition::Inside), {0, 0, 0, 1},
                                                      LineWidth::Custom(-1, OutlinePosition::Center), {}));
    EXPECT_EQ(polygon->GetStrokeSettings().width(), 0.0f);
    EXPECT_EQ(polygon->GetStrokeSettings().antialiasingWidth(), 0.0f);
    ShadowSettings shadow = ShadowSettings::Custom(-3, -4, 30, {0, 0, 0, 1}, LineWidth::Custom(-1, OutlinePosition::Inside));
    polygon->SetShadowSettings(shadow);
    EXPECT_EQ(polygon->GetShadowSettings().width(), 0.0f);
    // Only widths are clamped. A negative offset is kept.
    EXPECT_EQ(polygon->GetShadowSettings().offset(), -4.0f);

    // A colour-only change keeps the flag and antialiasing and shows the new colour.
    BodySettings body = polygon->GetBodySettings();
    body.m_color = {0, 1, 0, 1};
    polygon->SetBodySettings(body);
    const UIDrawList& list = canvas->BuildDrawList();
    // Four setters ran since the last build, but they cost a single refill.
    EXPECT_EQ(polygon->FillCount(), fills + 1);
    EXPECT_EQ(list.vertices[4].g, 255);
    EXPECT_EQ(list.vertices[4].r, 0);
    EXPECT_TRUE(polygon->GetBodySettings().hasBody());
    EXPECT_EQ(polygon->GetBodySettings().antialiasingWidth(), 1.0f);

    // A size change refills too.
    polygon->GetComponent<RectTransform>()->SetSizeDelta({120, 50});
    canvas->BuildDrawList();
    EXPECT_EQ(polygon->FillCount(), fills + 2);
}

TEST_F(ProceduralPolygonTest, ReversedCornersLogTheOrderingErrorAndDrawNothing) {
    auto* polygon = Make({200, 400});
    // Builds a valid mesh first, so there is a key to give up when the next build fails.
    polygon->Rebuild();
    ASSERT_TRUE(polygon->CurrentKey());
    auto corners = ProceduralPolygon::defaultCorners();
    std::reverse(corners->begin(), corners->end());
    LogCapture log;
    polygon->SetCorners(corners);
    canvas->BuildDrawList();
    // The build error is logged once as an exception and does not escape from the canvas.
    EXPECT_EQ(log.Count("Incorrect vertices ordering in convex polygon", LogLevel::Exception), 1);
    EXPECT_TRUE(polygon->Buffer().vertices.empty());
    EXPECT_FALSE(polygon->CurrentKey()) << "the cache has released the old key";
    EXPECT_EQ(MeshGenerator::CacheSize(), 0u);

    // The list is kept, not copied: fixing it in place shows at the next rebuild.
    std::reverse(corners->begin(), corners->end());
    // The polygon cannot notice an edit inside the shared list, so it has to be marked by hand.
    polygon->MarkDirty();
    canvas->BuildDrawList();
    EXPECT_EQ(polygon->Buffer().vertices.size(), 16u);
}

TEST_F(ProceduralPolygonTest, DisablingReleasesTheCacheEntryAndEnablingRebuilds) {
    auto* a = Make({100, 400});
    auto* b = Make({300, 400});
    canvas->BuildDrawList();
    // Both polygons have the same size and settings, so they own one entry together.
    EXPECT_EQ(MeshGenerator::CacheSize(), 1u);
    a->SetEnabled(false);
    // The key is given up at once, without waiting for a rebuild, while the entry lives on for the
    // other polygon.
    EXPECT_FALSE(a->CurrentKey());
    EXPECT_EQ(MeshGenerator::CacheSize(), 1u);
    b->Owner()->SetActive(false);
    // Deactivating the owner object releases the key just as disabling does. This was the last
    // owner, so the containers move to the reuse queue.
    EXPECT_EQ(MeshGenerator::CacheSize(), 0u);
    EXPECT_EQ(MeshGenerator::UnusedDataCount(), 1u);
    a->SetEnabled(true);
    // 16 vertices are those of a single polygon, as the other one is still inactive.
    EXPECT_EQ(canvas->BuildDrawList().vertices.size(), 16u);
    EXPECT_EQ(MeshGenerator::CacheSize(), 1u);
}

TEST_F(ProceduralPolygonTest, RaycastTargetAndTextureOverride) {
    auto* polygon = Make({200, 400});
    std::vector<RaycastResult> hits;
    // Raycasts ignore the polygon until raycastTarget is set, even at its exact centre.
    canvas->Raycast({200, 400}, hits);
    EXPECT_TRUE(hits.empty());
    polygon->raycastTarget = true;
    canvas->Raycast({200, 400}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, polygon);

    auto texture = std::make_shared<Engine::Image>(2, 2);
    auto other = std::make_shared<Engine::Image>(4, 4);
    // The sprite covers only the upper quarter of the texture, from 0.5 to 1 on each axis. Uvs
    // mapped to that part could not reach the 0 expected at the end.
    polygon->SetSourceImage(std::make_shared<Engine::Sprite>(texture, Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(polygon->MainTexture(), texture.get());
    polygon->SetTextureOverride(other);
    EXPECT_EQ(canvas->BuildDrawList().commands.back().texture, other.get());
    // Clearing the override brings back the sprite's texture.
    polygon->SetTextureOverride(nullptr);
    EXPECT_EQ(polygon->MainTexture(), texture.get());
    // The whole texture is mapped: the sprite's part doesn't change the uvs.
    EXPECT_FLOAT_EQ(polygon->Buffer().vertices[1].uv0.x, 0.0f);
}

TEST_F(ProceduralPolygonTest, CanvasGroupAlphaFadesTheCopyNotTheBuffer) {
    auto* polygon = Make({200, 400});
    polygon->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const UIDrawList& list = canvas->BuildDrawList();
    // Half of 255 is 127.5, stored as 128. The polygon's own buffer keeps 255, so building the
    // list repeatedly does not fade it further.
    EXPECT_EQ(list.vertices[0].a, 128);
    EXPECT_EQ(polygon->Buffer().vertices[0].a, 255);
}

}  // namespace
