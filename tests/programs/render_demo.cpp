// Draws a small scene of every built-in shape, a dissolving cube, a sprite, a line and
// particles with the GL renderer, and writes the last frame as PNG: render_demo OUT.png
#include <cstdio>
#include <memory>

#include "Engine/Render/Camera.h"
#include "Engine/Render/GlRenderer.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Render/WorldText.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// The mesh name also names the object. Each call makes its own material, so two cubes can differ
// in colour and kind.
MeshRenderer* Shape(const char* mesh, Vector3 pos, Color color, MaterialKind kind = MaterialKind::Lit) {
    SceneObject* o = SceneObject::Create(mesh);
    o->GetTransform().SetPosition(pos);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(std::make_shared<Material>(kind, color));
    return r;
}

}  // namespace

// Exits with 2 on wrong usage and 1 when the frame can't be captured or written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_demo OUT.png\n");
        return 2;
    }
    World world;
    world.SetFixedFrameTime(1.0 / 60);
    Window window;
    // Created after the window because it needs the window's GL context, and destroyed before it.
    GlRenderer renderer;
    world.SetFrameBeginHook([&] { window.PumpEvents(world); });
    world.SetRenderHook([&] { renderer.RenderFrame(); window.SwapBuffers(); });

    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // The camera looks from negative z towards the origin, so the shapes at z = 3 stand behind the
    // row at z = 0.
    cam->GetTransform().SetPosition({0, 6, -10});
    cam->GetTransform().LookAt({0, 0, 0});
    cam->AddComponent<Camera>()->backgroundColor = Color(0.35f, 0.55f, 0.8f);

    Shape("Plane", {0, -0.5f, 0}, Color(0.3f, 0.6f, 0.3f));
    Shape("Cube", {-2, 0.5f, 0}, Color(0.9f, 0.3f, 0.2f));
    Shape("Sphere", {0, 0.5f, 0}, Color(0.9f, 0.9f, 0.2f));
    Shape("Cylinder", {2, 0.5f, 0}, Color(0.2f, 0.4f, 0.9f))->GetTransform().SetLocalScale({1, 0.5f, 1});
    Shape("Capsule", {-2, 0.5f, 3}, Color(0.8f, 0.4f, 0.9f))->GetTransform().SetLocalScale({1, 0.5f, 1});
    auto* dissolve = Shape("Cube", {0, 0.5f, 3}, Color(0.9f, 0.6f, 0.2f), MaterialKind::Dissolve);
    dissolve->GetMaterial()->clip = 0.45f;
    Shape("Quad", {2, 1.0f, 3}, Color(1, 1, 1), MaterialKind::Unlit)->GetTransform().SetLocalScale({1.5f, 1.5f, 1});

    SceneObject* sprite = SceneObject::Create("Sprite");
    sprite->GetTransform().SetPosition({-3.5f, 2.5f, 1});
    auto* s = sprite->AddComponent<SpriteRenderer>();
    auto image = std::make_shared<Image>(8, 8);
    // Pixels whose x + y is odd are white and the others dark: (0, 0) is dark, (1, 0) white.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image->SetPixel(x, y, (x + y) % 2 ? Color(1, 1, 1) : Color(0.1f, 0.1f, 0.1f));
    image->SetLinear(false);
    s->image = image;

    SceneObject* line = SceneObject::Create("Line");
    auto* l = line->AddComponent<LineRenderer>();
    // Four points make a zigzag of three segments, over which colour and width run from the start
    // values to the end values.
    l->positions = {{-4, 0, -2}, {-1, 2, -2}, {1, 0, -2}, {4, 2, -2}};
    l->startColor = Color(1, 0, 0);
    l->endColor = Color(1, 1, 0);
    l->startWidth = 0.15f;
    l->endWidth = 0.3f;

    SceneObject* fx = SceneObject::Create("Sparks");
    fx->GetTransform().SetPosition({3.5f, 0, -1});
    auto* p = fx->AddComponent<ParticleEmitter>();
    p->rate = 60;
    p->startColor = Color(1, 0.8f, 0.2f, 1);
    p->gravity = {0, -2, 0};

    SceneObject* label = SceneObject::Create("Label");
    label->GetTransform().SetPosition({0, 3.2f, 1});
    // The target continues the line of sight: from the camera at (0, 6, -10) to the label at (0,
    // 3.2, 1) is (0, -2.8, 11), and adding that to the label's position gives (0, 0.4, 12). Moving
    // the camera or the label means working this point out again.
    label->GetTransform().LookAt({0, 0.4f, 12});  // +Z away from the camera, so the text faces it
    auto* text = label->AddComponent<WorldText>();
    text->text = "Bridgewarden\nrender demo";
    text->characterSize = 0.8f;
    text->color = Color(1, 1, 1);

    // These 29 frames and the captured one make 30, half a second of simulated time, so the
    // particles have time to appear.
    world.RunFrames(29);
    // The request must come before the frame it is meant for.
    renderer.CaptureNextFrame();
    world.RunFrame();
    Image frame;
    if (!renderer.CaptureFrame(frame) || !frame.WritePng(argv[1])) return 1;
    // The hooks refer to the window and renderer, which are destroyed before the world because
    // they were declared after it.
    world.SetRenderHook(nullptr);
    world.SetFrameBeginHook(nullptr);
    return 0;
}
