#include "Engine/Render/Renderer.h"

#include <algorithm>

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
    dynamicVertices.clear();
    dynamicIndices.clear();
    ui.clear();
}

namespace {

void ApplyMaterial(DrawItem& item, const Material& material, const MaterialPropertyBlock* block) {
    item.kind = material.kind;
    item.color = block && block->color ? *block->color : material.color;
    item.clip = block && block->clip ? *block->clip : material.clip;
    item.edgeColor = material.edgeColor;
    item.texture = material.texture.get();
    item.transparent = material.transparent || item.color.a < 1.0f;
}

}  // namespace

DrawItem& RenderSubmission::AddMesh(const Mesh& mesh, int submesh, const Matrix4& model, const Material& material,
                                    const MaterialPropertyBlock* block, const CameraView& view) {
    DrawItem& item = items.emplace_back();
    item.order = static_cast<uint32_t>(items.size());
    item.mesh = &mesh;
    item.submesh = submesh;
    item.indexCount = static_cast<uint32_t>(mesh.Triangles(submesh).size());
    item.model = model;
    ApplyMaterial(item, material, block);
    item.distance = glm::dot(Vector3(model[3]) - view.position, view.forward);
    return item;
}

DrawItem& RenderSubmission::AddDynamic(uint32_t firstIndex, const Material& material, const Vector3& position,
                                       const CameraView& view) {
    DrawItem& item = items.emplace_back();
    item.order = static_cast<uint32_t>(items.size());
    item.firstIndex = firstIndex;
    item.indexCount = static_cast<uint32_t>(dynamicIndices.size()) - firstIndex;
    ApplyMaterial(item, material, nullptr);
    item.distance = glm::dot(position - view.position, view.forward);
    return item;
}

void RenderSubmission::AddBillboard(const Vector3& centre, const Vector2& halfSize, float rotation, Color32 color,
                                    const CameraView& view) {
    float c = std::cos(rotation), s = std::sin(rotation);
    Vector3 right = (view.right * c + view.up * s) * halfSize.x;
    Vector3 up = (view.up * c - view.right * s) * halfSize.y;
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
            if (!d->IsActiveAndEnabled() || !camera->DrawsLayer(d->Owner()->Layer())) continue;
            d->Submit(out, view);
        }
        DebugDraw::Submit(out, view, pass.projection * pass.view);
        // Re-read: a submit may not add passes, only items.
        RenderPass& done = out.passes.back();
        done.itemCount = static_cast<uint32_t>(out.items.size()) - done.firstItem;
        // Opaque first (front to back), then transparent by sorting order and back to front.
        std::sort(out.items.begin() + done.firstItem, out.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.transparent != b.transparent) return !a.transparent;
            if (!a.transparent) {
                if (a.distance != b.distance) return a.distance < b.distance;
            } else {
                if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                if (a.distance != b.distance) return a.distance > b.distance;
            }
            return a.order < b.order;
        });
    }
    UI::CollectDrawLists(out.ui);
}

void NullRenderer::Draw(const RenderSubmission& submission, RenderStats& stats) {
    stats.passes = static_cast<int>(submission.passes.size());
    for (const RenderPass& pass : submission.passes)
        for (uint32_t i = pass.firstItem; i < pass.firstItem + pass.itemCount; ++i) {
            const DrawItem& item = submission.items[i];
            if (item.mesh) ++stats.meshDraws;
            else ++stats.dynamicDraws;
            stats.triangles += item.indexCount / 3;
        }
    stats.uiLists = static_cast<int>(submission.ui.size());
    for (const UIDrawList* list : submission.ui) {
        for (const UIDrawCommand& cmd : list->commands) {
            ++stats.uiCommands;
            stats.triangles += cmd.indexCount / 3;
        }
    }
}

}  // namespace Engine
