/*
 * Turns a mesh and its list of materials into draw items, one for each submesh that has triangles.
 * The mesh comes from an assigned object or, failing that, from a primitive name looked up on
 * demand. Materials are shared until GetMaterial gives a slot its own copy, and property blocks
 * override values per slot without copying a material. Submit brings these together for the camera
 * being collected.
 */
#include "Engine/Render/MeshRenderer.h"

#include <stdexcept>

#include "Engine/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine {

const Material& MeshRenderer::DefaultMaterial() {
    static const Material material(MaterialKind::Lit);
    return material;
}

// An assigned mesh wins over the name. The name is looked up again only when it differs from the
// last one tried.
const Mesh* MeshRenderer::GetMesh() const {
    if (m_mesh) return m_mesh.get();
    if (mesh.empty()) return nullptr;
    if (mesh != m_resolvedName) {
        // Stored before the lookup, so an unknown name is logged once and not on each call.
        m_resolvedName = mesh;
        m_namedMesh = Mesh::Primitive(mesh);
        if (!m_namedMesh)
            Log::Error("Unknown mesh '" + mesh + "' on " + (Owner() ? Owner()->Name() : std::string("?")));
    }
    return m_namedMesh.get();
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial(int index) const {
    if (index < 0) throw std::out_of_range("index");
    return static_cast<size_t>(index) < materials.size() ? materials[static_cast<size_t>(index)] : nullptr;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) throw std::out_of_range("index");
    auto i = static_cast<size_t>(index);
    if (i >= materials.size()) materials.resize(i + 1);
    if (i >= m_instanced.size()) m_instanced.resize(i + 1, false);
    materials[i] = std::move(material);
    // Clears the mark so that the next GetMaterial clones this material instead of handing out the
    // shared one.
    m_instanced[i] = false;
}

// The first call for a slot replaces its material with a clone, and later calls return that clone.
// An empty slot starts from the default material.
std::shared_ptr<Material> MeshRenderer::GetMaterial(int index) {
    if (index < 0) throw std::out_of_range("index");
    auto i = static_cast<size_t>(index);
    if (i >= materials.size()) materials.resize(i + 1);
    if (m_instanced.size() < materials.size()) m_instanced.resize(materials.size(), false);
    if (!m_instanced[i]) {
        materials[i] = materials[i] ? materials[i]->Clone() : DefaultMaterial().Clone();
        m_instanced[i] = true;
    }
    return materials[i];
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) throw std::out_of_range("materialIndex");
    auto i = static_cast<size_t>(materialIndex);
    if (i >= m_blocks.size()) m_blocks.resize(i + 1);
    m_blocks[i] = block;
}

MaterialPropertyBlock MeshRenderer::GetPropertyBlock(int materialIndex) const {
    if (materialIndex < 0) throw std::out_of_range("materialIndex");
    auto i = static_cast<size_t>(materialIndex);
    return i < m_blocks.size() ? m_blocks[i] : MaterialPropertyBlock{};
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* m = GetMesh();
    if (!m) return ARenderComponent::WorldBounds();
    return m->GetBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(RenderSubmission& out, const CameraView& view) const {
    const Mesh* m = GetMesh();
    if (!m) return;
    const Matrix4& model = GetTransform().LocalToWorld();
    for (int s = 0; s < m->SubmeshCount(); ++s) {
        if (m->Triangles(s).empty()) continue;
        const Material* material = &DefaultMaterial();
        if (!materials.empty()) {
            // The last material covers the remaining submeshes: with two materials, submeshes 2
            // and 3 use materials[1]. A null slot falls back to the default.
            size_t i = std::min(static_cast<size_t>(s), materials.size() - 1);
            if (materials[i]) material = materials[i].get();
        }
        // Blocks, unlike materials, match by exact index and do not carry over to later submeshes.
        const MaterialPropertyBlock* block =
            static_cast<size_t>(s) < m_blocks.size() && !m_blocks[static_cast<size_t>(s)].IsEmpty() ? &m_blocks[static_cast<size_t>(s)] : nullptr;
        DrawItem& item = out.AddMesh(*m, s, model, *material, block, view);
        item.sortingOrder = sortingOrder;
    }
}

// The texture is shared with the copy, not duplicated.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(kind, color);
    copy->clip = clip;
    copy->edgeColor = edgeColor;
    copy->transparent = transparent;
    copy->texture = texture;
    copy->SetName(Name() + " (Instance)");
    return copy;
}

}  // namespace Engine
