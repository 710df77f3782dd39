/*
 * Checks the mesh that a block component generates: which faces it has, which way they wind, their
 * texture coordinates, the shift of a face towards world -Z, the cut into two parts, and when a
 * rebuild is due. The fixture's helper describes a block as JSON, lets the scene loader build it,
 * poses it and rebuilds the mesh; the tests then read vertices, normals, UVs and indices. Several
 * tests switch sides off so that the remaining faces are known by their index. The collider and a
 * refused side value are covered at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/RegisterEngineTypes.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Transform.h"
#include "Game/Scenes/Gameplay/Environment/PlivexCube.h"
#include "Game/Scenes/Gameplay/Environment/RegisterEnvironmentTypes.h"
#include "support/TestWorld.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::PlivexCube;

constexpr float kEps = 1e-4f;

bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < kEps; }

class CubeBlockTest : public ::testing::Test {
protected:
    CubeBlockTest() {
        Engine::RegisterEngineTypes(m_registry);
        Game::RegisterEnvironmentTypes(m_registry);
    }

    // A block whose PlivexCube fields come from JSON, posed, then rebuilt.
    PlivexCube* MakeCube(const std::string& fields, const Vector3& euler = Vector3(0), const Vector3& scale = Vector3(1)) {
        // The fields text is pasted in as it is, so it must be a complete JSON object; {} gives
        // the defaults.
        const std::string text = R"({"objects":[{"name":"Block","components":[{"type":"Game.PlivexCube","fields":)" +
                                 fields + "}]}]}";
        auto objects = Engine::SceneLoader::Build(*Engine::SceneData::FromText("block", text), nullptr, m_registry);
        auto* cube = objects.at(0)->GetComponent<PlivexCube>();
        cube->GetTransform().SetLocalEuler(euler);
        cube->GetTransform().SetLocalScale(scale);
        // The pose enters the UVs and the depth offsets, so the mesh has to be rebuilt after
        // posing, or the tests would read one made for another pose.
        cube->RecreateMesh();
        return cube;
    }

    static const Engine::Mesh& MeshOf(const PlivexCube* cube) { return *cube->GeneratedMesh(); }
    static int TriangleCount(const PlivexCube* cube) { return static_cast<int>(MeshOf(cube).Triangles().size() / 3); }
    static int VertexCount(const PlivexCube* cube) { return static_cast<int>(MeshOf(cube).vertices.size()); }

    TestSupport::TestWorld m_world;
    Engine::ComponentRegistry m_registry;
};

TEST_F(CubeBlockTest, ManualFacesCountFourVerticesAndTwoTrianglesEach) {
    const struct {
        const char* fields;
        int quads;
    } cases[] = {
        {"{}", 3},
        {R"({"m_topSide":{"showInverseSide":true}})", 4},
        {R"({"m_topSide":{"showInverseSide":true},"m_leftSide":{"showInverseSide":true},"m_rightSide":{"showInverseSide":true}})", 6},
        {R"({"m_leftSide":{"enabled":false}})", 2},
        {R"({"m_leftSide":{"enabled":false,"showInverseSide":true}})", 2},  // a disabled side hides its inverse too
        {R"({"m_topSide":{"enabled":false},"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})", 0},
    };
    // Quads share no vertices, so the counts are plain multiples: the three default faces give 12
    // vertices and 6 triangles, and a shown inverse adds 4 and 2.
    for (const auto& c : cases) {
        PlivexCube* cube = MakeCube(c.fields);
        EXPECT_EQ(VertexCount(cube), 4 * c.quads) << c.fields;
        EXPECT_EQ(TriangleCount(cube), 2 * c.quads) << c.fields;
        EXPECT_EQ(MeshOf(cube).normals.size(), MeshOf(cube).vertices.size()) << c.fields;
        EXPECT_EQ(MeshOf(cube).uvs.size(), MeshOf(cube).vertices.size()) << c.fields;
    }
}

TEST_F(CubeBlockTest, EveryTriangleWindsTowardsItsOutwardNormal) {
    PlivexCube* cube = MakeCube(
        R"({"m_topSide":{"showInverseSide":true},"m_leftSide":{"showInverseSide":true},"m_rightSide":{"showInverseSide":true}})");
    const Engine::Mesh& mesh = MeshOf(cube);
    const auto& tris = mesh.Triangles();
    ASSERT_EQ(tris.size(), 36u);
    int outward[3][2] = {};  // per axis, per sign
    for (size_t t = 0; t < tris.size(); t += 3) {
        const Vector3 a = mesh.vertices[tris[t]], b = mesh.vertices[tris[t + 1]], c = mesh.vertices[tris[t + 2]];
        // The cross product of two edges gives the side a triangle faces by its vertex order. It
        // must agree with the stored normal and, as the cube is centred on the origin, also point
        // the same way as the triangle's centroid.
        const Vector3 facing = glm::normalize(glm::cross(b - a, c - a));
        const Vector3 centroid = (a + b + c) / 3.0f;
        EXPECT_TRUE(Near(facing, mesh.normals[tris[t]])) << "triangle " << t / 3;
        EXPECT_GT(glm::dot(facing, centroid), 0.0f) << "triangle " << t / 3;
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(facing[axis]) > 0.5f) ++outward[axis][facing[axis] > 0 ? 1 : 0];
    }
    // On a closed cube each of the six directions collects one quad, so two triangles; two faces
    // turned the same way would show as a 4 here and a 0 elsewhere.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(outward[axis][0], 2) << axis;
        EXPECT_EQ(outward[axis][1], 2) << axis;
    }
}

TEST_F(CubeBlockTest, RegularFacesAreTheNegativeSides) {
    const struct {
        const char* fields;
        Vector3 normal;
    } cases[] = {
        {R"({"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})", {0, 0, -1}},
        {R"({"m_topSide":{"enabled":false},"m_rightSide":{"enabled":false}})", {-1, 0, 0}},
        {R"({"m_topSide":{"enabled":false},"m_leftSide":{"enabled":false}})", {0, -1, 0}},
    };
    for (const auto& c : cases) {
        const Engine::Mesh& mesh = MeshOf(MakeCube(c.fields));
        ASSERT_EQ(mesh.vertices.size(), 4u) << c.fields;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(Near(mesh.normals[i], c.normal)) << c.fields;
            EXPECT_NEAR(glm::dot(mesh.vertices[i], c.normal), 0.5f, kEps) << c.fields;
        }
    }
}

TEST_F(CubeBlockTest, TextureCoordinatesFollowTheScale) {
    const Vector3 scale(2, 3, 4);
    PlivexCube* cube = MakeCube(R"({"m_leftSide":{"enabled":false}})", Vector3(0), scale);
    const Engine::Mesh& mesh = MeshOf(cube);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    for (size_t i = 0; i < 4; ++i) {  // Top: U along X, V along Y
        // Moves the corner from -0.5..0.5 to 0..1. The vertices stay in the unit cube and the
        // scale goes into the UV: at scale.x = 2 the +X corner gets U = 2, so the texture keeps
        // its density on a longer block.
        const Vector3 p = mesh.vertices[i] + Vector3(0.5f);
        EXPECT_TRUE(Near(Vector3(mesh.uvs[i], 0), Vector3(scale.x * p.x, scale.y * p.y, 0))) << i;
    }
    for (size_t i = 4; i < 8; ++i) {  // Right: by default U along X, V along Z
        const Vector3 p = mesh.vertices[i] + Vector3(0.5f);
        EXPECT_TRUE(Near(Vector3(mesh.uvs[i], 0), Vector3(scale.x * p.x, scale.z * p.z, 0))) << i;
    }
}

TEST_F(CubeBlockTest, RotatedUvSwapsTheSecondAndThirdCorner) {
    const Engine::Mesh& plain = MeshOf(MakeCube(R"({"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})",
                                                Vector3(0), Vector3(2, 3, 1)));
    const Engine::Mesh& rotated = MeshOf(MakeCube(
        R"({"m_topSide":{"rotateUV":true},"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})",
        Vector3(0), Vector3(2, 3, 1)));
    // Rotation exchanges the UVs of the middle two corners, (2, 0) and (0, 3); the first and the
    // last keep theirs.
    EXPECT_EQ(plain.uvs, (std::vector<Vector2>{{0, 0}, {2, 0}, {0, 3}, {2, 3}}));
    EXPECT_EQ(rotated.uvs, (std::vector<Vector2>{{0, 0}, {0, 3}, {2, 0}, {2, 3}}));
}

TEST_F(CubeBlockTest, DepthOffsetMovesAFaceAlongWorldMinusZWhateverThePose) {
    const struct {
        Vector3 euler;
        Vector3 scale;
    } poses[] = {
        {{0, 0, 0}, {1, 1, 1}}, {{0, 30, 0}, {1, 1, 1}}, {{0, 90, 0}, {1, 1, 1}}, {{20, -45, 10}, {2, 1, 3}},
    };
    const char* flat = R"({"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})";
    const char* shifted = R"({"m_topSide":{"extraOffsetZ":1.5},"m_leftSide":{"enabled":false},"m_rightSide":{"enabled":false}})";
    for (const auto& pose : poses) {
        PlivexCube* a = MakeCube(flat, pose.euler, pose.scale);
        PlivexCube* b = MakeCube(shifted, pose.euler, pose.scale);
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 wa = a->GetTransform().TransformPoint(MeshOf(a).vertices[i]);
            const Vector3 wb = b->GetTransform().TransformPoint(MeshOf(b).vertices[i]);
            // The offset is given in world units, but vertices are stored in the block's own
            // space. The mesh therefore has to hold the shift with rotation and scale undone: at a
            // yaw of 90°, world -Z lies along the block's X axis.
            EXPECT_TRUE(Near(wb - wa, Vector3(0, 0, -1.5f))) << pose.euler.y << " vertex " << i;
        }
    }
}

TEST_F(CubeBlockTest, LongBlockSplitsAtTheLerpWithASmallOverlap) {
    PlivexCube* cube = MakeCube(R"({"m_autoSplit":true})", Vector3(0), Vector3(1, 3, 1));
    const Engine::Mesh& mesh = MeshOf(cube);
    // split along Y: Left and Top give four faces each, Right (normal along Y) two
    EXPECT_EQ(mesh.vertices.size(), 40u);
    float minA = 1, maxA = -1, minB = 1, maxB = -1;
    for (const Vector3& v : mesh.vertices) {
        const bool far = v.z < -10;  // part B is pushed back by the split offset (20)
        (far ? minB : minA) = std::min(far ? minB : minA, v.y);
        (far ? maxB : maxA) = std::max(far ? maxB : maxA, v.y);
        EXPECT_GE(v.x, -0.5f - kEps);
        EXPECT_LE(v.x, 0.5f + kEps);
    }
    // The cut lies in the middle at y = 0 and each part reaches 0.02 past it, giving an overlap of
    // 0.04 in the block's own units.
    EXPECT_NEAR(minA, -0.5f, kEps);
    EXPECT_NEAR(maxA, 0.02f, kEps);
    EXPECT_NEAR(minB, -0.02f, kEps);
    EXPECT_NEAR(maxB, 0.5f, kEps);
    EXPECT_FLOAT_EQ(cube->TopSideOffsetZ(), 0.0f);
    // With a depth scale of 1 and no rotation, this offset appears unchanged as -20 in the z of
    // part B's vertices, so the -10 used above separates the parts.
    EXPECT_FLOAT_EQ(cube->TopSideOffsetZSplit(), 20.0f);
}

TEST_F(CubeBlockTest, SplitPartNearerToTheViewerKeepsTheSmallOffset) {
    // turned so that the block's +X end is nearer to world -Z: the parts are exchanged
    PlivexCube* cube = MakeCube(R"({"m_autoSplit":true,"m_autoSplitLerp":0.25,"m_autoSplitOffsetZ":10})",
                                Vector3(0, 90, 0), Vector3(4, 1, 1));
    // A yaw of 90° takes +X to world -Z. The block is 4 long, so unshifted vertices lie between z
    // = -2 and 2, and the part pushed by 10 lies at -8 or below; -5 separates them.
    const Engine::Transform& t = cube->GetTransform();
    const Engine::Mesh& mesh = MeshOf(cube);
    EXPECT_EQ(mesh.vertices.size(), 40u);
    int partB = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 world = t.TransformPoint(mesh.vertices[i]);
        const bool isB = world.z < -5;  // moved by the split offset
        // Takes back the world shift before going to local space, which shows where on the block
        // the vertex belongs. The lerp puts the cut at -0.5 + 0.25 = -0.25, and the overlap of
        // 0.02 on each side gives the limits -0.23 and -0.27.
        const Vector3 local = t.InverseTransformPoint(world + Vector3(0, 0, isB ? 10.0f : 0.0f));
        if (isB) {
            ++partB;
            EXPECT_LE(local.x, -0.23f + kEps) << i;  // the block's -X quarter
        } else {
            EXPECT_GE(local.x, -0.27f - kEps) << i;
        }
    }
    EXPECT_EQ(partB, 20);
}

TEST_F(CubeBlockTest, BlockWithoutASingleLongestAxisIsNotCut) {
    // X and Y tie at 2, so no single axis is the longest. Two parts are still made, one of them
    // set back by the split offset: 3 sides × 2 faces × 2 parts × 4 vertices = 48.
    PlivexCube* cube = MakeCube(R"({"m_autoSplit":true})", Vector3(0), Vector3(2, 2, 1));
    const Engine::Mesh& mesh = MeshOf(cube);
    EXPECT_EQ(mesh.vertices.size(), 48u);  // every side: both faces on both parts
    int far = 0;
    for (const Vector3& v : mesh.vertices) {
        EXPECT_LE(std::max(std::abs(v.x), std::abs(v.y)), 0.5f + kEps);
        if (v.z < -10) ++far;
    }
    EXPECT_EQ(far, 24);
    float xs[2] = {1, -1};
    for (const Vector3& v : mesh.vertices) xs[0] = std::min(xs[0], v.x), xs[1] = std::max(xs[1], v.x);
    EXPECT_NEAR(xs[0], -0.5f, kEps);
    EXPECT_NEAR(xs[1], 0.5f, kEps);
}

TEST_F(CubeBlockTest, MeshIsBuiltOnceAndSharedWithTheRenderer) {
    auto* object = Engine::SceneObject::Create("Block");
    auto* cube = object->AddComponent<PlivexCube>();
    // Nothing here adds a renderer by hand: adding the cube brings one along, with the mesh built
    // before a frame has run.
    auto* renderer = object->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(cube->GeneratedMesh(), nullptr);
    EXPECT_EQ(renderer->GetMesh(), cube->GeneratedMesh().get());
    EXPECT_EQ(cube->MeshSettingsHash(), cube->CalculateCurrentSettingsHash());
    EXPECT_FALSE(cube->ShouldRecreateMesh());

    const Engine::Mesh* mesh = cube->GeneratedMesh().get();
    const uint64_t version = mesh->Version();
    m_world.World().RunFrames(3);
    EXPECT_EQ(mesh->Version(), version) << "unchanged settings rebuild nothing";

    // Rotation counts as a setting because the depth offset is fixed to world -Z, so the same
    // shift means other local vertices after a turn.
    object->GetTransform().SetLocalEuler(Vector3(0, 15, 0));
    EXPECT_TRUE(cube->ShouldRecreateMesh());
    m_world.World().RunFrame();
    EXPECT_NE(mesh->Version(), version) << "a rotation alone rebuilds";
    EXPECT_EQ(cube->GeneratedMesh().get(), mesh) << "the rebuild reuses the mesh";
    EXPECT_EQ(renderer->GetMesh(), mesh);
    EXPECT_FALSE(cube->ShouldRecreateMesh());

    // The block's settings stay the same here, so comparing hashes can't reveal the loss; the
    // renderer's mesh has to be looked at as well.
    renderer->SetMesh(nullptr);
    EXPECT_TRUE(cube->ShouldRecreateMesh()) << "a renderer without the mesh gets it back";
    m_world.World().RunFrame();
    EXPECT_EQ(renderer->GetMesh(), mesh);
}

TEST_F(CubeBlockTest, SettingsHashChangesWithEveryInput) {
    auto* object = Engine::SceneObject::Create("Block");
    auto* cube = object->AddComponent<PlivexCube>();
    const uint64_t base = cube->CalculateCurrentSettingsHash();
    object->GetTransform().SetLocalScale(Vector3(1, 2, 1));
    EXPECT_NE(cube->CalculateCurrentSettingsHash(), base);
    object->GetTransform().SetLocalScale(Vector3(1));
    EXPECT_EQ(cube->CalculateCurrentSettingsHash(), base);
    object->GetTransform().SetLocalPosition(Vector3(5, 0, 0));
    EXPECT_EQ(cube->CalculateCurrentSettingsHash(), base) << "moving needs no rebuild";

    const char* variants[] = {
        R"({"m_topSide":{"enabled":false}})",        R"({"m_leftSide":{"showInverseSide":true}})",
        R"({"m_rightSide":{"rotateUV":true}})",      R"({"m_rightSide":{"extraOffsetZ":0.5}})",
        R"({"m_autoSplit":true})",                   R"({"m_autoSplitLerp":0.3})",
        R"({"m_autoSplitOffsetZ":5})",
    };
    // The new cubes have the same identity pose as the base, so the one field each JSON sets is
    // what makes the hash differ.
    for (const char* fields : variants) EXPECT_NE(MakeCube(fields)->CalculateCurrentSettingsHash(), base) << fields;
}

TEST_F(CubeBlockTest, CollidesAsItsUnitCubeNotItsShiftedMesh) {
    PlivexCube* cube = MakeCube(R"({"m_topSide":{"extraOffsetZ":5}})", Vector3(0), Vector3(2, 1, 3));
    auto* box = cube->Owner()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(1));
    EXPECT_EQ(box->center, Vector3(0));
    m_world.World().RunFrame();
    Engine::RaycastHit hit{};
    // The unit box scaled by 3 in depth has its near face at -3 / 2 = -1.5, while the drawn face
    // stands at -6.5; a ray of 40 units from -20 reaches past both.
    ASSERT_TRUE(Engine::Physics::Raycast(Vector3(0, 0, -20), Vector3(0, 0, 1), 40.0f, hit));
    EXPECT_NEAR(hit.point.z, -1.5f, 1e-3f);  // the box face, not the face drawn 5 units nearer
}

TEST_F(CubeBlockTest, KeepsAColliderGivenByTheScene) {
    const std::string text = R"({"objects":[{"name":"Block","components":[
        {"type":"Engine.SphereCollider"},{"type":"Game.PlivexCube"}]}]})";
    auto objects = Engine::SceneLoader::Build(*Engine::SceneData::FromText("block", text), nullptr, m_registry);
    // The sphere listed ahead of the cube already serves as the collider, so the cube adds no box
    // of its own.
    EXPECT_EQ(objects.at(0)->GetComponent<Engine::BoxCollider>(), nullptr);
}

TEST_F(CubeBlockTest, SideTypeOutsideTheEnumIsRefused) {
    auto* cube = Engine::SceneObject::Create("Block")->AddComponent<PlivexCube>();
    // The cast lets an int from outside the enum through, so the method itself has to check the
    // range; one value from below it and one from above.
    for (int side : {-1, 6})
        EXPECT_THROW(cube->AddQuadToBuffer(static_cast<PlivexCube::SideType>(side), Vector3(0), Vector3(1), 0.0f),
                     std::out_of_range);
}

}  // namespace
