/*
 * Covers the numeric side of rendering: camera projection, built-in meshes, image storage, and
 * what the renderer collects, sorts and batches. No pixels are examined; NullRenderer records a
 * submission and statistics, and the tests compare those with counts worked out by hand. Tests
 * that need scene objects share a fixture with a 540 by 960 screen and a fixed step of 1/60
 * second, and their expected pixel positions and particle timings depend on those two settings.
 * Tests of plain mesh and image data run without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/World.h"

using namespace Engine;

namespace {

// Compares the axes separately with an absolute tolerance, so the reported failure names the axis
// that is off. It is reported at these lines rather than at the caller's.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        // Saved before the override and restored in the destructor, because the resolution is
        // static and would carry over into other tests. The centre of the new size is (270, 480),
        // which several tests use directly.
        m_saved = Screen::CurrentResolution();
        Screen::SetCurrentResolution({540, 960, {60, 1}});
        world.SetFixedFrameTime(1.0 / 60);
    }
    ~RenderTest() override { Screen::SetCurrentResolution(m_saved); }

    // The new camera gets no tag, so Camera::Main() does not return it until a test tags its
    // owner.
    Camera* MakeCamera(const Vector3& pos, const Vector3& euler, ProjectionKind kind = ProjectionKind::Perspective) {
        SceneObject* o = SceneObject::Create("Camera");
        o->GetTransform().SetPosition(pos);
        o->GetTransform().SetEuler(euler);
        auto* c = o->AddComponent<Camera>();
        c->projection = kind;
        return c;
    }
    // The name serves both as the object's name and as the mesh to look up, so it should be a
    // primitive's name unless the caller supplies a mesh through SetMesh.
    MeshRenderer* MakeMesh(const char* name, const Vector3& pos) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(pos);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = name;
        return r;
    }

    World world;

private:
    DisplayInfo m_saved;
};

// ---- cameras

struct CameraCase {
    ProjectionKind kind;
    Vector3 position;
    // Angles in degrees; {0, 90, 0} turns the view from +Z to +X.
    Vector3 euler;
};

TEST_F(RenderTest, ScreenWorldRoundTrips) {
    const CameraCase cases[] = {
        {ProjectionKind::Perspective, {0, 0, 0}, {0, 0, 0}},
        {ProjectionKind::Perspective, {3, 8, -10}, {35, -20, 0}},
        {ProjectionKind::Orthographic, {0, 0, -5}, {0, 0, 0}},
        {ProjectionKind::Orthographic, {1, 10, 2}, {90, 0, 0}},
    };
    // x and y are pixels and z is the depth in front of the camera. The values include the corner
    // pixels (0, 0) and (539, 959), where projection errors are largest.
    const Vector3 screens[] = {{270, 480, 5}, {0, 0, 1}, {539, 959, 20}, {100, 800, 0.5f}};
    for (const auto& c : cases) {
        Camera* cam = MakeCamera(c.position, c.euler, c.kind);
        for (const Vector3& s : screens) {
            Vector3 world = cam->ScreenToWorldPoint(s);
            // The tolerance is wider than the default because this result is in pixels, hundreds
            // of units across, and has been through both conversions.
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
        }
        // Both points lie in front of the camera, at depths 7 and 9, the second one off the axis.
        // Building them from the camera's own pose keeps that true for each case.
        const Vector3 worlds[] = {c.position + cam->GetTransform().Forward() * 7.0f,
                                  c.position + cam->GetTransform().Rotation() * Vector3(1, -2, 9)};
        for (const Vector3& w : worlds) ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
        // The camera is removed and a frame is run before the next case makes its own. The
        // fixture's world is meant here; the local vector of the same name ended with the inner
        // loop.
        Destroy(cam->Owner());
        world.RunFrame();
    }
}

TEST_F(RenderTest, PointAheadIsAtScreenCentreAndDepthIsDistance) {
    Camera* cam = MakeCamera({0, 2, -4}, {0, 90, 0});  // looking along +X
    Vector3 s = cam->WorldToScreenPoint({6, 2, -4});
    // The point is 6 units along +X from the camera, so it lands on the centre (270, 480) with
    // depth 6.
    ExpectNear(s, {270, 480, 6});
    // Left-handed, Y up: +Z is to the camera's left when it looks along +X.
    EXPECT_LT(cam->WorldToScreenPoint({6, 2, 0}).x, 270.0f);
    // Raising the point raises its screen y, so screen coordinates start at the bottom.
    EXPECT_GT(cam->WorldToScreenPoint({6, 5, -4}).y, 480.0f);
}

TEST_F(RenderTest, ScreenPointToRay) {
    Camera* cam = MakeCamera({1, 5, -8}, {30, 10, 0});
    Ray centre = cam->ScreenPointToRay(Vector2(270, 480));
    ExpectNear(centre.direction, cam->GetTransform().Forward());
    // Any ray passes through the world point of its pixel at every depth.
    Ray r = cam->ScreenPointToRay(Vector2(40, 900));
    EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
    for (float depth : {1.0f, 12.0f}) {
        Vector3 p = cam->ScreenToWorldPoint({40, 900, depth});
        // Measured from the ray's origin, not the camera's position, so the check does not care
        // where along the line the ray begins, as long as that is nearer than depth 1. Past that,
        // the normalized vector would point backwards.
        Vector3 toP = p - r.origin;
        ExpectNear(glm::normalize(toP), r.direction);
    }

    // Switching the projection takes effect at once, with no frame in between. Orthographic rays
    // are parallel, so pixels differ in the ray's origin instead of its direction.
    cam->projection = ProjectionKind::Orthographic;
    Ray a = cam->ScreenPointToRay(Vector2(10, 10));
    Ray b = cam->ScreenPointToRay(Vector2(500, 900));
    ExpectNear(a.direction, cam->GetTransform().Forward());
    ExpectNear(b.direction, a.direction);
    EXPECT_GT(glm::length(a.origin - b.origin), 1.0f);
}

TEST_F(RenderTest, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    main->Owner()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled again first, so that the inactive owner is the sole reason for the null result
    // below.
    main->SetEnabled(true);
    main->Owner()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

// ---- meshes

TEST(Primitives, ShapesAreWellFormedAndWindClockwiseFromOutside) {
    // The closed flag selects shapes for the centre-based check further down. Plane and Quad are
    // flat and pass through the origin, so that dot product would be zero for them.
    struct Case { const char* name; Vector3 size; bool closed; };
    const Case cases[] = {
        {"Cube", {1, 1, 1}, true},      {"Sphere", {1, 1, 1}, true}, {"Cylinder", {1, 2, 1}, true},
        {"Capsule", {1, 2, 1}, true},   {"Plane", {10, 0, 10}, false}, {"Quad", {1, 1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::Primitive(c.name);
        ASSERT_NE(mesh, nullptr);
        // Pointer equality: repeated requests return the same mesh object, so changing its
        // vertices would affect other users of that primitive.
        EXPECT_EQ(mesh, Mesh::Primitive(c.name));  // shared
        ASSERT_FALSE(mesh->vertices.empty());
        EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
        EXPECT_EQ(mesh->uvs.size(), mesh->vertices.size());
        ExpectNear(mesh->GetBounds().Size(), c.size);
        ExpectNear(mesh->GetBounds().center, Vector3(0.0f));
        for (const auto& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        const auto& tris = mesh->Triangles();
        ASSERT_EQ(tris.size() % 3, 0u);
        ASSERT_FALSE(tris.empty());
        for (size_t t = 0; t < tris.size(); t += 3) {
            const Vector3& a = mesh->vertices[tris[t]];
            const Vector3& b = mesh->vertices[tris[t + 1]];
            const Vector3& d = mesh->vertices[tris[t + 2]];
            // Clockwise seen from the front <=> cross(b - a, c - a) points to the front.
            Vector3 facing = glm::cross(b - a, d - a);
            // The strict comparison also rejects triangles without area, whose cross product is
            // zero.
            ASSERT_GT(glm::dot(facing, mesh->normals[tris[t]]), 0.0f) << "triangle " << t / 3;
            if (c.closed) {
                // These shapes are convex and centred on the origin, so a triangle's centroid
                // points outwards. This catches the case where normals and winding are both
                // inverted and agree with each other.
                ASSERT_GT(glm::dot(facing, (a + b + d) / 3.0f), 0.0f) << "triangle " << t / 3;
            }
        }
    }
    ExpectNear(Mesh::Primitive("Plane")->normals[0], {0, 1, 0});
    ExpectNear(Mesh::Primitive("Quad")->normals[0], {0, 0, -1});
    // An unknown name gives null instead of throwing, so callers have to check the result.
    EXPECT_EQ(Mesh::Primitive("Teapot"), nullptr);
}

TEST_F(RenderTest, QuadFacingTheCameraWindsClockwiseOnScreen) {
    // The quad's front faces -Z, so a camera at z -5 looking along +Z sees that side.
    Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
    auto quad = Mesh::Primitive("Quad");
    const auto& tris = quad->Triangles();
    for (size_t t = 0; t < tris.size(); t += 3) {
        Vector3 a = cam->WorldToScreenPoint(quad->vertices[tris[t]]);
        Vector3 b = cam->WorldToScreenPoint(quad->vertices[tris[t + 1]]);
        Vector3 c = cam->WorldToScreenPoint(quad->vertices[tris[t + 2]]);
        // Twice the triangle's area, of which the sign matters. For a (0, 0), b (0, 1), c (1, 0)
        // it is 0 * 0 - 1 * 1 = -1, which is clockwise.
        float signedArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);  // > 0: counter-clockwise, y up
        EXPECT_LT(signedArea, 0.0f);
    }
}

TEST(MeshData, SetTrianglesChecksIndices) {
    Mesh m;
    // Vertices go in before triangles because indices are checked against them: with three
    // vertices, index 3 is rejected below, as are an incomplete triangle and a negative submesh.
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_THROW(m.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(m.SetTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(m.SetTriangles({0, 1, 2}, -1), std::out_of_range);
    uint64_t before = m.Version();
    // Filling submesh 1 first makes the count 2, leaving submesh 0 without triangles; index 2 is
    // then the first one out of range.
    m.SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(m.SubmeshCount(), 2);
    EXPECT_NE(m.Version(), before);
    m.RecalculateNormals();
    // The cross product of (0, 1, 0) and (1, 0, 0) is (0, 0, -1), so clockwise winding gives a
    // normal towards -Z, as on the built-in quad.
    ExpectNear(m.normals[0], {0, 0, -1});
    EXPECT_THROW(m.Triangles(2), std::out_of_range);
}

TEST(ImageData, PixelsAndVersions) {
    Image img(2, 3, Color(1, 0, 0, 1));
    EXPECT_EQ(img.Pixels().size(), 2u * 3u * 4u);
    uint64_t v = img.Version();
    img.SetPixel(1, 2, Color(0, 1, 0, 0.5f));
    EXPECT_NE(img.Version(), v);
    // Channels are stored in 8 bits: 0.5 * 255 = 127.5 rounds to 128 and reads back as about
    // 0.502, so values do not survive exactly unless they are multiples of 1/255.
    EXPECT_EQ(img.GetPixel(1, 2), Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(img.GetPixel(0, 0), Color(1, 0, 0, 1));
    // Valid coordinates here are x 0 to 1 and y 0 to 2; going past the width or below zero throws
    // instead of clamping or wrapping.
    EXPECT_THROW(img.SetPixel(2, 0, Color()), std::out_of_range);
    EXPECT_THROW(img.GetPixel(0, -1), std::out_of_range);
    EXPECT_NE(Image().Version(), Image().Version());  // unique across images
}

// ---- materials and submission

TEST_F(RenderTest, NullRendererCountsWhatIsVisible) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    for (int i = 0; i < 5; ++i) MakeMesh("Cube", {static_cast<float>(i), 0, 0});
    // A disabled renderer and an inactive owner are two separate ways to be left out, so neither
    // sphere appears in the counts.
    MakeMesh("Sphere", {0, 0, 0})->SetEnabled(false);
    MakeMesh("Sphere", {0, 0, 0})->Owner()->SetActive(false);
    MeshRenderer* hidden = MakeMesh("Cube", {0, 0, 0});
    hidden->Owner()->SetLayer(5);

    // One renderer with two submeshes counts as two mesh draws, with 1 and 2 triangles.
    auto twoParts = std::make_shared<Mesh>();
    twoParts->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    twoParts->SetTriangles({0, 1, 2}, 0);
    twoParts->SetTriangles({0, 1, 2, 0, 1, 2}, 1);
    MakeMesh("", {0, 0, 0})->SetMesh(twoParts);

    SceneObject* s = SceneObject::Create("Sprite");
    s->AddComponent<SpriteRenderer>();
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

    NullRenderer renderer;
    Camera* culling = MakeCamera({0, 0, -10}, {0, 0, 0});
    // The mask has one bit per layer, so 1 << 5 admits layer 5 alone. The greater depth makes this
    // camera the second pass.
    culling->cullingMask = 1 << 5;
    culling->depth = 1;
    renderer.RenderFrame();

    const RenderStats& st = renderer.Stats();
    EXPECT_EQ(st.passes, 2);
    // Pass 1: 6 cubes (layer 5 too) + 2 parts; pass 2: the layer-5 cube.
    EXPECT_EQ(st.meshDraws, 5 + 1 + 2 + 1);
    EXPECT_EQ(st.dynamicDraws, 2);  // sprite, line
    const auto& sub = renderer.LastSubmission();
    EXPECT_EQ(sub.passes[1].camera, culling);
    EXPECT_EQ(sub.passes[1].itemCount, 1u);
    int64_t cubeTris = static_cast<int64_t>(Mesh::Primitive("Cube")->Triangles().size() / 3);
    // Seven cube draws, six in pass 1 and one in pass 2; 1 + 2 for the two-part mesh; 2 for the
    // sprite; and 2 * 2 for the line, whose three points make two segments of two triangles.
    EXPECT_EQ(st.triangles, cubeTris * 7 + 1 + 2 + 2 + 2 * 2);
}

TEST_F(RenderTest, MeshesSharingMaterialStateAreDrawnTogether) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    auto lit = std::make_shared<Material>(MaterialKind::Lit, Color(1, 0, 0));
    auto unlit = std::make_shared<Material>(MaterialKind::Unlit, Color(1, 0, 0));
    // Same kind as lit; the alpha of 0.5 puts these items on the transparent path with its own
    // ordering.
    auto glass = std::make_shared<Material>(MaterialKind::Lit, Color(0, 0, 1, 0.5f));
    // Interleaved in submission and depth; colour and clip overrides and instance copies don't split.
    for (int i = 0; i < 40; ++i) {
        MeshRenderer* cube = MakeMesh("Cube", {0, 0, static_cast<float>(i % 7)});
        cube->SetSharedMaterial(lit);
        if (i % 4 == 0) cube->SetPropertyBlock(MaterialPropertyBlock{Color(1, 1, 1), 0.5f});
        // GetMaterial gives this cube its own copy, so it must follow SetSharedMaterial. The copy
        // keeps the Lit kind, which is why the cube can still join the others' batch.
        if (i % 5 == 0) cube->GetMaterial()->color = Color(0, 1, 0);
        MakeMesh("Sphere", {0, 0, static_cast<float>(i % 3)})->SetSharedMaterial(i % 2 ? lit : unlit);
    }
    // Transparent ones keep back-to-front order: only neighbours in that order join.
    for (float z : {5.0f, 4.0f, 3.0f, 2.0f}) MakeMesh(z == 3.0f ? "Sphere" : "Cube", {0, 0, z})->SetSharedMaterial(glass);

    NullRenderer renderer;
    renderer.RenderFrame();
    const RenderStats& st = renderer.Stats();
    // 40 cubes, 40 spheres and 4 glass objects.
    EXPECT_EQ(st.meshDraws, 84);
    // lit cubes, lit spheres, unlit spheres; glass cubes at 5 and 4, sphere at 3, cube at 2
    EXPECT_EQ(st.drawCalls, 3 + 3);
    const RenderSubmission& sub = renderer.LastSubmission();
    ASSERT_EQ(sub.passes.size(), 1u);
    ASSERT_EQ(sub.passes[0].batchCount, 6u);
    uint32_t next = 0;
    for (uint32_t b = 0; b < sub.passes[0].batchCount; ++b) {
        // Batches can be indexed from zero because there is a single pass.
        const DrawBatch& batch = sub.batches[b];
        EXPECT_EQ(batch.firstItem, next);  // batches cover the items in order
        next += batch.itemCount;
        const DrawItem& first = sub.items[batch.firstItem];
        for (uint32_t i = batch.firstItem; i < batch.firstItem + batch.itemCount; ++i) {
            // Mesh and kind must agree within a batch; colour and clip may vary from item to item.
            EXPECT_EQ(sub.items[i].mesh, first.mesh);
            EXPECT_EQ(sub.items[i].kind, first.kind);
            // front to back within an opaque batch
            if (i > batch.firstItem && !first.transparent) {
                EXPECT_LE(sub.items[i - 1].distance, sub.items[i].distance);
            }
        }
    }
    EXPECT_EQ(next, sub.passes[0].itemCount);
    std::vector<float> glassDepths;
    for (const DrawItem& item : sub.items)
        if (item.transparent) glassDepths.push_back(item.distance);
    // Distance is measured from the camera at z -10, so z 5, 4, 3 and 2 become 15 to 12, farthest
    // first. These small whole numbers are exact in float, so plain equality works.
    EXPECT_EQ(glassDepths, (std::vector<float>{15, 14, 13, 12}));
}

TEST_F(RenderTest, InstanceMaterialsAndPropertyBlocks) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    auto shared = std::make_shared<Material>(MaterialKind::Dissolve, Color(0, 0, 1));
    MeshRenderer* a = MakeMesh("Cube", {0, 0, 0});
    MeshRenderer* b = MakeMesh("Cube", {0, 0, 1});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call replaces a's material with a private copy and later calls return that copy.
    // Edits through it leave the shared material, and therefore b, unchanged.
    auto own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, a->GetMaterial());  // made once
    own->clip = 0.75f;
    EXPECT_EQ(shared->clip, 0.0f);
    EXPECT_EQ(b->SharedMaterial(), shared);

    MaterialPropertyBlock block;
    // Clip is left unset, so b still draws with the material's clip of 0 while its colour comes
    // from the block.
    block.color = Color(1, 0, 0);
    b->SetPropertyBlock(block, 0);
    EXPECT_EQ(b->GetPropertyBlock(0).color, Color(1, 0, 0));
    // Asking for an index that was never set yields an empty block, not an error.
    EXPECT_TRUE(b->GetPropertyBlock(3).IsEmpty());

    NullRenderer renderer;
    // Collect alone is enough to fill the submission, without rendering a frame.
    renderer.Collect();
    const auto& items = renderer.LastSubmission().items;
    ASSERT_EQ(items.size(), 2u);
    // Opaque items come front to back: a (z 0) then b (z 1).
    EXPECT_EQ(items[0].kind, MaterialKind::Dissolve);
    EXPECT_EQ(items[0].clip, 0.75f);
    EXPECT_EQ(items[0].color, Color(0, 0, 1));
    EXPECT_EQ(items[1].clip, 0.0f);
    EXPECT_EQ(items[1].color, Color(1, 0, 0));
    EXPECT_EQ(shared->color, Color(0, 0, 1));
}

TEST_F(RenderTest, ParticlesStopEmittingWithChildrenAndLiveOnesFinish) {
    SceneObject* root = SceneObject::Create("Fx");
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    auto* p = root->AddComponent<ParticleEmitter>();
    auto* c = child->AddComponent<ParticleEmitter>();
    for (auto* e : {p, c}) {
        e->rate = 60;
        e->lifetime = 0.5f;
    }
    // 30 frames of 1/60 second make 0.5 seconds, one full lifetime, so both emitters hold live
    // particles.
    world.RunFrames(30);
    EXPECT_TRUE(p->IsEmitting());
    EXPECT_GT(p->ParticleCount(), 0);
    EXPECT_GT(c->ParticleCount(), 0);

    // Stopping the parent also stops the emitter on the child object, but particles already alive
    // are kept until they expire.
    p->Stop();
    EXPECT_FALSE(c->IsEmitting());
    int left = p->ParticleCount();
    world.RunFrame();
    EXPECT_GT(p->ParticleCount(), 0);
    EXPECT_LE(p->ParticleCount(), left);
    // Together with the frame above this is 32 frames, about 0.53 seconds, just over the lifetime
    // of 0.5. With emission stopped and no particles left, the emitter no longer counts as
    // playing.
    world.RunFrames(31);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_EQ(c->ParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());

    // Passing false leaves children out, so the child's count stays at zero.
    p->Play(false);
    world.RunFrames(10);
    EXPECT_GT(p->ParticleCount(), 0);
    EXPECT_EQ(c->ParticleCount(), 0);
}

TEST_F(RenderTest, NonLoopingEmitterEndsAfterItsDuration) {
    auto* p = SceneObject::Create("Burst")->AddComponent<ParticleEmitter>();
    // Stopped while the settings are changed, so that Play begins a fresh run with them.
    p->Stop();  // it started playing when enabled
    p->looping = false;
    p->duration = 0.5f;
    p->rate = 10;
    p->burst = 4;
    p->lifetime = 10;
    p->maxParticles = 6;
    p->Play();
    // The burst is emitted by Play itself, before any time has been simulated.
    EXPECT_EQ(p->ParticleCount(), 4);
    // One second covers the whole duration: 0.5 seconds at rate 10 would add 5 particles to the
    // burst of 4, and the limit holds the total at 6. The lifetime of 10 keeps them alive, so
    // emission has ended while the emitter is still playing.
    p->Simulate(1.0f);
    EXPECT_EQ(p->ParticleCount(), 6);  // capped
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_TRUE(p->IsPlaying());
}

}  // namespace
