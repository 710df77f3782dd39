#include "Engine/Render/DebugDraw.h"

#include <climits>
#include <memory>
#include <typeindex>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"
#include "Engine/World.h"

namespace Engine {

namespace {

struct Shape {
    Matrix4 model;
    Color color;
    bool sphere;
};

struct State {
    int64_t frame = -1;
    Matrix4 matrix{1.0f};
    Color color{1, 1, 1, 1};
    std::vector<Shape> shapes;
};

// The state of the current world, reset when a new frame begins.
State& Current() {
    auto& slot = World::Current().ModuleState(typeid(DebugDraw));
    if (!slot) slot = std::make_shared<State>();
    State& s = *static_cast<State*>(slot.get());
    const int64_t frame = World::Current().FrameCount();
    if (s.frame != frame) {
        s.frame = frame;
        s.matrix = Matrix4(1.0f);
        s.color = Color(1, 1, 1, 1);
        s.shapes.clear();
    }
    return s;
}

void Add(const Matrix4& local, bool sphere) {
    if constexpr (!DebugDraw::kEnabled) return;
    State& s = Current();
    s.shapes.push_back({s.matrix * local, s.color, sphere});
}

}  // namespace

void DebugDraw::SetMatrix(const Matrix4& matrix) { Current().matrix = matrix; }
const Matrix4& DebugDraw::GetMatrix() { return Current().matrix; }
void DebugDraw::SetColor(const Color& color) { Current().color = color; }
const Color& DebugDraw::GetColor() { return Current().color; }

void DebugDraw::Cube(const Vector3& center, const Vector3& size) {
    Add(glm::scale(glm::translate(Matrix4(1.0f), center), size), false);
}

void DebugDraw::Sphere(const Vector3& center, float radius) {
    // The built-in sphere has a diameter of 1.
    Add(glm::scale(glm::translate(Matrix4(1.0f), center), Vector3(2.0f * radius)), true);
}

int DebugDraw::Count() { return static_cast<int>(Current().shapes.size()); }

void DebugDraw::Submit(RenderSubmission& out, const CameraView& view, const Matrix4& viewProjection) {
    if constexpr (!kEnabled) return;
    State& s = Current();
    if (s.shapes.empty()) return;
    static const std::shared_ptr<const Mesh> cube = Mesh::Primitive("Cube");
    static const std::shared_ptr<const Mesh> sphere = Mesh::Primitive("Sphere");
    static const Material material(MaterialKind::Unlit);
    // Over the scene: a clip-space step folded into the model matrix puts every vertex just
    // behind the near plane's depth (x, y and w are kept, so shapes stay where they are).
    Matrix4 onTop(1.0f);
    onTop[2][2] = 0.0001f;
    onTop[3][2] = -0.999f;
    const Matrix4 toTop = glm::inverse(viewProjection) * onTop * viewProjection;
    for (const Shape& shape : s.shapes) {
        DrawItem& item = out.AddMesh(shape.sphere ? *sphere : *cube, 0, toTop * shape.model, material, nullptr, view);
        item.color = shape.color;
        item.transparent = true;
        item.sortingOrder = INT_MAX;
    }
}

}  // namespace Engine
