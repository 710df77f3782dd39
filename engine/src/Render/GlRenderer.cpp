/*
 * Draws a prepared RenderSubmission with OpenGL 3.3: camera passes first, then the UI, then an
 * optional read-back of the frame. Meshes and images are cached on the GPU by address and uploaded
 * again when their version changes. Each pass sends its per-item data in one buffer, and batches
 * point into it. The methods share GL state, so much of the order here exists to leave bindings
 * and masks as the next step expects. The GL context must be current for construction, drawing and
 * destruction.
 */
#include "Engine/Render/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Render/Mesh.h"

namespace Engine {
namespace {

// Locations 0 to 3 must match RenderVertexLayout and 4 to 9 InstanceLayout; the mat4 takes up four
// locations, 4 to 7. The inverse transpose keeps normals perpendicular to the surface under uneven
// scale. The untransformed position is passed on so that the noise pattern sticks to a mesh as it
// moves.
const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in float iClip;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
flat out vec4 vTint;
flat out float vClip;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vNormal = mat3(transpose(inverse(iModel))) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vLocal = aPos;
    vTint = iColor;
    vClip = iClip;
    gl_Position = uViewProj * world;
}
)";

// Kind 1 skips lighting, and kind 2 dissolves as the clip value rises. Noise is scaled by 0.999 so
// that a clip of 1 discards every fragment, while 0 bypasses the effect. At clip 0.5, noise below
// 0.5 is cut away and noise from 0.5 to 0.56 is tinted towards the edge colour. Light scales
// colour from 0.45 when facing away to 1.0 when facing the light; alpha is untouched.
const char* kWorldFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
flat in vec4 vTint;
flat in float vClip;
uniform int uKind;
uniform vec4 uEdge;
uniform sampler2D uTex;
uniform vec3 uLightDir;
out vec4 fragColor;
float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }
float noise(vec3 p) {
    vec3 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y);
    float b = mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y);
    return mix(a, b, f.z);
}
void main() {
    vec4 c = vTint * vColor * texture(uTex, vUv);
    if (uKind == 2 && vClip > 0.0) {
        float n = noise(vLocal * 6.0) * 0.999;
        if (n < vClip) discard;
        if (n < vClip + 0.06) c.rgb = mix(c.rgb, uEdge.rgb, 0.85);
    }
    if (uKind != 1) {
        float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
        c.rgb *= 0.45 + 0.55 * d;
    }
    fragColor = c;
}
)";

// Colour is at location 1 and uv at 2, unlike the world shader; the constructor's UI layout
// follows this order.
const char* kUIVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMatrix;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

const char* kUIFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// The caller owns the returned shader. On failure the log is read before the shader is deleted,
// since deletion discards it; logs longer than the buffer are cut.
unsigned Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader failed to compile: ") + log);
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program failed to link: ") + log);
    }
    return program;
}

// Records into whichever vertex array and GL_ARRAY_BUFFER are bound, so both must be bound before
// the call.
void RenderVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(RenderVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, color)));
}

Color32 ToBytes(const Color& c) { return ToColor32(c); }

// Per-instance attributes: model matrix columns (4-7), colour (8), clip (9).
constexpr GLuint kInstanceModel = 4, kInstanceColor = 8, kInstanceClip = 9;

// The offset is in bytes and selects the first instance of a batch, because GL 3.3 has no draw
// call that takes a base instance. Within an instance, matrix column c starts 16 * c bytes in, so
// column 2 is at byte 32. The instance buffer and the target vertex array must be bound.
void InstanceLayout(size_t offset) {
    const auto stride = static_cast<GLsizei>(sizeof(GlRenderer::Instance));
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kInstanceModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + offsetof(GlRenderer::Instance, model) + c * sizeof(float) * 4));
    glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(GlRenderer::Instance, color)));
    glVertexAttribPointer(kInstanceClip, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(GlRenderer::Instance, clip)));
}

void EnableInstanceLayout() {
    for (GLuint a = kInstanceModel; a <= kInstanceClip; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    InstanceLayout(0);
}

// GL rejects negative sizes, so they become zero, which clips everything. Fractions are cut off,
// and enabling the scissor test is left to the caller.
void ScissorTo(const Rect& r) {
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(std::max(0.0f, r.width)),
              static_cast<GLsizei>(std::max(0.0f, r.height)));
}

}  // namespace

GlRenderer::GlRenderer() {
    m_worldProgram = Link(kWorldVertex, kWorldFragment);
    m_uiProgram = Link(kUIVertex, kUIFragment);
    m_u.viewProj = glGetUniformLocation(m_worldProgram, "uViewProj");
    m_u.kind = glGetUniformLocation(m_worldProgram, "uKind");
    m_u.edge = glGetUniformLocation(m_worldProgram, "uEdge");
    m_u.tex = glGetUniformLocation(m_worldProgram, "uTex");
    m_u.lightDir = glGetUniformLocation(m_worldProgram, "uLightDir");
    m_u.uiMatrix = glGetUniformLocation(m_uiProgram, "uMatrix");
    m_u.uiTex = glGetUniformLocation(m_uiProgram, "uTex");

    glGenBuffers(1, &m_instanceVbo);
    glGenVertexArrays(1, &m_dynamicVao);
    glGenBuffers(1, &m_dynamicVbo);
    glGenBuffers(1, &m_dynamicEbo);
    // The vertex array remembers the element buffer binding, so it has to be bound before the
    // buffers. Instance attributes stay disabled on this one, which lets DrawItems supply them as
    // constants.
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicEbo);
    RenderVertexLayout();

    glGenVertexArrays(1, &m_uiVao);
    glGenBuffers(1, &m_uiVbo);
    glGenBuffers(1, &m_uiEbo);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiEbo);
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    // Reads four bytes starting at r, so the other channels must follow it directly in UIVertex.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UIVertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv0)));
    glBindVertexArray(0);

    // One white texel leaves a multiplied colour unchanged, so untextured draws can use the same
    // shaders.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minification filter expects mipmaps; without them the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlRenderer::~GlRenderer() {
    for (auto& [mesh, gpu] : m_meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
    }
    for (auto& [image, gpu] : m_textures) glDeleteTextures(1, &gpu.id);
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_instanceVbo);
    glDeleteVertexArrays(1, &m_dynamicVao);
    glDeleteBuffers(1, &m_dynamicVbo);
    glDeleteBuffers(1, &m_dynamicEbo);
    glDeleteVertexArrays(1, &m_uiVao);
    glDeleteBuffers(1, &m_uiVbo);
    glDeleteBuffers(1, &m_uiEbo);
    glDeleteProgram(m_worldProgram);
    glDeleteProgram(m_uiProgram);
}

// Returns the cached GPU copy, refreshing it if the mesh version differs. The vertex array is
// bound only when data is uploaded, so callers must bind it themselves.
GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    GpuMesh& gpu = m_meshes[&mesh];
    gpu.lastUsed = m_frame;
    // Stamped as used before this test, so an unchanged mesh also counts as drawn. Edits that
    // leave Version() the same are not picked up.
    if (gpu.vao && gpu.version == mesh.Version()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        RenderVertexLayout();
        // Each attribute pointer captures the buffer bound at that moment, so one vertex array can
        // read vertices and instances from different buffers.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
        EnableInstanceLayout();
        // Bound again so that the vertex upload below does not overwrite the instance buffer.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    } else {
        // This also brings back the mesh's element buffer, so only the array buffer needs binding.
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }
    std::vector<RenderVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices[i];
        // Attribute lists may be shorter than the vertex list; the gaps get a zero normal, zero uv
        // and white.
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 0, 0);
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.0f);
        vertices[i].color = i < mesh.colors.size() ? ToBytes(mesh.colors[i]) : Color32{255, 255, 255, 255};
    }
    std::vector<uint32_t> indices;
    gpu.submeshOffsets.clear();
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
        // Offsets count indices, not bytes. Submeshes of 6 and 12 indices start at 0 and 6, and
        // DrawItems turns 6 into byte 24.
        gpu.submeshOffsets.push_back(static_cast<uint32_t>(indices.size()));
        const auto& tris = mesh.Triangles(s);
        indices.insert(indices.end(), tris.begin(), tris.end());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RenderVertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    gpu.version = mesh.Version();
    return gpu;
}

// Null and empty images share the white texture and get no cache entry. The id is returned, but
// the caller has to bind it because a cache hit binds nothing.
unsigned GlRenderer::TextureFor(const Image* image) {
    if (!image || image->Width() == 0 || image->Height() == 0) return m_white;
    GpuTexture& gpu = m_textures[image];
    gpu.lastUsed = m_frame;
    if (gpu.id && gpu.version == image->Version()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Allocates the whole image again, so a new version may have a different size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width(), image->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->Pixels().data());
    GLint filter = image->Linear() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamping stops linear filtering from blending in texels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = image->Version();
    return gpu.id;
}

void GlRenderer::Evict() {
    // Meshes and images not drawn for a while may be gone; their addresses could be reused.
    constexpr int64_t kKeepFrames = 120;
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // Draw calls this every 60 frames, so removal comes in steps. An entry last used in frame
        // 10 survives frame 120 with an age of 110 and goes at frame 180 with an age of 170.
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.id);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::Draw(const RenderSubmission& submission, RenderStats& stats) {
    // Counted before any drawing, so that lastUsed stamps carry this frame's number.
    ++m_frame;
    if (m_frame % 60 == 0) Evict();
    stats.passes = static_cast<int>(submission.passes.size());

    // glClear obeys the scissor test and the colour and depth masks, so they are reset before
    // clearing the whole target.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, submission.width, submission.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(submission.dynamicVertices.size() * sizeof(RenderVertex)),
                 submission.dynamicVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(submission.dynamicIndices.size() * sizeof(uint32_t)),
                 submission.dynamicIndices.data(), GL_STREAM_DRAW);

    glUseProgram(m_worldProgram);
    glUniform1i(m_u.tex, 0);
    // This is the direction the light travels; the shader negates it to point towards the light.
    Vector3 light = glm::normalize(Vector3(-0.35f, -1.0f, 0.55f));
    glUniform3f(m_u.lightDir, light.x, light.y, light.z);
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(GL_CW);  // clockwise (seen from the camera) faces it
    glCullFace(GL_BACK);

    for (const RenderPass& pass : submission.passes) {
        const Rect& r = pass.pixelRect;
        glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width), static_cast<GLsizei>(r.height));
        // A viewport does not limit glClear, so the scissor keeps a pass from clearing other
        // cameras' areas.
        glEnable(GL_SCISSOR_TEST);
        ScissorTo(r);
        glDepthMask(GL_TRUE);
        // Any other clear mode keeps the colour and depth left by earlier passes.
        if (pass.clearMode == ClearMode::SolidColor) {
            glClearColor(pass.background.r, pass.background.g, pass.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (pass.clearMode == ClearMode::DepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        DrawItems(submission, pass, stats);
    }
    DrawUI(submission, stats);
    // Unbinding keeps the element buffer bind at the start of the next frame from altering the
    // last vertex array used here.
    glBindVertexArray(0);

    // A capture request serves one frame and is then reset. It stays pending while the submission
    // has no area.
    if (m_capture && submission.width > 0 && submission.height > 0) {
        if (m_lastFrame.Width() != submission.width || m_lastFrame.Height() != submission.height)
            m_lastFrame.Resize(submission.width, submission.height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // GL returns rows starting from the bottom of the image.
        glReadPixels(0, 0, submission.width, submission.height, GL_RGBA, GL_UNSIGNED_BYTE, m_lastFrame.MutablePixels());
        uint8_t* p = m_lastFrame.MutablePixels();
        for (size_t i = 3; i < m_lastFrame.Pixels().size(); i += 4) p[i] = 255;  // the frame is opaque
        m_lastFrame.MarkModified();
        m_haveFrame = true;
        m_capture = false;
    }
}

// Packs every item of the pass in order, including dynamic ones that do not read their slot. That
// keeps an item's slot equal to its index minus pass.firstItem.
void GlRenderer::UploadInstances(const RenderSubmission& submission, const RenderPass& pass) {
    m_instances.resize(pass.itemCount);
    for (uint32_t i = 0; i < pass.itemCount; ++i) {
        const DrawItem& item = submission.items[pass.firstItem + i];
        Instance& instance = m_instances[i];
        std::memcpy(instance.model, glm::value_ptr(item.model), sizeof instance.model);
        instance.color[0] = item.color.r;
        instance.color[1] = item.color.g;
        instance.color[2] = item.color.b;
        instance.color[3] = item.color.a;
        instance.clip = item.clip;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    // Fresh storage for each pass lets earlier draws go on reading their old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instances.size() * sizeof(Instance)), m_instances.data(),
                 GL_STREAM_DRAW);
}

// Takes mesh, submesh, texture, kind, edge colour and blending from the first item of each batch,
// so all items in a batch must agree on them. Only matrix, colour and clip vary per instance.
// Batches are drawn in the order given, which matters for blending.
void GlRenderer::DrawItems(const RenderSubmission& submission, const RenderPass& pass, RenderStats& stats) {
    Matrix4 viewProj = pass.projection * pass.view;
    glUniformMatrix4fv(m_u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    UploadInstances(submission, pass);
    for (uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
        const DrawBatch& batch = submission.batches[b];
        const DrawItem& item = submission.items[batch.firstItem];
        // Meshes are counted per item and dynamic geometry per batch, before empty ones are
        // skipped.
        if (item.mesh) stats.meshDraws += static_cast<int>(batch.itemCount);
        else ++stats.dynamicDraws;
        if (item.indexCount == 0) continue;
        if (item.transparent) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: source 0.5 over 1.0 stays 1.0,
            // where the colour factors would give 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces test depth but do not write it, so they cannot hide one
            // another.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glUniform4f(m_u.edge, item.edgeColor.r, item.edgeColor.g, item.edgeColor.b, item.edgeColor.a);
        glUniform1i(m_u.kind, static_cast<int>(item.kind));
        glBindTexture(GL_TEXTURE_2D, TextureFor(item.texture));
        // The buffer holds only this pass. With pass.firstItem 40 and batch.firstItem 43, reading
        // starts at slot 3.
        const size_t instanceOffset = static_cast<size_t>(batch.firstItem - pass.firstItem) * sizeof(Instance);
        if (item.mesh) {
            GpuMesh& gpu = Upload(*item.mesh);
            glBindVertexArray(gpu.vao);
            // Upload may leave the mesh's vertex buffer bound, and InstanceLayout would then point
            // at the wrong data.
            glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
            InstanceLayout(instanceOffset);
            glEnable(GL_CULL_FACE);
            const uint32_t first = gpu.submeshOffsets[static_cast<size_t>(item.submesh)];
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)),
                                    static_cast<GLsizei>(batch.itemCount));
        } else {
            // Dynamic triangles are in world space: the instance attributes are constants here.
            glBindVertexArray(m_dynamicVao);
            // Dynamic triangles are visible from both sides, whatever their winding.
            glDisable(GL_CULL_FACE);
            for (GLuint c = 0; c < 4; ++c)
                glVertexAttrib4f(kInstanceModel + c, c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f, c == 2 ? 1.0f : 0.0f,
                                 c == 3 ? 1.0f : 0.0f);
            glVertexAttrib4f(kInstanceColor, item.color.r, item.color.g, item.color.b, item.color.a);
            glVertexAttrib1f(kInstanceClip, item.clip);
            // Draws the first item alone, so a dynamic batch is expected to hold just one.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(item.firstIndex) * sizeof(uint32_t)));
        }
        ++stats.drawCalls;
        // 36 indices drawn for 10 items count as 120 triangles.
        stats.triangles += static_cast<int64_t>(item.indexCount / 3) * batch.itemCount;
    }
    // The next pass needs depth writes on for its depth clear to work.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Draws lists in submission order with blending on and depth writes off, so later UI covers
// earlier UI within each round. It runs after the passes because world-space canvases test against
// the depth they left.
void GlRenderer::DrawUI(const RenderSubmission& submission, RenderStats& stats) {
    if (submission.ui.empty()) return;
    glUseProgram(m_uiProgram);
    glUniform1i(m_u.uiTex, 0);
    glBindVertexArray(m_uiVao);
    glViewport(0, 0, submission.width, submission.height);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Maps pixels to clip space with the origin at the bottom left: on 1280x720, (640, 360) lands
    // in the centre.
    Matrix4 screen = glm::orthoLH_NO(0.0f, static_cast<float>(submission.width), 0.0f,
                                     static_cast<float>(submission.height), -10000.0f, 10000.0f);
    Matrix4 worldViewProj(1.0f);
    if (!submission.passes.empty()) {
        // Falls back to the last pass. If several passes have a main-tagged camera, the last of
        // them is used.
        const RenderPass* main = &submission.passes.back();
        for (const RenderPass& p : submission.passes)
            if (p.camera && p.camera->Owner() && p.camera->Owner()->Tag() == Camera::kMainCameraTag) main = &p;
        worldViewProj = main->projection * main->view;
    }
    stats.uiLists = static_cast<int>(submission.ui.size());
    // World-space canvases first (depth-tested against the world), overlays last, on top.
    for (int overlay = 0; overlay < 2; ++overlay) {
        for (const UIDrawList* list : submission.ui) {
            // Round 0 takes world-space lists and round 1 screen-space ones; lists without indices
            // are skipped.
            if (list->screenSpace != (overlay == 1) || list->indices.empty()) continue;
            Matrix4 m = list->screenSpace ? screen : worldViewProj * list->worldMatrix;
            if (list->screenSpace) glDisable(GL_DEPTH_TEST);
            else glEnable(GL_DEPTH_TEST);
            glUniformMatrix4fv(m_u.uiMatrix, 1, GL_FALSE, glm::value_ptr(m));
            // The element buffer comes with m_uiVao, but the array buffer binding is not part of a
            // vertex array and must be set.
            glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(UIVertex)),
                         list->vertices.data(), GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->indices.size() * sizeof(uint32_t)),
                         list->indices.data(), GL_STREAM_DRAW);
            for (const UIDrawCommand& cmd : list->commands) {
                if (cmd.indexCount == 0) continue;
                // Scissor rectangles are in window pixels, so they are applied only to
                // screen-space lists.
                if (cmd.clip && list->screenSpace) {
                    glEnable(GL_SCISSOR_TEST);
                    ScissorTo(cmd.clipRect);
                } else {
                    // An earlier command may have left the scissor test on.
                    glDisable(GL_SCISSOR_TEST);
                }
                glBindTexture(GL_TEXTURE_2D, TextureFor(cmd.texture));
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
                ++stats.uiCommands;
                ++stats.drawCalls;
                stats.triangles += cmd.indexCount / 3;
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUseProgram(m_worldProgram);
}

// Gives the most recently captured frame, which may be older than the last one drawn. Before the
// first capture it returns false and leaves out untouched.
bool GlRenderer::CaptureFrame(Image& out) {
    if (!m_haveFrame) return false;
    out.SetPixels(m_lastFrame.Width(), m_lastFrame.Height(), m_lastFrame.Pixels().data());
    return true;
}

}  // namespace Engine
