#pragma once
#include "Engine/Math.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition{0.0f};
    Vector2 localPosition{0.0f};  // in the graphic's rectangle space
    float distance = 0.0f;        // along the camera ray (0 for the overlay)
    int depth = 0;                // draw order within the canvas
    bool IsValid() const { return object != nullptr; }
};

// State of one pointer (a finger, or the mouse wheel) as handlers see it.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    SceneObject* pointerEnter = nullptr;  // the hit object
    SceneObject* pointerPress = nullptr;  // the object that took the press (down or click handler)
    SceneObject* rawPointerPress = nullptr;
    SceneObject* pointerDrag = nullptr;   // the object that takes drags
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerCancelHandler { public: virtual ~IPointerCancelHandler() = default; virtual void OnPointerCancel(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

}  // namespace Engine::UI
