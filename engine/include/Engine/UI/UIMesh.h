#pragma once
#include <cstdint>
#include <vector>

#include "Engine/UI/DrawList.h"

namespace Engine::UI {

// Vertices and triangles a graphic fills, in its local rectangle space.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() { vertices.clear(); indices.clear(); }
    uint32_t AddVertex(const Vector2& position, const Color32& color, const Vector2& uv) {
        vertices.push_back({Vector3(position, 0.0f), color.r, color.g, color.b, color.a, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners in order around the quad (e.g. bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const Vector2 (&p)[4], const Color32& color, const Vector2 (&uv)[4]) {
        uint32_t first = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) AddVertex(p[i], color, uv[i]);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

}  // namespace Engine::UI
