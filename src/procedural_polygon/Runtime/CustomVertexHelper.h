/*
 * Collects vertices and triangle indices in two growing lists that a mesh builder fills.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Engine/UI/DrawList.h"

namespace Parvenox::ProceduralPolygons {

// A built mesh: interface vertices and triangle indices, three per triangle.
class CustomVertexHelper {
public:
    std::vector<Engine::UIVertex> vertices;
    std::vector<int32_t> indices;

    void AddVert(const Engine::Vector3& position, const Engine::Color32& color, const Engine::Vector2& uv0) {
        vertices.push_back({position, color.r, color.g, color.b, color.a, uv0});
    }
    // The indices are stored unchecked; they must refer to vertices that exist by the time the
    // mesh is drawn.
    void AddTriangle(int32_t a, int32_t b, int32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Clearing keeps the vectors' capacity for the next build.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace Parvenox::ProceduralPolygons
