#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Graphics/Rect.h"
#include "Engine/Math.h"

namespace Engine {

class Image;  // CPU RGBA8 texture (Engine/Render/Image.h)

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// Clamps each channel to [0, 1], scales by 255 and rounds half to even.
Color32 ToColor32(const Color& c);

struct UIVertex {
    Vector3 position{0.0f};  // canvas space: screen pixels for overlay canvases, canvas-local for world ones
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Vector2 uv0{0.0f};
};

struct UIDrawCommand {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Image* texture = nullptr;  // null = plain white
    bool clip = false;
    Rect clipRect;  // in the same space as the vertex positions
};

// One canvas worth of triangles, drawn in order.
struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
    std::vector<UIDrawCommand> commands;
    bool screenSpace = true;
    Matrix4 worldMatrix{1.0f};  // world-space canvases: canvas-local -> world
    int sortOrder = 0;

    void Clear() { vertices.clear(); indices.clear(); commands.clear(); }
};

namespace UI {
// Draw lists of the current world's enabled canvases, rebuilt where dirty:
// screen-space overlay canvases first (by sort order), then world-space ones.
void CollectDrawLists(std::vector<const UIDrawList*>& out);
}  // namespace UI

}  // namespace Engine
