#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Graphics/Rect.h"
#include "Engine/Math.h"

namespace Engine::UI {

// Screen point -> world ray of a camera (origin, direction). False when there is no ray.
using ScreenRayFn = std::function<bool(const Vector2& screen, Vector3& origin, Vector3& direction)>;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Properties a layout component controls; written by the driver, overwritten on every layout pass.
enum class DrivenProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 0,
    AnchoredPositionY = 1 << 1,
    SizeDeltaX = 1 << 2,
    SizeDeltaY = 1 << 3,
    Anchors = 1 << 4,
    Pivot = 1 << 5,
};
constexpr DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(DrivenProperties set, DrivenProperties flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// The 2D layout of a UI object: a rectangle placed by anchors (fractions of the parent
// rectangle), a pivot and offsets. It writes the object's Transform local position (x, y);
// moves made to the Transform directly are folded back into the anchored position.
class RectTransform : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.RectTransform";
    template <class V> void VisitFields(V& v) {
        m_hasWritten = false;  // loaded values own the Transform position again
        v.Field("anchorMin", m_anchorMin);
        v.Field("anchorMax", m_anchorMax);
        v.Field("pivot", m_pivot);
        v.Field("anchoredPosition", m_anchoredPosition);
        v.Field("sizeDelta", m_sizeDelta);
    }

    const Vector2& AnchorMin() const { return m_anchorMin; }
    const Vector2& AnchorMax() const { return m_anchorMax; }
    const Vector2& Pivot() const { return m_pivot; }
    const Vector2& AnchoredPosition() const { return m_anchoredPosition; }
    const Vector2& SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    // Edges relative to the anchors: lower-left and upper-right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Size along one axis, keeping the anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space: the pivot is at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> WorldCorners() const;
    RectTransform* ParentRect() const;

    // Writes the Transform from the current values and the parent rectangle; `recursive`
    // does the same for the descendants afterwards.
    void Apply(bool recursive = false);

    // Screen pixels -> a point of the local rectangle's plane. A null camera is the overlay
    // (screen pixels are world x, y). False when the point's ray misses the plane.
    bool ScreenPointToLocalPoint(const Vector2& screen, const ScreenRayFn* camera, Vector2& local,
                                 float* rayDistance = nullptr) const;
    bool ContainsScreenPoint(const Vector2& screen, const ScreenRayFn* camera) const;
    // Local point -> screen pixels for the overlay.
    Vector2 LocalPointToScreenPoint(const Vector2& local) const;

    // Driving by layout components.
    void SetDriven(const Component* driver, DrivenProperties properties);
    DrivenProperties Driven() const { return m_driven; }
    const Component* Driver() const { return m_driver; }

    // Marks the enclosing canvas's layout for a rebuild.
    void MarkLayoutDirty();

protected:
    void OnCreate() override { Apply(); }

private:
    void Changed();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{0.0f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    DrivenProperties m_driven = DrivenProperties::None;
    const Component* m_driver = nullptr;
    Vector2 m_written{0.0f};
    bool m_hasWritten = false;
};

}  // namespace Engine::UI
