#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Graphics/Bounds.h"

namespace Engine {

class Camera;
class RenderSubmission;
struct CameraView;

// Base of everything a camera draws in the world. Enabled ones on active objects are listed
// for the renderer; each adds its draw items for every camera that sees its layer.
class ARenderComponent : public Component {
public:
    int sortingOrder = 0;  // among transparent items: higher draws later (on top)

    template <class V>
    void VisitFields(V& v) { v.Field("sortingOrder", sortingOrder); }

    // World-space bounds of what it draws (empty box at its position when nothing).
    virtual Bounds WorldBounds() const;
    virtual void Submit(RenderSubmission& out, const CameraView& view) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
