// Procedural polygon meshes: building a rounded, stroked, shadowed polygon's mesh (a cache miss),
// and a canvas rebuild of 50 such polygons whose meshes come from the cache.
#include <benchmark/benchmark.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"
#include "procedural_polygon/Runtime/MeshGenerator.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using namespace Parvenox::ProceduralPolygons;

namespace {

// The card slot's look: corners rounded by 26, a 6-wide stroke, a soft drop shadow.
void Style(ProceduralPolygon& polygon) {
    auto corners = ProceduralPolygon::defaultCorners();
    for (auto& c : *corners) c.value = 26;
    polygon.SetCorners(corners);
    polygon.SetStrokeSettings(StrokeSettings::Colored({0.16f, 0.2f, 0.33f, 1}, 6, OutlinePosition::Inside));
    polygon.SetShadowSettings(
        ShadowSettings::Custom(2, 7, 270, {0, 0, 0, 0.35f}, LineWidth::Custom(6, OutlinePosition::Outside)));
}

// Calls FillMesh directly on a helper kept across iterations, without a canvas, so the time is
// that of building the geometry alone.
void BM_PolygonMeshMiss(benchmark::State& state) {
    World world;
    auto* o = SceneObject::Create("Polygon");
    o->AddComponent<UI::RectTransform>()->SetSizeDelta({150, 150});
    auto* polygon = o->AddComponent<ProceduralPolygon>();
    Style(*polygon);
    // The key is read from the polygon after Style has run. Its size repeats the size delta set
    // above by hand, so change both together.
    const MeshGenerator::Key key(polygon->GetBodySettings(), polygon->GetStrokeSettings(),
                                 polygon->GetShadowSettings(), polygon->GetVerticesSettings(), polygon->corners(),
                                 {150, 150});
    CustomVertexHelper helper;
    MeshGenerator::FillMesh(key, helper);  // warm: the helper and the outline scratch reach their size
    const long before = Bench::Allocations();
    for (auto _ : state) {
        // Emptied first so that each pass starts from the same state; the vertex and triangle
        // counters read what the last pass left here.
        helper.Clear();
        MeshGenerator::FillMesh(key, helper);
        benchmark::DoNotOptimize(helper.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(helper.vertices.size());
    // Three indices make one triangle, so 36 indices count as 12.
    state.counters["triangles"] = static_cast<double>(helper.indices.size() / 3);
    state.counters["allocsPerBuild"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PolygonMeshMiss);

void BM_CanvasOf50CachedPolygons(benchmark::State& state) {
    // The cache is reached through static calls, not through the World, so entries left by an
    // earlier benchmark could otherwise show up in cacheEntries.
    MeshGenerator::ClearCache();
    World world;
    world.SetFixedFrameTime(1.0 / 60);
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<UI::RectTransform>();
    auto* canvas = root->AddComponent<UI::Canvas>();
    std::vector<ProceduralPolygon*> polygons;
    for (int i = 0; i < 50; ++i) {
        SceneObject* e = SceneObject::Create("Polygon");
        e->GetTransform().SetParent(&root->GetTransform(), false);
        auto* rt = e->AddComponent<UI::RectTransform>();
        rt->SetSizeDelta({150, 150});
        // Five columns and ten rows at a pitch of 160, which leaves 10 between cards 150 wide.
        // Polygon 7 is in column 2, row 1, at x = 0, y = -560.
        rt->SetAnchoredPosition({static_cast<float>(i % 5) * 160.0f - 320.0f, static_cast<float>(i / 5) * 160.0f - 720.0f});
        auto* polygon = e->AddComponent<ProceduralPolygon>();
        Style(*polygon);
        polygons.push_back(polygon);
    }
    canvas->BuildDrawList();  // warm: one shared mesh, buffers at their size
    // This second pass takes the same path as the timed loop, every polygon dirty and the mesh
    // already cached, so buffers that grow only on a rebuild do so before counting starts.
    for (ProceduralPolygon* p : polygons) p->MarkDirty();
    canvas->BuildDrawList();
    const long before = Bench::Allocations();
    for (auto _ : state) {
        // Marking is inside the timed part, so its cost and its allocations count towards the
        // rebuild.
        for (ProceduralPolygon* p : polygons) p->MarkDirty();
        benchmark::DoNotOptimize(canvas->BuildDrawList().vertices.data());
    }
    // All polygons share one style and size; a figure above 1 would mean that they no longer share
    // a mesh.
    state.counters["cacheEntries"] = static_cast<double>(MeshGenerator::CacheSize());
    state.counters["allocsPerRebuild"] =
        static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CanvasOf50CachedPolygons);

}  // namespace
