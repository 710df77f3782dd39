#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/RenderComponent.h"

namespace Engine {

// Draws a mesh: a built-in shape by name ("Cube", "Sphere", ...) or one set from code.
// Sub-mesh i uses material i (the last one when there are fewer).
class MeshRenderer : public ARenderComponent {
public:
    static constexpr std::string_view kTypeName = "Engine.MeshRenderer";

    std::string mesh;  // built-in shape name; ignored once SetMesh gave one
    std::vector<std::shared_ptr<Material>> materials;

    template <class V>
    void VisitFields(V& v) {
        ARenderComponent::VisitFields(v);
        v.Field("mesh", mesh);
        v.Field("materials", materials);
    }

    void SetMesh(std::shared_ptr<const Mesh> m) { m_mesh = std::move(m); }
    // The set mesh, else the named shape (null, with one error, for an unknown name).
    const Mesh* GetMesh() const;

    int MaterialCount() const { return static_cast<int>(materials.size()); }
    std::shared_ptr<Material> SharedMaterial(int index = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
    // This renderer's own copy of material `index` (made on first use; later changes to the
    // shared material no longer reach it).
    std::shared_ptr<Material> GetMaterial(int index = 0);

    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = 0);
    MaterialPropertyBlock GetPropertyBlock(int materialIndex = 0) const;
    void ClearPropertyBlocks() { m_blocks.clear(); }

    Bounds WorldBounds() const override;
    void Submit(RenderSubmission& out, const CameraView& view) const override;

    // The material drawn where none is set.
    static const Material& DefaultMaterial();

private:
    std::shared_ptr<const Mesh> m_mesh;
    mutable std::shared_ptr<const Mesh> m_namedMesh;
    mutable std::string m_resolvedName;
    std::vector<bool> m_instanced;
    std::vector<MaterialPropertyBlock> m_blocks;
};

}  // namespace Engine
