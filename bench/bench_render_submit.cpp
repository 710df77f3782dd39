// One frame's draw submission through the null renderer: 1,000 mesh renderers, with and
// without 200 UI images on an overlay canvas.
#include <benchmark/benchmark.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// Takes no World: objects come from the static SceneObject::Create, so the caller constructs its
// World first, as Submit does.
void BuildWorld(int meshes, int uiElements) {
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 20, -40});
    cam->GetTransform().LookAt({0, 0, 0});
    cam->AddComponent<Camera>();
    // One material shared by all the meshes, so only the shape differs between draws.
    auto material = std::make_shared<Material>(MaterialKind::Lit, Color(0.8f, 0.5f, 0.2f));
    const char* shapes[] = {"Cube", "Sphere", "Cylinder", "Capsule"};
    for (int i = 0; i < meshes; ++i) {
        SceneObject* o = SceneObject::Create("Mesh");
        // Rows of 40: mesh 85 is in column 5, row 2, at x = -15, z = 2.
        o->GetTransform().SetPosition({static_cast<float>(i % 40) - 20.0f, 0, static_cast<float>(i / 40)});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = shapes[i % 4];
        r->SetSharedMaterial(material);
    }
    // Leaves before the canvas is made, so the run without UI does not carry an empty canvas.
    if (uiElements == 0) return;
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<UI::RectTransform>();
    canvas->AddComponent<UI::Canvas>();
    for (int i = 0; i < uiElements; ++i) {
        SceneObject* e = SceneObject::Create("Image");
        e->GetTransform().SetParent(&canvas->GetTransform(), false);
        auto* rt = e->AddComponent<UI::RectTransform>();
        rt->SetSizeDelta({40, 40});
        // Ten columns at a pitch of 45, 5 more than the image size. Image 23 lands at x = -65, y =
        // -310.
        rt->SetAnchoredPosition({static_cast<float>(i % 10) * 45.0f - 200.0f, static_cast<float>(i / 10) * 45.0f - 400.0f});
        e->AddComponent<UI::Image>()->color = Color(1, 1, 1, 0.8f);
    }
}

void Submit(benchmark::State& state, int meshes, int ui) {
    World world;
    world.SetFixedFrameTime(1.0 / 60);
    BuildWorld(meshes, ui);
    // The world runs only here, before timing. The loop below just renders, so each pass submits
    // the same unchanged scene.
    world.RunFrames(2);
    NullRenderer renderer;
    renderer.RenderFrame();  // warm: buffers reach their size
    for (auto _ : state) {
        renderer.RenderFrame();
        benchmark::DoNotOptimize(renderer.Stats().triangles);
    }
    // Read once after the loop and not divided by the iterations, so the counters stand for a
    // single frame.
    state.counters["meshDraws"] = renderer.Stats().meshDraws;
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["uiCommands"] = renderer.Stats().uiCommands;
    state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
}

void BM_Submit1000Meshes(benchmark::State& state) { Submit(state, 1000, 0); }
void BM_Submit1000MeshesAnd200UI(benchmark::State& state) { Submit(state, 1000, 200); }

}  // namespace

BENCHMARK(BM_Submit1000Meshes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Submit1000MeshesAnd200UI)->Unit(benchmark::kMicrosecond);
