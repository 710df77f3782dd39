#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIMesh.h"

namespace Engine::UI {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 1 };

// Root of a UI hierarchy. Overlay canvases cover the screen in pixels (scaled by a
// CanvasScaler on the same object); world-space ones are placed by their RectTransform
// and hit through a camera ray.
class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Canvas";
    template <class V> void VisitFields(V& v) {
        v.Field("renderMode", m_renderMode);
        v.Field("sortOrder", m_sortOrder);
    }

    ~Canvas() override;

    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; MarkLayoutDirty(); }
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    float ScaleFactor() const { return m_scaleFactor; }

    // World-space canvases: the camera that hits them; unset falls back to the default,
    // which is the main camera unless replaced.
    void SetEventCamera(ScreenRayFn camera) { m_eventCamera = std::move(camera); }
    static void SetDefaultEventCamera(ScreenRayFn camera);
    // The ray function for hits on this canvas (null for the overlay or when none is known).
    const ScreenRayFn* EventCamera() const;

    // Enabled canvases of the current world in the order they were enabled.
    static const std::vector<Canvas*>& All();
    static Canvas* RootCanvasOf(SceneObject* object);
    bool IsRoot() const;

    void MarkLayoutDirty() { m_layoutDirty = true; }
    bool LayoutDirty() const { return m_layoutDirty; }
    // Root size and scale, layout rebuild (when marked), rect transforms.
    void UpdateCanvas();
    // Updates, then rebuilds the draw list.
    const UIDrawList& BuildDrawList();
    // Appends the graphics under `screen`, topmost first. Skips sub-trees whose canvas group
    // doesn't block raycasts and points outside rect masks.
    void Raycast(const Vector2& screen, std::vector<RaycastResult>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateRoot();
    void AppendGraphic(Graphic& graphic, const Matrix4& toCanvas, float alpha, const Rect* clip);
    void Walk(SceneObject* object, const Matrix4& worldToCanvas, float alpha, bool hasClip, Rect clip);
    void RaycastWalk(SceneObject* object, const Vector2& screen, std::vector<RaycastResult>& out, int& depth);

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortOrder = 0;
    float m_scaleFactor = 1.0f;
    bool m_layoutDirty = true;
    Vector2 m_lastScreen{-1.0f};
    ScreenRayFn m_eventCamera;
    UIDrawList m_drawList;
    UIMesh m_mesh;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// Scale of the canvas on the same object.
class CanvasScaler : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.CanvasScaler";
    template <class V> void VisitFields(V& v) {
        v.Field("scaleMode", scaleMode);
        v.Field("scaleFactor", scaleFactor);
        v.Field("referenceResolution", referenceResolution);
        v.Field("matchWidthOrHeight", matchWidthOrHeight);
    }

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    // 0 = match width, 1 = match height, between: blended in log space.
    float matchWidthOrHeight = 0.0f;

    float ComputeScale(const Vector2& screen) const;
};

// Alpha, interactivity and raycast blocking of a sub-tree.
class CanvasGroup : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.CanvasGroup";
    template <class V> void VisitFields(V& v) {
        v.Field("alpha", alpha);
        v.Field("interactable", interactable);
        v.Field("blocksRaycasts", blocksRaycasts);
        v.Field("ignoreParentGroups", ignoreParentGroups);
    }

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas from `object` up to its canvas (stopping at ignoreParentGroups).
    static float EffectiveAlpha(SceneObject* object);
    static bool IsInteractable(SceneObject* object);
    static bool BlocksRaycasts(SceneObject* object);
};

// Clips the graphics below it to its rectangle (draw and hit).
class RectMask : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.RectMask";
    template <class V> void VisitFields(V&) {}
};

// Enabled root canvases of the current world, in draw order (overlay by sort order, then world-space).
void CanvasesInDrawOrder(std::vector<Canvas*>& out);

}  // namespace Engine::UI
