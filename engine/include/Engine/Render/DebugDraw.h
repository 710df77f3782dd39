#pragma once
#include "Engine/Math.h"

namespace Engine {

class RenderSubmission;
struct CameraView;

// Solid shapes drawn over the world, for debugging aids. A shape added during a frame is drawn
// by every camera at that frame's render, on top of the scene, and dropped at the next frame.
// Debug builds only: in release builds the calls do nothing.
class DebugDraw {
public:
    DebugDraw() = delete;

    static constexpr bool kEnabled =
#ifdef BW_DEBUG_BUILD
        true;
#else
        false;
#endif

    // The matrix applied to the shapes that follow (identity at the start of each frame).
    static void SetMatrix(const Matrix4& matrix);
    static const Matrix4& GetMatrix();
    // The colour of the shapes that follow (white at the start of each frame).
    static void SetColor(const Color& color);
    static const Color& GetColor();

    // A box of `size` centred at `center`, in the drawing matrix's space.
    static void Cube(const Vector3& center, const Vector3& size);
    // A sphere of `radius` at `center`, in the drawing matrix's space.
    static void Sphere(const Vector3& center, float radius);

    // Shapes queued for the current frame.
    static int Count();

    // Appends this frame's shapes to a camera pass (called by the renderer).
    static void Submit(RenderSubmission& out, const CameraView& view, const Matrix4& viewProjection);
};

}  // namespace Engine
