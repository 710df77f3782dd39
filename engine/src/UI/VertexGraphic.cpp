/*
 * Keeps a subclass's vertices in m_buffer, refills them through OnFillVertices when marked dirty
 * or when the rect changes, and appends a copy to the shared mesh.
 */
#include "Engine/UI/VertexGraphic.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

const Engine::Image* VertexGraphic::MainTexture() const {
    return m_textureOverride ? m_textureOverride.get() : Texture();
}

void VertexGraphic::OnEnable() { m_verticesDirty = true; }

void VertexGraphic::Rebuild() {
    m_buffer.Clear();
    if (auto* rt = GetRectTransform()) m_lastRect = rt->GetRect();
    // Cleared before the fill, so a dirty mark set during OnFillVertices survives to the next
    // PopulateMesh.
    m_verticesDirty = false;
    ++m_fillCount;
    OnFillVertices(m_buffer);
}

void VertexGraphic::PopulateMesh(UIMesh& mesh, float alpha) {
    auto* rt = GetRectTransform();
    if (!rt) return;
    if (m_verticesDirty || rt->GetRect() != m_lastRect) Rebuild();
    const size_t base = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), m_buffer.vertices.begin(), m_buffer.vertices.end());
    // Fades only the appended copy; m_buffer keeps full alpha, so fading needs no refill.
    if (alpha < 1.0f)
        for (size_t i = base; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].a = static_cast<uint8_t>(std::lround(mesh.vertices[i].a * std::max(alpha, 0.0f)));
    for (uint32_t index : m_buffer.indices) mesh.indices.push_back(static_cast<uint32_t>(base) + index);
}

}  // namespace Engine::UI
