#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

class Mesh;

// Vertex of the per-pass dynamic geometry (sprites, lines, particles, text), in world space.
struct RenderVertex {
    Vector3 position{0.0f};
    Vector3 normal{0, 0, -1};
    Vector2 uv{0.0f};
    Color32 color;
};

struct DrawItem {
    const Mesh* mesh = nullptr;   // null: triangles [firstIndex, firstIndex + indexCount) of the dynamic buffer
    int submesh = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Matrix4 model{1.0f};
    MaterialKind kind = MaterialKind::Lit;
    Color color{1, 1, 1, 1};
    Color edgeColor{1, 1, 1, 1};
    float clip = 0.0f;
    const Image* texture = nullptr;
    bool transparent = false;
    int sortingOrder = 0;
    float distance = 0.0f;        // from the camera, for ordering transparent items
    uint32_t order = 0;           // submission order, the last tie-break
};

// Consecutive items of one pass drawn by one call: mesh items that share mesh, sub-mesh and
// material state (kind, texture, edge colour, blending) are drawn instanced, each with its own
// model matrix, colour and clip; a dynamic item is a batch of its own.
struct DrawBatch {
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;
};

struct RenderPass {
    const Camera* camera = nullptr;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Rect pixelRect;
    ClearMode clearMode = ClearMode::SolidColor;
    Color background;
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;
    uint32_t firstBatch = 0;
    uint32_t batchCount = 0;
};

// What the current camera looks from, for camera-facing geometry.
struct CameraView {
    const Camera* camera = nullptr;
    Vector3 position{0.0f};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
};

struct RenderStats {
    int passes = 0;
    int meshDraws = 0;     // mesh items
    int dynamicDraws = 0;  // dynamic items
    int drawCalls = 0;     // world batches and UI commands that drew something
    int uiLists = 0;
    int uiCommands = 0;
    int64_t triangles = 0;
};

// One frame's draw list: camera passes in depth order with their items, then the UI draw lists
// (screen-space overlays drawn above the world). Buffers are kept between frames.
class RenderSubmission {
public:
    std::vector<RenderPass> passes;
    std::vector<DrawItem> items;
    std::vector<DrawBatch> batches;
    std::vector<RenderVertex> dynamicVertices;
    std::vector<uint32_t> dynamicIndices;
    std::vector<const UIDrawList*> ui;
    int width = 0;
    int height = 0;

    void Clear();
    // Appends a material-driven draw of one sub-mesh; the block overrides colour and clip.
    DrawItem& AddMesh(const Mesh& mesh, int submesh, const Matrix4& model, const Material& material,
                      const MaterialPropertyBlock* block, const CameraView& view);
    // Starts a run of dynamic triangles; add vertices, then indices relative to the returned base.
    uint32_t VertexBase() const { return static_cast<uint32_t>(dynamicVertices.size()); }
    // Closes the triangles added since `firstIndex` into one item.
    DrawItem& AddDynamic(uint32_t firstIndex, const Material& material, const Vector3& position, const CameraView& view);
    // Appends a camera-facing quad (two triangles) around `centre`.
    void AddBillboard(const Vector3& centre, const Vector2& halfSize, float rotation, Color32 color, const CameraView& view);
};

// Draws the current world: collects cameras, world renderers and UI draw lists into a
// submission, then hands it to the backend. Installed into the world's render hook.
class Renderer {
public:
    virtual ~Renderer() = default;

    void RenderFrame();
    // Builds the submission without drawing it.
    void Collect();
    const RenderSubmission& LastSubmission() const { return m_submission; }
    const RenderStats& Stats() const { return m_stats; }

    // The last drawn frame as RGBA; false when the backend keeps no pixels.
    virtual bool CaptureFrame(Image& out) { (void)out; return false; }

protected:
    virtual void Draw(const RenderSubmission& submission, RenderStats& stats) = 0;

private:
    RenderSubmission m_submission;
    RenderStats m_stats;
    std::vector<Camera*> m_cameras;
};

// Headless: walks the same submission without a graphics device.
class NullRenderer : public Renderer {
protected:
    void Draw(const RenderSubmission& submission, RenderStats& stats) override;
};

}  // namespace Engine
