/*
 * Edits mesh geometry and builds the named primitive shapes. Callers fill the vertex arrays
 * directly and then pass indices to SetTriangles, which checks them against the vertices already
 * present. Edits made through the submesh setters, Clear and RecalculateNormals stamp the mesh
 * with a fresh version number. A primitive is made by a Build function that feeds a Builder, whose
 * Finish hands the triangles to the mesh and computes its bounds. Primitive keeps finished shapes
 * in a cache under a lock, while BuildPrimitive returns a new mesh that the caller may change.
 */
#include "Engine/Render/Mesh.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Engine {

// One counter serves all meshes, so two meshes do not end up with the same number. The first value
// handed out is 1, and the atomic lets several threads ask at once.
uint64_t Mesh::NextVersion() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// The centre moves as a point (w = 1, so translation applies), while the extents see only the 3x3
// part.
Bounds Bounds::Transformed(const Matrix4& m) const {
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0.0f};
    // Absolute values keep rotation or negative scale from shrinking the box. Turning a box with
    // extents (1, 1, 1) by 45 degrees about Z gives an x extent of 0.707 + 0.707 = 1.414.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * extents[j];
    return {c, e};
}

const std::vector<uint32_t>& Mesh::Triangles(int submesh) const {
    if (submesh < 0 || submesh >= SubmeshCount()) throw std::out_of_range("submesh");
    return m_submeshes[static_cast<size_t>(submesh)];
}

// Shrinking drops submeshes from the end and growing adds empty ones. A mesh keeps at least one
// submesh.
void Mesh::SetSubmeshCount(int count) {
    if (count < 1) throw std::invalid_argument("count");
    m_submeshes.resize(static_cast<size_t>(count));
    m_version = NextVersion();
}

// Set the vertices first, because indices are checked against the current count. The checks run
// before anything changes, so a rejected list leaves the mesh as it was.
void Mesh::SetTriangles(std::vector<uint32_t> indices, int submesh) {
    if (submesh < 0) throw std::out_of_range("submesh");
    if (indices.size() % 3 != 0) throw std::invalid_argument("indices");
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::invalid_argument("indices");
    // Writing past the end grows the list: submesh 3 on a mesh with one submesh makes four, with 1
    // and 2 empty.
    if (submesh >= SubmeshCount()) m_submeshes.resize(static_cast<size_t>(submesh) + 1);
    m_submeshes[static_cast<size_t>(submesh)] = std::move(indices);
    m_version = NextVersion();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    m_submeshes.assign(1, {});
    m_bounds = {};
    m_version = NextVersion();
}

// The indices must still fit the vertices, as they are used unchecked here.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (auto& tris : m_submeshes)
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector3& a = vertices[tris[t]];
            // The cross product is left unnormalised. Its length is twice the triangle's area, so
            // large triangles weigh more in a shared vertex's normal.
            Vector3 n = glm::cross(vertices[tris[t + 1]] - a, vertices[tris[t + 2]] - a);
            for (int k = 0; k < 3; ++k) normals[tris[t + static_cast<size_t>(k)]] += n;
        }
    for (auto& n : normals) {
        float len = glm::length(n);
        // A vertex without triangles, or whose normals cancel out, has no direction to normalise
        // and gets straight up instead of a division by zero.
        n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
    }
    m_version = NextVersion();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starting from a vertex rather than zero keeps the origin out of the box: x values from 5 to
    // 7 give 5 to 7, not 0 to 7.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    m_bounds = Bounds::FromMinMax(lo, hi);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Vertices go straight into the mesh, while indices wait in tris until Finish. The mesh must
// outlive the builder.
struct Builder {
    Mesh& mesh;
    std::vector<uint32_t> tris;

    uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }
    // Orders the triangle so it winds clockwise seen from the side its normals point to;
    // drops degenerate ones (sphere poles).
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh.vertices;
        Vector3 cr = glm::cross(v[b] - v[a], v[c] - v[a]);
        // This is the squared length of the cross product, so triangles whose doubled area is
        // below 1e-7 are dropped.
        if (glm::dot(cr, cr) < 1e-14f) return;
        Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // Swapping two corners reverses the cross product, so callers may pass corners in either
        // direction.
        if (glm::dot(cr, n) < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    // Corners must follow the outline, since the split runs along a-c. At a sphere pole one half
    // collapses and is dropped while the other remains.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Call once, after the last Add. The index list is moved away here.
    void Finish() {
        mesh.SetTriangles(std::move(tris));
        mesh.RecalculateBounds();
    }
};

void BuildCube(Builder& b) {
    const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : axes) {
        // u must not be parallel to n, or the cross product below would be zero. Faces pointing
        // along Y therefore use X.
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 w = glm::cross(n, u);
        // Each face has four vertices of its own, so its normal stays flat. For n = (0, 0, 1), u
        // is (0, 1, 0), w is (-1, 0, 0) and this corner is (0.5, -0.5, 0.5).
        uint32_t i0 = b.Add(0.5f * (n - u - w), n, {0, 0});
        uint32_t i1 = b.Add(0.5f * (n + u - w), n, {1, 0});
        uint32_t i2 = b.Add(0.5f * (n + u + w), n, {1, 1});
        uint32_t i3 = b.Add(0.5f * (n - u + w), n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
}

// Latitude/longitude rings; `split` > 0 moves the upper half up and the lower half down (capsule).
void BuildRoundShape(Builder& b, float radius, float split, int segments, int rings) {
    // rings must be even for this ring to lie on the equator: 8 of 16 gives phi = pi / 2.
    const int half = rings / 2;
    std::vector<uint32_t> row, prev;
    auto ringAt = [&](int r, float yOffset) {
        row.clear();
        float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam. 24 segments make 25 vertices.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            row.push_back(b.Add(n * radius + Vector3(0, yOffset, 0), n,
                                {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}));
        }
    };
    auto stitch = [&]() {
        for (int s = 0; s < segments; ++s) b.Quad(prev[s], prev[s + 1], row[s + 1], row[s]);
    };
    for (int r = 0; r <= rings; ++r) {
        // A capsule emits its equator twice, at +split and -split, and the stitch between them
        // forms the straight wall. prev must take the upper copy before ringAt clears row for the
        // lower one.
        if (split > 0 && r == half) {
            ringAt(r, split);
            stitch();
            prev = row;
            ringAt(r, -split);
        } else {
            ringAt(r, r < half ? split : (r > half ? -split : 0.0f));
        }
        if (r > 0) stitch();
        prev = row;
    }
}

// Rim positions are repeated for the wall and the caps because their normals differ, which keeps
// the edge sharp.
void BuildCylinder(Builder& b, int segments) {
    std::vector<uint32_t> top, bottom;
    for (int s = 0; s <= segments; ++s) {
        float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        Vector3 n(std::cos(theta), 0, std::sin(theta));
        float u = static_cast<float>(s) / segments;
        top.push_back(b.Add(n * 0.5f + Vector3(0, 1, 0), n, {u, 1}));
        bottom.push_back(b.Add(n * 0.5f - Vector3(0, 1, 0), n, {u, 0}));
    }
    for (int s = 0; s < segments; ++s) b.Quad(top[s], top[s + 1], bottom[s + 1], bottom[s]);
    for (float side : {1.0f, -1.0f}) {
        Vector3 n(0, side, 0);
        uint32_t centre = b.Add(Vector3(0, side, 0), n, {0.5f, 0.5f});
        std::vector<uint32_t> rim;
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            rim.push_back(b.Add(Vector3(std::cos(theta) * 0.5f, side, std::sin(theta) * 0.5f), n,
                                {0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f}));
        }
        // Both caps use the same corner order; Triangle turns round the one that faces the wrong
        // way.
        for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[s + 1]);
    }
}

void BuildPlane(Builder& b) {
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add(Vector3(x - 5.0f, 0, z - 5.0f), Vector3(0, 1, 0),
                  {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Relies on an empty mesh at the start, with rows of 11 vertices. Cell x = 2, z = 1
            // gives i = 13 and corners 13, 14, 25 and 24.
            uint32_t i = static_cast<uint32_t>(z * (cells + 1) + x);
            b.Quad(i, i + 1, i + cells + 2, i + cells + 1);
        }
}

void BuildQuad(Builder& b) {
    Vector3 n(0, 0, -1);
    uint32_t i0 = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t i1 = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t i2 = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t i3 = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::BuildPrimitive(std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    Builder b{*mesh, {}};
    if (name == "Cube") BuildCube(b);
    else if (name == "Sphere") BuildRoundShape(b, 0.5f, 0.0f, 24, 16);
    else if (name == "Capsule") BuildRoundShape(b, 0.5f, 0.5f, 24, 16);
    else if (name == "Cylinder") BuildCylinder(b, 24);
    else if (name == "Plane") BuildPlane(b);
    else if (name == "Quad") BuildQuad(b);
    else return nullptr;
    b.Finish();
    return mesh;
}

// Holding the lock during the build stops two threads from making the same shape twice. Callers
// share one mesh per name, which lets the renderer batch them by pointer. Unknown names return
// null and are not cached.
std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto mesh = BuildPrimitive(name);
    if (!mesh) return nullptr;
    cache.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace Engine
