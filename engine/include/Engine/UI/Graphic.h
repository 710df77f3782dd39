#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIMesh.h"

namespace Engine {
class Image;
}

namespace Engine::UI {

class Canvas;

// Something drawn on a canvas: fills vertices in its local rectangle space.
// The base draws its rectangle in its colour.
class Graphic : public Component {
public:
    template <class V> void VisitFields(V& v) {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
    }

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Multiplied into the colour when drawn; a Selectable sets it to the colour of its state.
    void SetStateTint(const Color& tint) { m_stateTint = tint; }
    const Color& StateTint() const { return m_stateTint; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // `alpha` is the canvas-group alpha to multiply in.
    virtual void PopulateMesh(UIMesh& mesh, float alpha);
    virtual const Engine::Image* MainTexture() const { return nullptr; }
    // Finer hit test inside the rectangle (local point).
    virtual bool IsRaycastLocationValid(const Vector2& local) const { (void)local; return true; }

protected:
    // `base` times the state tint, its alpha times `alpha`.
    Color32 Tint(const Color& base, float alpha) const;
    Color32 Tint(float alpha) const { return Tint(color, alpha); }

private:
    Color m_stateTint{1, 1, 1, 1};
};

}  // namespace Engine::UI
