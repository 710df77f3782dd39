#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Graphics/Bounds.h"
#include "Engine/Math.h"

namespace Engine {

// Triangles built on the CPU: per-vertex position, normal, uv and colour, and one index list
// per sub-mesh (sub-mesh i is drawn with material i). Front faces wind clockwise as seen from
// the side they face.
class Mesh {
public:
    Mesh() = default;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty: flat white lighting (or call RecalculateNormals)
    std::vector<Vector2> uvs;      // empty: all zero
    std::vector<Color> colors;     // empty: all white

    int SubmeshCount() const { return static_cast<int>(m_submeshes.size()); }
    const std::vector<uint32_t>& Triangles(int submesh = 0) const;
    // Indices must be a multiple of three and name existing vertices.
    void SetTriangles(std::vector<uint32_t> indices, int submesh = 0);
    void SetSubmeshCount(int count);
    void Clear();

    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return m_bounds; }

    // Call after editing the public arrays so renderers re-upload.
    void MarkModified() { m_version = NextVersion(); }
    // Versions are unique across all instances, so (address, version) names one upload.
    static uint64_t NextVersion();
    uint64_t Version() const { return m_version; }

    // The shared built-in shapes: "Cube" (1 unit), "Sphere" (diameter 1), "Cylinder" and "Capsule"
    // (height 2, diameter 1), "Plane" (10x10 in XZ facing +Y), "Quad" (1x1 in XY facing -Z).
    // Null for an unknown name.
    static std::shared_ptr<const Mesh> Primitive(std::string_view name);
    static std::shared_ptr<Mesh> BuildPrimitive(std::string_view name);

private:
    std::vector<std::vector<uint32_t>> m_submeshes{1};
    Bounds m_bounds;
    uint64_t m_version = NextVersion();
};

}  // namespace Engine
