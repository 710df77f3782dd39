#pragma once
#include <memory>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIMesh.h"

namespace Engine {
class Image;
}

namespace Engine::UI {

// A graphic whose geometry comes from its own fill callback. The filled buffer is kept and
// the callback runs again only when the vertices are marked dirty, the rectangle changes size
// or place, or the graphic is enabled; each canvas rebuild copies the kept buffer. Maskable
// like every graphic (clipped by the RectMasks above it).
class VertexGraphic : public Graphic {
public:
    void SetVerticesDirty() { m_verticesDirty = true; }
    // The texture is read at every draw, so only the vertices need a new fill.
    void SetMaterialDirty() { m_verticesDirty = true; }

    // Draws with this texture instead of the graphic's own one (null clears the override).
    void SetTextureOverride(std::shared_ptr<const Engine::Image> texture) { m_textureOverride = std::move(texture); }
    const Engine::Image* MainTexture() const final;

    // Runs the fill now, whatever the dirty state.
    void Rebuild();
    // The buffer of the last fill, in the local rectangle space.
    const UIMesh& Buffer() const { return m_buffer; }
    // How often the fill callback ran.
    int FillCount() const { return m_fillCount; }

    void PopulateMesh(UIMesh& mesh, float alpha) final;

protected:
    // Fills `buffer` (handed over empty) with vertices (position, RGBA8 colour, uv) and triangles.
    virtual void OnFillVertices(UIMesh& buffer) = 0;
    virtual const Engine::Image* Texture() const { return nullptr; }

    void OnEnable() override;

private:
    UIMesh m_buffer;
    std::shared_ptr<const Engine::Image> m_textureOverride;
    Rect m_lastRect;
    bool m_verticesDirty = true;
    int m_fillCount = 0;
};

}  // namespace Engine::UI
