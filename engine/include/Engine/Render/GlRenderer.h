#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

// OpenGL 3.3 core backend (needs a current context, e.g. from Engine::Window). Meshes and
// images are uploaded on first use and again when their version changes.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;

    // Read back the next drawn frame (only that one) for CaptureFrame.
    void CaptureNextFrame() { m_capture = true; }
    bool CaptureFrame(Image& out) override;

    // What each instance of a batch gets beside the mesh's vertices.
    struct Instance {
        float model[16];
        float color[4];
        float clip;
    };

protected:
    void Draw(const RenderSubmission& submission, RenderStats& stats) override;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        uint64_t version = 0;
        std::vector<uint32_t> submeshOffsets;
        int64_t lastUsed = 0;
    };
    struct GpuTexture {
        unsigned id = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    unsigned TextureFor(const Image* image);
    void UploadInstances(const RenderSubmission& submission, const RenderPass& pass);
    void DrawItems(const RenderSubmission& submission, const RenderPass& pass, RenderStats& stats);
    void DrawUI(const RenderSubmission& submission, RenderStats& stats);
    void Evict();

    unsigned m_worldProgram = 0;
    unsigned m_uiProgram = 0;
    unsigned m_dynamicVao = 0, m_dynamicVbo = 0, m_dynamicEbo = 0;
    unsigned m_uiVao = 0, m_uiVbo = 0, m_uiEbo = 0;
    unsigned m_instanceVbo = 0;
    unsigned m_white = 0;
    std::vector<Instance> m_instances;  // one pass's, kept between frames
    std::unordered_map<const Mesh*, GpuMesh> m_meshes;
    std::unordered_map<const Image*, GpuTexture> m_textures;
    int64_t m_frame = 0;
    bool m_capture = false;
    Image m_lastFrame;
    bool m_haveFrame = false;

    struct Uniforms {
        int viewProj = -1, kind = -1, edge = -1, tex = -1, lightDir = -1;
        int uiMatrix = -1, uiTex = -1;
    } m_u;
};

}  // namespace Engine
