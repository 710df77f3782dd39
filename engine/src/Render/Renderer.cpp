/*
 * Gathers a frame into a RenderSubmission and passes it to Draw. Collect makes one pass per active
 * camera, lowest depth first, and lets the drawables append items to it. The pass's items are then
 * sorted so that matching ones sit side by side, and Batch merges those neighbours. Passes and
 * batches refer to shared arrays by first index and count, so earlier ranges must stay in place.
 * Items hold plain pointers to meshes and textures, which must live until Draw returns.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "Engine/Render/DebugDraw.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderComponent.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "RenderLists.h"

namespace Engine {

void RenderSubmission::Clear() {
    passes.clear();
    items.clear();
    batches.clear();
    dynamicVertices.clear();
    dynamicIndices.clear();
    ui.clear();
}

namespace {

// A block can override colour and clip; the rest comes from the material.
void ApplyMaterial(DrawItem& item, const Material& material, const MaterialPropertyBlock* block) {
    item.kind = material.kind;
    item.color = block && block->color ? *block->color : material.color;
    item.clip = block && block->clip ? *block->clip : material.clip;
    item.edgeColor = material.edgeColor;
    item.texture = material.texture.get();
    // Tested after the override, so an opaque material with a block colour of alpha 0.5 is sorted
    // as transparent.
    item.transparent = material.transparent || item.color.a < 1.0f;
}

// Colour and clip are not compared, so items in one batch may differ in them as well as in their
// model matrix.
bool SameMaterialState(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.texture == b.texture && a.edgeColor == b.edgeColor && a.transparent == b.transparent;
}

bool InstancesTogether(const DrawItem& a, const DrawItem& b) {
    // The null test keeps dynamic items apart, since two of them would otherwise match on their
    // null mesh.
    return a.mesh && a.mesh == b.mesh && a.submesh == b.submesh && SameMaterialState(a, b);
}

// Opaque items grouped by mesh and material state (front to back within a group), then
// transparent ones by sorting order and back to front.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (!a.transparent) {
        // std::less gives a full order for unrelated pointers, which plain < does not promise.
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.texture != b.texture) return std::less<const Image*>()(a.texture, b.texture);
        // The order of edge colours has no meaning of its own; it only brings equal ones together
        // for batching.
        const auto edge = [](const Color& c) { return std::tie(c.r, c.g, c.b, c.a); };
        if (a.edgeColor != b.edgeColor) return edge(a.edgeColor) < edge(b.edgeColor);
        if (a.distance != b.distance) return a.distance < b.distance;
    } else {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
    }
    // AddMesh and AddDynamic number items as they are added. This settles ties, so std::sort,
    // which is not stable, still gives a repeatable order.
    return a.order < b.order;
}

// Compares direct neighbours only, so the items must be sorted first. Two equal cubes, a sphere
// and a dynamic item at 0 to 3 give batches (0, 2), (2, 1) and (3, 1).
void Batch(RenderSubmission& out, RenderPass& pass) {
    pass.firstBatch = static_cast<uint32_t>(out.batches.size());
    for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
        // The size test stops the first item from joining the previous pass's last batch, and from
        // reading before the start of items.
        const bool joins = out.batches.size() > pass.firstBatch && InstancesTogether(out.items[i - 1], out.items[i]);
        if (joins) ++out.batches.back().itemCount;
        else out.batches.push_back(DrawBatch{i, 1});
    }
    pass.batchCount = static_cast<uint32_t>(out.batches.size()) - pass.firstBatch;
}

}  // namespace

DrawItem& RenderSubmission::AddMesh(const Mesh& mesh, int submesh, const Matrix4& model, const Material& material,
                                    const MaterialPropertyBlock* block, const CameraView& view) {
    // The returned reference is good only until another item is added, so callers should finish
    // with it at once.
    DrawItem& item = items.emplace_back();
    item.order = static_cast<uint32_t>(items.size());
    item.mesh = &mesh;
    item.submesh = submesh;
    item.indexCount = static_cast<uint32_t>(mesh.Triangles(submesh).size());
    item.model = model;
    ApplyMaterial(item, material, block);
    // Depth along the view direction, taken from the model's translation column; it is negative
    // behind the camera.
    item.distance = glm::dot(Vector3(model[3]) - view.position, view.forward);
    return item;
}

DrawItem& RenderSubmission::AddDynamic(uint32_t firstIndex, const Material& material, const Vector3& position,
                                       const CameraView& view) {
    DrawItem& item = items.emplace_back();
    item.order = static_cast<uint32_t>(items.size());
    item.firstIndex = firstIndex;
    // Covers all indices from firstIndex to the end, so the caller adds its geometry first. Two
    // billboards give 12.
    item.indexCount = static_cast<uint32_t>(dynamicIndices.size()) - firstIndex;
    ApplyMaterial(item, material, nullptr);
    item.distance = glm::dot(position - view.position, view.forward);
    return item;
}

void RenderSubmission::AddBillboard(const Vector3& centre, const Vector2& halfSize, float rotation, Color32 color,
                                    const CameraView& view) {
    float c = std::cos(rotation), s = std::sin(rotation);
    // Turns the camera's axes within the view plane: at a quarter turn, right points along
    // view.up.
    Vector3 right = (view.right * c + view.up * s) * halfSize.x;
    Vector3 up = (view.up * c - view.right * s) * halfSize.y;
    // Taken before the four vertices are pushed, because the indices below count from it.
    uint32_t base = VertexBase();
    Vector3 n = -view.forward;
    dynamicVertices.push_back({centre - right - up, n, {0, 0}, color});
    dynamicVertices.push_back({centre + right - up, n, {1, 0}, color});
    dynamicVertices.push_back({centre + right + up, n, {1, 1}, color});
    dynamicVertices.push_back({centre - right + up, n, {0, 1}, color});
    dynamicIndices.insert(dynamicIndices.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
}

void Renderer::RenderFrame() {
    Collect();
    // Draw may add to the counters, as NullRenderer does, so they start from zero each frame.
    m_stats = {};
    Draw(m_submission, m_stats);
}

void Renderer::Collect() {
    RenderSubmission& out = m_submission;
    out.Clear();
    out.width = Screen::Width();
    out.height = Screen::Height();

    m_cameras.clear();
    for (Camera* c : RenderLists::Get().cameras)
        if (c->IsActiveAndEnabled()) m_cameras.push_back(c);
    // Insertion sort: stable, no allocation, few cameras.
    for (size_t i = 1; i < m_cameras.size(); ++i)
        for (size_t j = i; j > 0 && m_cameras[j]->depth < m_cameras[j - 1]->depth; --j)
            std::swap(m_cameras[j], m_cameras[j - 1]);

    const auto& drawables = RenderLists::Get().drawables;
    for (Camera* camera : m_cameras) {
        RenderPass& pass = out.passes.emplace_back();
        pass.camera = camera;
        pass.view = camera->ViewMatrix();
        pass.projection = camera->ProjectionMatrix();
        pass.pixelRect = camera->PixelRect();
        pass.clearMode = camera->clearMode;
        pass.background = camera->backgroundColor;
        pass.firstItem = static_cast<uint32_t>(out.items.size());

        const Transform& t = camera->GetTransform();
        Quaternion q = t.Rotation();
        CameraView view{camera, t.Position(), q * kRight, q * kUp, q * kForward};
        for (size_t i = 0; i < drawables.size(); ++i) {
            const ARenderComponent* d = drawables[i];
            // Layers are tested per camera, so one component can appear in several passes.
            if (!d->IsActiveAndEnabled() || !camera->DrawsLayer(d->Owner()->Layer())) continue;
            d->Submit(out, view);
        }
        DebugDraw::Submit(out, view, pass.projection * pass.view);
        // Re-read: a submit may not add passes, only items.
        RenderPass& done = out.passes.back();
        done.itemCount = static_cast<uint32_t>(out.items.size()) - done.firstItem;
        // Sorts only this pass's tail, leaving the ranges of earlier passes intact. Batch needs
        // the result.
        std::sort(out.items.begin() + done.firstItem, out.items.end(), DrawsBefore);
        Batch(out, done);
    }
    // Runs once per frame outside the camera loop, so UI is collected even without a camera.
    UI::CollectDrawLists(out.ui);
}

// Draws nothing and only counts what a frame would cost.
void NullRenderer::Draw(const RenderSubmission& submission, RenderStats& stats) {
    stats.passes = static_cast<int>(submission.passes.size());
    for (const RenderPass& pass : submission.passes)
        for (uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
            const DrawBatch& batch = submission.batches[b];
            const DrawItem& first = submission.items[batch.firstItem];
            // Mesh draws count instances, while draw calls count batches. Five batched cubes of 12
            // triangles add 5 mesh draws, 1 draw call and 60 triangles.
            if (first.mesh) stats.meshDraws += static_cast<int>(batch.itemCount);
            else ++stats.dynamicDraws;
            if (first.indexCount == 0) continue;
            ++stats.drawCalls;
            stats.triangles += static_cast<int64_t>(first.indexCount / 3) * batch.itemCount;
        }
    stats.uiLists = static_cast<int>(submission.ui.size());
    for (const UIDrawList* list : submission.ui) {
        for (const UIDrawCommand& cmd : list->commands) {
            ++stats.uiCommands;
            if (cmd.indexCount > 0) ++stats.drawCalls;
            stats.triangles += cmd.indexCount / 3;
        }
    }
}

}  // namespace Engine
