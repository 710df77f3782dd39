#pragma once
#include "Engine/Math.h"

namespace Game {

// 2D point and segment tests.
class GeometryHelpers {
public:
    GeometryHelpers() = delete;

    static float CrossProduct2D(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x * b.y - a.y * b.x; }
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int Orientation(const Engine::Vector2& p, const Engine::Vector2& q, const Engine::Vector2& r);
    // q inside the box spanned by p and r (ends included); meant for collinear points.
    static bool OnSegment(const Engine::Vector2& p, const Engine::Vector2& q, const Engine::Vector2& r);
    static bool SegmentsIntersect(const Engine::Vector2& start1, const Engine::Vector2& end1,
                                  const Engine::Vector2& start2, const Engine::Vector2& end2);
    // With the intersection point; for overlapping collinear segments the middle of the overlap.
    // (0, 0) when they do not meet.
    static bool SegmentsIntersect(const Engine::Vector2& a1, const Engine::Vector2& a2, const Engine::Vector2& b1,
                                  const Engine::Vector2& b2, Engine::Vector2& intersection);
};

}  // namespace Game
