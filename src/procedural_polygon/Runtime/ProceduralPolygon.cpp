/*
 * Holds one polygon's settings and turns them into interface geometry on demand. The settings
 * setters store validated copies and mark the graphic dirty; the next fill builds a key from them,
 * exchanges it for the held one in the shared cache and copies the resulting mesh into the buffer.
 * The held key stands for this polygon's registration in the cache, so disabling and destruction
 * both give it back.
 */
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

#include <cmath>
#include <limits>

#include "Engine/Log.h"

namespace Parvenox::ProceduralPolygons {

ProceduralPolygon::ProceduralPolygon() { raycastTarget = false; }

// The cache lists owners as raw pointers, so this polygon must be taken off before it goes away.
ProceduralPolygon::~ProceduralPolygon() { ReleaseMesh(); }

std::shared_ptr<ProceduralPolygon::CornerList> ProceduralPolygon::defaultCorners() {
    const Engine::Color white(1, 1, 1, 1);
    // A new list on each call, so editing one polygon's corners doesn't reach another's.
    return std::make_shared<CornerList>(CornerList{
        Corner::Create({0, 0}, {0, 0}, 0, false, white),
        Corner::Create({0, 0}, {0, 1}, 0, false, white),
        Corner::Create({0, 0}, {1, 1}, 0, false, white),
        Corner::Create({0, 0}, {1, 0}, 0, false, white),
    });
}

void ProceduralPolygon::OnCreate() {
    // OnFillVertices and corners() dereference the list unchecked, so null becomes an empty list.
    if (!m_corners) m_corners = std::make_shared<CornerList>();
    for (Corner& corner : *m_corners) corner.OnAfterDeserialize();
}

void ProceduralPolygon::SetBodySettings(BodySettings settings) {
    settings.Validate();
    m_body = settings;
    MarkDirty();
}

void ProceduralPolygon::SetStrokeSettings(StrokeSettings settings) {
    settings.Validate();
    m_stroke = settings;
    MarkDirty();
}

void ProceduralPolygon::SetShadowSettings(ShadowSettings settings) {
    settings.Validate();
    m_shadow = settings;
    MarkDirty();
}

void ProceduralPolygon::SetVerticesSettings(VerticesSettings settings) {
    settings.Validate();
    m_vertices = settings;
    MarkDirty();
}

void ProceduralPolygon::SetSourceImage(std::shared_ptr<Engine::Sprite> sprite) {
    m_sourceImage = std::move(sprite);
    MarkDirty();
}

void ProceduralPolygon::SetCorners(std::shared_ptr<CornerList> corners) {
    m_corners = corners ? std::move(corners) : std::make_shared<CornerList>();
    // Corners affect only the mesh, so the material is left alone.
    SetVerticesDirty();
}

void ProceduralPolygon::MarkDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
}

void ProceduralPolygon::ValidateParameters() {
    m_body.Validate();
    m_stroke.Validate();
    m_shadow.Validate();
    m_vertices.Validate();
}

void ProceduralPolygon::OnDisable() { ReleaseMesh(); }

void ProceduralPolygon::ReleaseMesh() {
    // Makes a second release harmless, as when destruction follows disabling.
    if (!m_key) return;
    MeshGenerator::RemoveMesh(this, *m_key);
    m_key.reset();
}

void ProceduralPolygon::OnFillVertices(Engine::UI::UIMesh& buffer) {
    if (!IsActiveAndEnabled()) return;
    auto* rt = GetRectTransform();
    if (!rt) return;
    const Engine::Rect rect = rt->GetRect();
    // Built beside m_key, not over it, because AddMesh needs the former key to release it.
    m_nextKey.Assign(m_body, m_stroke, m_shadow, m_vertices, *m_corners, rect.Size());

    const CustomVertexHelper* mesh = nullptr;
    try {
        mesh = &MeshGenerator::AddMesh(this, m_key, m_nextKey);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        // The cache has already let go of the previous key.
        m_key.reset();
        return;
    }
    // Assigning into the existing key reuses its corner storage; only the first fill or one after
    // a release constructs a new key.
    if (m_key) *m_key = m_nextKey;
    else m_key.emplace(m_nextKey);

    // The shared mesh is centred; other pivots get shifted copies, the cached mesh stays as it is.
    const Engine::Vector2 pivot = rt->Pivot();
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    Engine::Vector2 shift(0.0f);
    // A 200 by 100 rectangle with pivot (0, 0) shifts the mesh by (100, 50); with pivot (1, 1) it
    // shifts by (-100, -50).
    if (std::abs(pivot.x - 0.5f) > kEpsilon || std::abs(pivot.y - 0.5f) > kEpsilon)
        shift = Engine::Vector2((0.5f - pivot.x) * rect.width, (0.5f - pivot.y) * rect.height);

    buffer.vertices.reserve(mesh->vertices.size());
    for (Engine::UIVertex v : mesh->vertices) {
        v.position.x += shift.x;
        v.position.y += shift.y;
        buffer.vertices.push_back(v);
    }
    buffer.indices.reserve(mesh->indices.size());
    // Indices are copied without a base offset, so they fit only a buffer that held no vertices
    // before this call.
    for (int32_t index : mesh->indices) buffer.indices.push_back(static_cast<uint32_t>(index));
}

}  // namespace Parvenox::ProceduralPolygons
