/*
 * Decides whether 2D segments meet, in two independent ways. The yes/no overload compares the turn
 * directions of endpoint triples and falls back to box tests for collinear points. The overload
 * with an output point solves for the parameters along both segments instead. It treats near-zero
 * cross products as zero whereas the orientation test compares exactly, so the two may disagree on
 * nearly parallel input.
 */
#include "Modules/Utility/GeometryHelpers.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {
bool ApproximatelyZero(float v) { return Engine::Approximately(v, 0.0f); }
}  // namespace

int GeometryHelpers::Orientation(const Engine::Vector2& p, const Engine::Vector2& q, const Engine::Vector2& r) {
    // For p (0, 0), q (1, 0), r (1, 1) this is 0 * 0 - 1 * 1 = -1, a counter-clockwise turn, so
    // the result is 2.
    const float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (v == 0.0f) return 0;
    return v > 0.0f ? 1 : 2;
}

bool GeometryHelpers::OnSegment(const Engine::Vector2& p, const Engine::Vector2& q, const Engine::Vector2& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool GeometryHelpers::SegmentsIntersect(const Engine::Vector2& start1, const Engine::Vector2& end1,
                                        const Engine::Vector2& start2, const Engine::Vector2& end2) {
    const int o1 = Orientation(start1, end1, start2);
    const int o2 = Orientation(start1, end1, end2);
    const int o3 = Orientation(start2, end2, start1);
    const int o4 = Orientation(start2, end2, end1);
    // Each segment's endpoints lie differently relative to the other's line, so the segments cross
    // or touch.
    if (o1 != o2 && o3 != o4) return true;
    // What remains can only meet where an endpoint is collinear with the other segment; the box
    // test then tells whether it lies within its ends.
    if (o1 == 0 && OnSegment(start1, start2, end1)) return true;
    if (o2 == 0 && OnSegment(start1, end2, end1)) return true;
    if (o3 == 0 && OnSegment(start2, start1, end2)) return true;
    if (o4 == 0 && OnSegment(start2, end1, end2)) return true;
    return false;
}

bool GeometryHelpers::SegmentsIntersect(const Engine::Vector2& a1, const Engine::Vector2& a2,
                                        const Engine::Vector2& b1, const Engine::Vector2& b2,
                                        Engine::Vector2& intersection) {
    const Engine::Vector2 r = a2 - a1;
    const Engine::Vector2 s = b2 - b1;
    const Engine::Vector2 q = b1 - a1;
    const float d = CrossProduct2D(r, s);
    // This is the cross product of q and r; it is zero when b1 lies on the line through a1 and a2.
    const float n = r.y * q.x - r.x * q.y;

    if (ApproximatelyZero(d)) {
        if (ApproximatelyZero(n)) {
            const float rr = glm::dot(r, r);
            const float rs = glm::dot(r, s);
            // t0 and t1 are the positions of b1 and b2 along the first segment, where 0 is a1 and
            // 1 is a2.
            const float t0 = glm::dot(q, r) / rr;
            const float t1 = t0 + rs / rr;
            float tmin = t0;
            float tmax = t1;
            // Opposite directions make t1 the smaller one, and the overlap test needs them
            // ordered.
            if (rs < 0.0f) std::swap(tmin, tmax);
            if (tmin <= 1.0f && tmax >= 0.0f) {
                // With a from x = 0 to 4 and b from 2 to 6, t runs from 0.5 to 1.5, is clipped to
                // 0.5..1, and g = 0.75 gives x = 3.
                const float g = (std::max(tmin, 0.0f) + std::min(tmax, 1.0f)) * 0.5f;
                intersection = a1 + r * g;
                return true;
            }
        }
        intersection = Engine::Vector2(0.0f);
        return false;
    }

    const float u = n / d;
    if (u >= 0.0f && u <= 1.0f) {
        const float t = (q.x * s.y - q.y * s.x) / d;
        if (t >= 0.0f && t <= 1.0f) {
            intersection = a1 + r * t;
            return true;
        }
    }
    intersection = Engine::Vector2(0.0f);
    return false;
}

}  // namespace Game
