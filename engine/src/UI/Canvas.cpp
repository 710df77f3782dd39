/*
 * Turns the graphics under a canvas into one indexed draw list and finds which graphics lie under
 * a screen point. Both jobs start with UpdateCanvas, which fits a root overlay to the screen and
 * rebuilds a dirty layout, and then walk the scene tree depth first, so a parent comes before its
 * children. The draw walk carries alpha and the clip rectangle down the tree, while the raycast
 * walk prunes subtrees by group and mask. Enabled canvases sit in a per-world registry that
 * draw-order collection reads. The CanvasGroup queries go the other way, from an object up through
 * its parents.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/World.h"

namespace Engine::UI {

namespace {
// A world's canvases.
struct CanvasList {
    std::vector<Canvas*> canvases;
};
std::vector<Canvas*>& Registry(World* world = nullptr) { return World::StateOf<CanvasList>(world).canvases; }
// Unless set otherwise, world-space canvases are hit through the camera the renderer sets here
// (its main camera).
ScreenRayFn& DefaultCamera() {
    static ScreenRayFn camera;
    return camera;
}

Rect Bounds(const Matrix4& m, const Rect& r) {
    // The inverted start values let the first corner replace both. All four corners are needed
    // because a rotation can make any of them the extreme: a unit square turned 45 degrees gives a
    // box about 1.41 wide.
    Vector2 lo(1e30f), hi(-1e30f);
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    for (auto& c : corners) {
        Vector4 p = m * Vector4(c, 0.0f, 1.0f);
        lo = glm::min(lo, Vector2(p));
        hi = glm::max(hi, Vector2(p));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Clamping keeps disjoint rectangles from getting a negative size: spans 0..10 and 20..30 give
    // x0 = 20, x1 = 10 and so width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void Canvas::SetDefaultEventCamera(ScreenRayFn camera) { DefaultCamera() = std::move(camera); }

// Null has two meanings, an overlay that needs no camera or a canvas for which none is set, so
// callers must check the render mode too. The pointer refers to the stored function itself, not to
// a copy.
const ScreenRayFn* Canvas::EventCamera() const {
    if (m_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (m_eventCamera) return &m_eventCamera;
    if (DefaultCamera()) return &DefaultCamera();
    return nullptr;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::OnEnable() {
    auto& r = Registry(Owner()->OwningWorld());
    // The search keeps a canvas from being listed twice, since each entry would be drawn and hit
    // separately.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    m_layoutDirty = true;
}

void Canvas::OnDisable() { std::erase(Registry(Owner()->OwningWorld()), this); }
Canvas::~Canvas() { std::erase(Registry(), this); }
void Canvas::OnDestroy() { std::erase(Registry(Owner()->OwningWorld()), this); }

Canvas* Canvas::RootCanvasOf(SceneObject* object) {
    Canvas* root = nullptr;
    // The climb doesn't stop at the first canvas; each one found higher up replaces the last, so
    // the topmost wins. Disabled canvases count as well.
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        if (auto* c = t->Owner()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsRoot() const { return Owner() && RootCanvasOf(Owner()) == this; }

float CanvasScaler::ComputeScale(const Vector2& screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending the logarithms lets a doubled side and a halved side cancel out. With a 1000x1000
    // reference, a 2000x500 screen and a match of 0.5, logW = 1 and logH = -1, which gives scale
    // 1; a plain average of the ratios would give 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

void Canvas::UpdateRoot() {
    auto* rt = GetComponent<RectTransform>();
    // Done before the early return because UpdateCanvas uses the rect transform in every render
    // mode, nested canvases included.
    if (!rt) rt = AddComponent<RectTransform>();
    if (m_renderMode != RenderMode::ScreenSpaceOverlay || !IsRoot()) return;
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ComputeScale(screen) : 1.0f;
    // Written as a negation so that NaN is replaced too; the scale is a divisor below.
    if (!(scale > 0.0f)) scale = 1.0f;
    // Without this test the layout would be marked dirty on every update. The driver check applies
    // the values again if something else has taken over the rect.
    if (screen == m_lastScreen && scale == m_scaleFactor && rt->Driver() == this) return;
    m_lastScreen = screen;
    m_scaleFactor = scale;
    rt->SetDriven(this, DrivenProperties::AnchoredPositionX | DrivenProperties::AnchoredPositionY |
                            DrivenProperties::SizeDeltaX | DrivenProperties::SizeDeltaY |
                            DrivenProperties::Anchors | DrivenProperties::Pivot);
    GetTransform().SetLocalScale(Vector3(scale, scale, 1.0f));
    GetTransform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.5f));
    // The size is in canvas units: a 1920x1080 screen at scale 2 gives 960x540, which the local
    // scale brings back to full size. With zero anchors and a centred pivot, half the screen as
    // position makes the rect span 0 to the screen size.
    rt->SetSizeDelta(screen / scale);
    rt->SetAnchoredPosition(screen * 0.5f);
    m_layoutDirty = true;
}

void Canvas::UpdateCanvas() {
    if (!Owner()) return;
    UpdateRoot();
    auto* rt = GetComponent<RectTransform>();
    if (m_layoutDirty) {
        // Cleared before the rebuild, so a dirty mark set during it survives until the next
        // update.
        m_layoutDirty = false;
        LayoutRebuilder::Rebuild(rt);
    }
    rt->Apply(true);
}

void Canvas::AppendGraphic(Graphic& graphic, const Matrix4& toCanvas, float alpha, const Rect* clip) {
    m_mesh.Clear();
    graphic.PopulateMesh(m_mesh, alpha);
    if (m_mesh.indices.empty()) return;
    auto& list = m_drawList;
    // Mesh indices count from the graphic's own first vertex, so they are shifted: with 4 vertices
    // already in the list, 0, 1, 2 become 4, 5, 6.
    uint32_t base = static_cast<uint32_t>(list.vertices.size());
    for (auto v : m_mesh.vertices) {
        v.position = Vector3(toCanvas * Vector4(v.position, 1.0f));
        list.vertices.push_back(v);
    }
    uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    for (uint32_t i : m_mesh.indices) list.indices.push_back(base + i);
    uint32_t count = static_cast<uint32_t>(m_mesh.indices.size());
    const Engine::Image* texture = graphic.MainTexture();
    if (!list.commands.empty()) {
        auto& last = list.commands.back();
        // Only the last command may be extended, as joining an earlier one would change the
        // drawing order. Clip rectangles are compared only when both sides have one.
        bool sameClip = last.clip == (clip != nullptr) && (!clip || last.clipRect == *clip);
        if (last.texture == texture && sameClip && last.firstIndex + last.indexCount == firstIndex) {
            last.indexCount += count;
            return;
        }
    }
    list.commands.push_back({firstIndex, count, texture, clip != nullptr, clip ? *clip : Rect{}});
}

// Alpha and clip are passed by value, so what one branch changes doesn't reach its siblings.
void Canvas::Walk(SceneObject* object, const Matrix4& worldToCanvas, float alpha, bool hasClip, Rect clip) {
    if (!object->IsActiveInHierarchy()) return;
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    Matrix4 toCanvas = worldToCanvas * object->GetTransform().LocalToWorld();
    if (auto* mask = object->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        if (auto* rt = object->GetComponent<RectTransform>()) {
            // The clip is an axis-aligned box in canvas space, so a rotated mask clips to the box
            // around it. Nested masks can only shrink the area.
            Rect r = Bounds(toCanvas, rt->GetRect());
            clip = hasClip ? Intersect(clip, r) : r;
            hasClip = true;
        }
    }
    // An object's own graphics go in before its children, which therefore cover them.
    for (auto& c : object->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled())
            AppendGraphic(*g, toCanvas, alpha, hasClip ? &clip : nullptr);
    Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Walk(t.Child(i)->Owner(), worldToCanvas, alpha, hasClip, clip);
}

// The returned reference is to a member that the next call clears and refills.
const UIDrawList& Canvas::BuildDrawList() {
    UpdateCanvas();
    m_drawList.Clear();
    bool overlay = m_renderMode == RenderMode::ScreenSpaceOverlay;
    m_drawList.screenSpace = overlay;
    m_drawList.sortOrder = m_sortOrder;
    m_drawList.worldMatrix = overlay ? Matrix4(1.0f) : GetTransform().LocalToWorld();
    // Overlay vertices stay in world coordinates, which UpdateRoot has matched to the screen.
    // World-space vertices are made relative to the canvas, and worldMatrix carries its placement.
    Matrix4 worldToCanvas = overlay ? Matrix4(1.0f) : GetTransform().WorldToLocal();
    Walk(Owner(), worldToCanvas, 1.0f, false, Rect{});
    return m_drawList;
}

void Canvas::RaycastWalk(SceneObject* object, const Vector2& screen, std::vector<RaycastResult>& out, int& depth) {
    if (!object->IsActiveInHierarchy()) return;
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled() && !group->blocksRaycasts)
        return;
    const ScreenRayFn* camera = EventCamera();
    // Without a camera there is no ray into the world, so the canvas gives no hits.
    if (m_renderMode == RenderMode::WorldSpace && !camera) return;
    if (auto* mask = object->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
        if (auto* rt = object->GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(screen, camera)) return;
    for (auto& c : object->Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsAlive() || !g->IsActiveAndEnabled()) continue;
        // Counted before the raycastTarget test, so depth follows the drawing order and has gaps
        // where graphics are not targets.
        ++depth;
        if (!g->raycastTarget) continue;
        auto* rt = g->GetRectTransform();
        Vector2 local;
        float distance = 0;
        if (!rt || !rt->ScreenPointToLocalPoint(screen, camera, local, &distance)) continue;
        if (!rt->GetRect().Contains(local) || !g->IsRaycastLocationValid(local)) continue;
        out.push_back({g, object, this, screen, local, distance, depth});
    }
    Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) RaycastWalk(t.Child(i)->Owner(), screen, out, depth);
}

void Canvas::Raycast(const Vector2& screen, std::vector<RaycastResult>& out) {
    UpdateCanvas();
    size_t first = out.size();
    int depth = 0;
    RaycastWalk(Owner(), screen, out, depth);
    // The walk finds hits in drawing order; reversing puts the topmost first, so A, B, C becomes
    // C, B, A. Hits that were in the list before this call keep their places.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

float CanvasGroup::EffectiveAlpha(SceneObject* object) {
    float alpha = 1.0f;
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        auto* g = t->Owner()->GetComponent<CanvasGroup>();
        if (!g || !g->IsActiveAndEnabled()) continue;
        alpha *= g->alpha;
        // Tested after the multiplication, so the group's own alpha still counts: 0.5 on a group
        // that ignores its parents stays 0.5 under a parent of 0.2.
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

bool CanvasGroup::IsInteractable(SceneObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        auto* g = t->Owner()->GetComponent<CanvasGroup>();
        if (!g || !g->IsActiveAndEnabled()) continue;
        if (!g->interactable) return false;
        // The group's own flag has been checked by now; only the groups above it are left out.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::BlocksRaycasts(SceneObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        auto* g = t->Owner()->GetComponent<CanvasGroup>();
        if (!g || !g->IsActiveAndEnabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace Engine::UI
