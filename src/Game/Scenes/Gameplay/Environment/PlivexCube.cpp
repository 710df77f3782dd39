/*
 * Builds a block's mesh from quads and rebuilds it when its inputs change. OnCreate and OnUpdate
 * compare a hash of the world scale, rotation and settings with the stored one; a mismatch leads
 * to RecreateMesh, which fills the buffers through BuildManual or BuildSplit and hands them to the
 * mesh. Both builders append faces through AddQuadToBuffer, in the local frame of a unit cube, so
 * the object's transform gives the block its size.
 */
#include "Game/Scenes/Gameplay/Environment/PlivexCube.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Modules/Utility/Extensions/ComponentExtensions.h"

namespace Game {

namespace {

using Engine::Vector2;
using Engine::Vector3;

// SplitMix64 step: the added constant keeps zero from mapping to itself, and the shifts and
// multiplications spread a small change over the whole word.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::uint64_t Combine(std::uint64_t seed, std::uint64_t value) { return Mix(seed ^ (value + 0x632BE59BD9B4E019ull)); }

std::uint64_t HashFloat(float f) {
    if (f == 0.0f) f = 0.0f;  // -0 and +0 alike
    return Mix(std::bit_cast<std::uint32_t>(f));
}

std::uint64_t HashVector(const Vector3& v) { return Combine(Combine(HashFloat(v.x), HashFloat(v.y)), HashFloat(v.z)); }

std::uint64_t HashQuaternion(const Engine::Quaternion& q) {
    return Combine(Combine(Combine(HashFloat(q.w), HashFloat(q.x)), HashFloat(q.y)), HashFloat(q.z));
}

std::uint64_t HashSide(const PlivexCube::SideSettings& s) {
    std::uint64_t h = Mix(s.enabled ? 1 : 2);
    h = Combine(h, s.showInverseSide ? 3 : 4);
    h = Combine(h, s.rotateUV ? 5 : 6);
    return Combine(h, HashFloat(s.extraOffsetZ));
}

// Valid for regular sides only: each inverse follows its regular side in the enum, as Left 2 gives
// LeftInverse 3.
PlivexCube::SideType Inverse(PlivexCube::SideType side) {
    return static_cast<PlivexCube::SideType>(static_cast<int>(side) + 1);
}

}  // namespace

std::uint64_t PlivexCube::CalculateCurrentSettingsHash() const {
    const Engine::Transform& t = GetTransform();
    const std::uint64_t parts[] = {
        HashVector(t.WorldScale()), HashQuaternion(t.Rotation()), HashSide(m_topSide),        HashSide(m_leftSide),
        HashSide(m_rightSide),      Mix(m_autoSplit ? 7 : 8),     HashFloat(m_autoSplitLerp), HashFloat(m_autoSplitOffsetZ),
    };
    std::uint64_t sum = 0;
    // The position weight tells equal parts apart, so swapping the left and right settings changes
    // the sum. Unsigned overflow simply wraps.
    for (std::uint64_t i = 0; i < std::size(parts); ++i) sum += (i + 1) * parts[i];
    return sum;
}

bool PlivexCube::ShouldRecreateMesh() const {
    if (CalculateCurrentSettingsHash() != m_meshSettingsHash) return true;
    // The hash is one of the visited fields, so it can match before a mesh has been built.
    if (!m_mesh) return true;
    return m_meshFilter && m_meshFilter->GetMesh() != m_mesh.get();
}

void PlivexCube::OnCreate() {
    if (m_meshFilter.IsNull()) m_meshFilter = ComponentExtensions::GetOrAddComponent<Engine::MeshRenderer>(this);
    // collides as its own unit cube; the depth offsets are visual only
    if (!GetComponent<Engine::Collider>()) AddComponent<Engine::BoxCollider>();
    if (ShouldRecreateMesh()) RecreateMesh();
}

void PlivexCube::OnUpdate() {
    if (ShouldRecreateMesh()) m_recreateMesh = true;
    if (m_recreateMesh) RecreateMesh();
}

void PlivexCube::AddQuadToBuffer(SideType sideType, const Vector3& positionOffset, const Vector3& cubeSize,
                                 float extraOffsetZ, const Vector2& uvScaling, bool uvRotate) {
    const int side = static_cast<int>(sideType);
    if (side < 0 || side > 5) throw std::out_of_range("sideType");

    const float sx = cubeSize.x, sy = cubeSize.y, sz = cubeSize.z;
    const bool inverse = (side % 2) == 1;
    // Regular faces start at the low corner, inverse ones at the high corner: for a unit cube at
    // the origin, -0.5 or 0.5 on each axis. The depth offset then shifts the whole quad along
    // world -Z.
    const Vector3 corner = positionOffset + (inverse ? 0.5f : -0.5f) * cubeSize + m_zOffsetMultiplier * extraOffsetZ;

    Vector3 e1(0.0f), e2(0.0f), n(0.0f);
    // The edges are ordered so that cross(e2, e1) points along n; swapping them would reverse the
    // winding of the face.
    switch (sideType) {
        case SideType::Top: e1 = {sx, 0, 0}; e2 = {0, sy, 0}; n = {0, 0, -1}; break;
        case SideType::TopInverse: e1 = {0, -sy, 0}; e2 = {-sx, 0, 0}; n = {0, 0, 1}; break;
        case SideType::Left: e1 = {0, sy, 0}; e2 = {0, 0, sz}; n = {-1, 0, 0}; break;
        case SideType::LeftInverse: e1 = {0, 0, -sz}; e2 = {0, -sy, 0}; n = {1, 0, 0}; break;
        case SideType::Right: e1 = {0, 0, sz}; e2 = {sx, 0, 0}; n = {0, -1, 0}; break;
        case SideType::RightInverse: e1 = {-sx, 0, 0}; e2 = {0, 0, -sz}; n = {0, 1, 0}; break;
    }

    const auto k = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.push_back(corner);
    m_vertices.push_back(corner + e1);
    m_vertices.push_back(corner + e2);
    m_vertices.push_back(corner + e1 + e2);
    // Both triangles keep that winding; k was read before the vertices were added, so it is the
    // index of this quad's first corner.
    for (std::uint32_t index : {k, k + 2, k + 1, k + 1, k + 2, k + 3}) m_triangles.push_back(index);
    for (int i = 0; i < 4; ++i) m_normals.push_back(n);

    const Vector2 alongU(uvScaling.x, 0), alongV(0, uvScaling.y);
    m_uvs.emplace_back(0, 0);
    m_uvs.push_back(uvRotate ? alongV : alongU);
    m_uvs.push_back(uvRotate ? alongU : alongV);
    m_uvs.push_back(uvScaling);
}

// Regular faces take their UVs from the world size: by default a top face of 3 by 2 units runs
// from (0, 0) to (3, 2). Inverse faces keep the range 0 to 1.
void PlivexCube::BuildManual(const Vector3& L) {
    const Vector3 center(0.0f), size(1.0f);
    if (m_topSide.enabled)
        AddQuadToBuffer(SideType::Top, center, size, m_topSide.extraOffsetZ, {L.x, L.y}, m_topSide.rotateUV);
    if (m_leftSide.enabled)
        AddQuadToBuffer(SideType::Left, center, size, m_leftSide.extraOffsetZ, {L.y, L.z}, m_leftSide.rotateUV);
    // inverted so that by default U runs along X and V along Z
    if (m_rightSide.enabled)
        AddQuadToBuffer(SideType::Right, center, size, m_rightSide.extraOffsetZ, {L.x, L.z}, !m_rightSide.rotateUV);

    const std::pair<SideType, const SideSettings*> inverses[] = {
        {SideType::TopInverse, &m_topSide}, {SideType::LeftInverse, &m_leftSide}, {SideType::RightInverse, &m_rightSide}};
    for (const auto& [type, settings] : inverses)
        if (settings->enabled && settings->showInverseSide) AddQuadToBuffer(type, center, size, settings->extraOffsetZ);
}

// A split ignores showInverseSide and rotateUV: an enabled side also gets its inverse face, with
// UVs from 0 to 1.
void PlivexCube::BuildSplit(const Vector3& L) {
    // The axis strictly longer than both others; none on a tie.
    int axis = -1;
    if (L.x > L.y && L.x > L.z) axis = 0;
    else if (L.y > L.x && L.y > L.z) axis = 1;
    else if (L.z > L.x && L.z > L.y) axis = 2;
    // On a tie this stays zero, so both parts are the full cube and differ only in depth offset.
    Vector3 a(0.0f);
    if (axis >= 0) a[axis] = 1.0f;

    const float c = std::clamp(m_autoSplitLerp, 0.0f, 1.0f);
    // With a lerp of 0.5, A has centre -0.24 and size 0.52 on the long axis and spans -0.5 to
    // 0.02, while B spans -0.02 to 0.5; the overlap of 0.04 leaves no gap at the cut.
    Vector3 centerA = (0.01f + (c - 1.0f) / 2.0f) * a;
    Vector3 centerB = (c / 2.0f - 0.01f) * a;
    Vector3 sizeA = Vector3(1.0f) + (m_autoSplitLerp + 0.02f - 1.0f) * a;
    Vector3 sizeB = Vector3(1.0f) + (0.02f - m_autoSplitLerp) * a;

    // part A is the one nearer to world -Z
    const Engine::Transform& t = GetTransform();
    const bool exchanged = t.TransformPoint(centerA).z > t.TransformPoint(centerB).z;
    if (exchanged) {
        std::swap(centerA, centerB);
        std::swap(sizeA, sizeB);
    }

    const float farOffset = m_autoSplitOffsetZ;
    const struct {
        SideType regular;
        const SideSettings* settings;
        int normalAxis;
    } sides[] = {{SideType::Left, &m_leftSide, 0}, {SideType::Right, &m_rightSide, 1}, {SideType::Top, &m_topSide, 2}};

    for (const auto& side : sides) {
        if (!side.settings->enabled) continue;
        const float offset = side.settings->extraOffsetZ;
        const SideType regular = side.regular;
        const SideType inverse = Inverse(regular);
        // Across the split axis just the two outer ends are drawn, not the faces at the cut. After
        // an exchange A is the part at the high end, so it takes the inverse face.
        if (side.normalAxis == axis) {
            AddQuadToBuffer(exchanged ? inverse : regular, centerA, sizeA, offset);
            AddQuadToBuffer(exchanged ? regular : inverse, centerB, sizeB, offset + farOffset);
        } else {
            AddQuadToBuffer(regular, centerA, sizeA, offset);
            AddQuadToBuffer(inverse, centerB, sizeB, offset + farOffset);
            AddQuadToBuffer(regular, centerB, sizeB, offset + farOffset);
            AddQuadToBuffer(inverse, centerA, sizeA, offset);
        }
    }
}

void PlivexCube::RecreateMesh() {
    m_recreateMesh = false;
    if (!m_mesh) m_mesh = std::make_shared<Engine::Mesh>();
    if (m_meshFilter && m_meshFilter->GetMesh() != m_mesh.get()) m_meshFilter->SetMesh(m_mesh);

    // Has to come before the builders, which use the vector for each quad. At world scale 2
    // without rotation it is (0, 0, -0.5), so an offset of 1 still moves a face by one world unit.
    const Engine::Transform& t = GetTransform();
    // local vector of one world unit along world -Z
    m_zOffsetMultiplier = t.InverseTransformPoint(t.Position() + Vector3(0, 0, -1));

    // The builders only append, so the quads of the last build have to go first.
    m_vertices.clear();
    m_triangles.clear();
    m_normals.clear();
    m_uvs.clear();
    const Vector3 lossyScale = t.WorldScale();
    if (m_autoSplit)
        BuildSplit(lossyScale);
    else
        BuildManual(lossyScale);

    Engine::Mesh& mesh = *m_mesh;
    mesh.Clear();
    mesh.vertices = m_vertices;
    mesh.SetTriangles(m_triangles, 0);
    mesh.normals = m_normals;
    mesh.uvs = m_uvs;
    mesh.RecalculateBounds();
    mesh.MarkModified();

    const std::uint64_t hash = CalculateCurrentSettingsHash();
    if (hash != m_meshSettingsHash) m_meshSettingsHash = hash;
}

}  // namespace Game
