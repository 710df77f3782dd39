/*
 * Builds polygon meshes as rings of vertices offset along the outline normal, and caches them by
 * key. AddMesh releases the owner's former key, trims the cache, then returns the stored mesh or
 * has FillMesh build one. FillMesh calculates the outline and the ring offsets, then adds shadow,
 * body and stroke, so their triangles are listed from back to front. The cache, the queue of
 * reusable meshes and the outline buffer live in one static State.
 */
#include "procedural_polygon/Runtime/MeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time.h"

namespace Parvenox::ProceduralPolygons {

namespace {

// One unit in the last place below the single-precision sqrt(2) - 1: at a right angle a ring
// lies at offset * sqrt(2) along the diagonal normal, keeping the band's width.
constexpr float kDiagonalStretch = 0.41421354f;
constexpr float kDegToRad = 0.017453292f;

using Vertex = ShapeGenerator::Vertex;

Engine::Color Multiply(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Keeps red, green and blue, so a fading band changes only in alpha and doesn't darken towards its
// edge.
Engine::Color Transparent(Engine::Color color) {
    color.a = 0.0f;
    return color;
}

// The uv mapping of stroke rings: scale, then offset, then the optional quarter turn.
struct UvTransform {
    // The `before` shift is added ahead of the scale and so is scaled too: uv (0.25, 0) with
    // before (0, 1) and scale (2, 3) gives (0.5, 3).
    Engine::Vector2 scale{1.0f}, offset{0.0f}, before{0.0f};
    bool rotated = false;

    Engine::Vector2 Apply(const Engine::Vector2& uv) const {
        const Engine::Vector2 p = (uv + before) * scale + offset;
        // The turn maps (x, y) to (-y, x), so (0.5, 3) becomes (-3, 0.5). It comes last and
        // therefore turns the offset as well.
        return rotated ? Engine::Vector2(-p.y, p.x) : p;
    }
};

// Every ring has one vertex per outline point, in outline order, so ring n starts at vertex n *
// m_count and equal positions in two rings belong to the same point. AddRing returns the ring
// number, not a vertex index. The outline is held by reference and must not change while rings are
// being added.
class RingBuilder {
public:
    RingBuilder(CustomVertexHelper& helper, const std::vector<Vertex>& shape)
        : m_helper(helper), m_shape(shape), m_count(static_cast<int32_t>(shape.size())) {}

    // Ring with colours from `multiplier` (times each point's corner colour when asked).
    int AddRing(float offset, const Engine::Vector2& move, const Engine::Color& multiplier, bool useVertexColor) {
        for (const Vertex& v : m_shape) {
            const Engine::Color c = useVertexColor ? Multiply(multiplier, v.color) : multiplier;
            m_helper.AddVert(Position(v, offset, move), Engine::ToColor32(c), v.uv);
        }
        return m_ring++;
    }
    // Ring in one colour with transformed texture coordinates.
    int AddRing(float offset, const UvTransform& uv, const Engine::Color& color) {
        const Engine::Color32 c = Engine::ToColor32(color);
        for (const Vertex& v : m_shape) m_helper.AddVert(Position(v, offset, Engine::Vector2(0.0f)), c, uv.Apply(v.uv));
        return m_ring++;
    }

    // A fan from the ring's first vertex, which suits convex outlines. Four points give (0, 1, 2)
    // and (0, 2, 3); fewer than three give no triangles.
    void FillCircle(int ring) {
        const int32_t base = ring * m_count;
        for (int32_t i = 1; i < m_count - 1; ++i) m_helper.AddTriangle(base, base + i, base + i + 1);
    }
    // Joins two rings with two triangles per outline segment. Pass the inner ring first: that
    // gives the triangles the same winding as the fan.
    void FillRing(int first, int second) {
        const int32_t f = first * m_count, s = second * m_count;
        for (int32_t i = 0; i < m_count; ++i) {
            // The modulo closes the loop. With four points, rings 0 and 1 and i = 3, j is 0 and
            // the triangles are (3, 4, 0) and (3, 7, 4).
            const int32_t j = (i + 1) % m_count;
            m_helper.AddTriangle(f + i, s + j, f + j);
            m_helper.AddTriangle(f + i, s + i, s + j);
        }
    }

private:
    static Engine::Vector3 Position(const Vertex& v, float offset, const Engine::Vector2& move) {
        // With an offset of 10, a point of deviation ratio 0 moves 10 units and one of ratio 1
        // about 14.14. The move is added afterwards, so it shifts the whole ring evenly.
        const Engine::Vector2 p = v.position + v.normal * offset * (1.0f + v.deviationRatio * kDiagonalStretch) + move;
        return Engine::Vector3(p, 0.0f);
    }

    CustomVertexHelper& m_helper;
    const std::vector<Vertex>& m_shape;
    int32_t m_count;
    int m_ring = 0;
};

void FillShadow(RingBuilder& rings, const ShadowSettings& shadow) {
    if (!shadow.m_hasShadow) return;
    const float a = shadow.antialiasingWidth();
    // Shifts the fade band around the shadow's edge. For width 10 and fade 2, Outside puts the two
    // rings at 10 and 12, Inside at 8 and 10, and a centred fade at 9 and 11.
    const float e = MeshGenerator::PositionToCenter(shadow.antialiasingPosition()) * a;
    const float angle = shadow.m_angle * kDegToRad;
    // The angle runs from the x axis towards positive y, so 90 degrees moves the shadow along y.
    const Engine::Vector2 move(shadow.m_offset * std::cos(angle), shadow.m_offset * std::sin(angle));
    const int inner = rings.AddRing(shadow.m_width + e - a / 2.0f, move, shadow.m_color, false);
    // The shadow is filled whole, not as a band, so it also lies beneath a translucent body.
    rings.FillCircle(inner);
    if (a > 0) rings.FillRing(inner, rings.AddRing(shadow.m_width + e + a / 2.0f, move, Transparent(shadow.m_color), false));
}

// Returns the body's ring number for the stroke to join, or -1 without a body; FillStroke uses the
// number only when both layers are on.
int FillBody(RingBuilder& rings, const MeshGenerator::Key& key, const MeshGenerator::RingOffsets& offsets) {
    if (!key.body.m_hasBody) return -1;
    const int body = rings.AddRing(offsets.body, Engine::Vector2(0.0f), key.body.m_color, true);
    rings.FillCircle(body);
    // With a stroke present the body gets no fade of its own, because FillStroke joins the body
    // ring to the stroke's inner ring and the colours blend there.
    if (key.body.antialiasingWidth() > 0 && !key.stroke.m_hasStroke)
        rings.FillRing(body, rings.AddRing(offsets.bodyAntialiasing, Engine::Vector2(0.0f),
                                           Transparent(key.body.m_color), true));
    return body;
}

void FillStroke(RingBuilder& rings, const MeshGenerator::Key& key, const MeshGenerator::RingOffsets& offsets,
                int bodyRing) {
    const StrokeSettings& stroke = key.stroke;
    if (!stroke.m_hasStroke) return;
    const float a = stroke.antialiasingWidth();
    const bool connected = key.strokeConnectedToBody();
    const bool tiling = stroke.tiling();

    UvTransform inner;
    inner.rotated = stroke.tilingRotate();
    if (tiling) {
        inner.scale = stroke.tilingScale();
        inner.offset = stroke.tilingOffset();
    }
    UvTransform outer = inner;
    // Puts the outer edge one unit further in v than the inner edge, so the texture runs across
    // the band. Without it both edges would sample the same v.
    if (tiling) outer.before = Engine::Vector2(0.0f, 1.0f);

    // When the fades use up the whole stroke, both solid rings fall on its centre line. The outer
    // ring number then just repeats the inner one and no empty band is built.
    const bool hasBand = offsets.strokeInner < offsets.strokeOuter;
    int innerRing = -1;
    // The number stays -1 only when there is no fade, no band and no body to join, and then none
    // of the fills below run.
    if (a > 0 || hasBand || connected) innerRing = rings.AddRing(offsets.strokeInner, inner, stroke.m_color);
    const int outerRing = hasBand ? rings.AddRing(offsets.strokeOuter, outer, stroke.m_color) : innerRing;
    if (connected) rings.FillRing(bodyRing, innerRing);
    if (hasBand) rings.FillRing(innerRing, outerRing);
    // A stroke without a body also fades out on its inner side. Rings are numbered in order of
    // creation, not of distance, so use the saved numbers.
    if (a > 0 && !connected)
        rings.FillRing(rings.AddRing(offsets.strokeInnerAntialiasing, inner, Transparent(stroke.m_color)), innerRing);
    if (a > 0)
        rings.FillRing(outerRing, rings.AddRing(offsets.strokeOuterAntialiasing, outer, Transparent(stroke.m_color)));
}

}  // namespace

// ---- Key

MeshGenerator::Key::Key(const BodySettings& body_, const StrokeSettings& stroke_, const ShadowSettings& shadow_,
                        const VerticesSettings& vertices_, std::span<const ShapeGenerator::Corner> corners_,
                        const Engine::Vector2& size_) {
    Assign(body_, stroke_, shadow_, vertices_, corners_, size_);
}

void MeshGenerator::Key::Assign(const BodySettings& body_, const StrokeSettings& stroke_,
                                const ShadowSettings& shadow_, const VerticesSettings& vertices_,
                                std::span<const ShapeGenerator::Corner> corners_, const Engine::Vector2& size_) {
    body = body_.normalizedForKey();
    stroke = stroke_.normalizedForKey();
    shadow = shadow_.normalizedForKey();
    vertices = vertices_;
    corners.assign(corners_.begin(), corners_.end());
    size = size_;
    m_cornersLength = static_cast<int32_t>(corners.size());
    // The hash comes from the normalised copies, and both the map and IsEquals rely on it. After
    // changing a field, go through Assign again or the hash is stale. Shifting the height's hash
    // keeps equal width and height from cancelling out under XOR.
    size_t hash = body.GetHashCode() ^ stroke.GetHashCode() ^ shadow.GetHashCode() ^
                  HashOf(vertices.m_unitsPerVertexInRounds) ^ HashOf(vertices.m_maxVerticesInRound) ^
                  HashOf(size.x) ^ (HashOf(size.y) << 2);
    // XOR ignores the order of corners; IsEquals compares them in order and so settles such
    // collisions.
    for (const auto& corner : corners) hash ^= corner.GetHashCode();
    m_hashCode = hash;
}

bool MeshGenerator::Key::IsEquals(const Key& x, const Key& y) {
    // Different hashes prove the keys differ, cheaply. Equal hashes prove nothing, so the full
    // comparison follows.
    if (x.m_hashCode != y.m_hashCode) return false;
    if (!VectorsEqual(x.size, y.size)) return false;
    // Must come before the corner loop, which indexes both lists by x's length.
    if (x.m_cornersLength != y.m_cornersLength) return false;
    if (!x.body.Equals(y.body) || !x.stroke.Equals(y.stroke) || !x.shadow.Equals(y.shadow)) return false;
    if (!x.vertices.Equals(y.vertices)) return false;
    for (int32_t i = 0; i < x.m_cornersLength; ++i)
        if (!x.corners[static_cast<size_t>(i)].Equals(y.corners[static_cast<size_t>(i)])) return false;
    return true;
}

// ---- cache

MeshGenerator::State& MeshGenerator::GetState() {
    static State state;
    return state;
}

// The returned mesh lives in its own heap object, so rehashing the map doesn't move it. The
// reference holds until the entry is removed, which a later call for another polygon can do, so
// copy from it at once.
const CustomVertexHelper& MeshGenerator::AddMesh(const ProceduralPolygon* owner, const std::optional<Key>& previousKey,
                                                 const Key& key) {
    State& s = GetState();
    // Releasing first lets the former mesh, if nobody else owns it, go to the reuse queue, where
    // GetData can pick it up for this build.
    if (previousKey && !Key::IsEquals(*previousKey, key)) RemoveUnusedFromCache(owner, *previousKey);
    while (s.cache.size() > m_maxCacheSize) RemoveOutdatedMesh();

    const float now = static_cast<float>(Engine::Time::UnscaledTime());
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        CachedData& data = *it->second;
        // A rebuild with an unchanged key comes through here again. Listing the owner twice would
        // inflate the count that eviction ranks by.
        if (std::find(data.owners.begin(), data.owners.end(), owner) == data.owners.end()) data.owners.push_back(owner);
        data.lastUsedTime = now;
        return data.vertexHelper;
    }
    std::unique_ptr<CachedData> data = GetData();
    data->lastUsedTime = now;
    data->owners.push_back(owner);
    FillMesh(key, data->vertexHelper);  // an error drops the entry
    // Taken before the move, which leaves `data` null; the object itself stays where it is.
    // Insertion waits until FillMesh has succeeded, so the cache never holds a partly built mesh.
    CachedData& stored = *data;
    s.cache.emplace(key, std::move(data));
    return stored.vertexHelper;
}

void MeshGenerator::RemoveMesh(const ProceduralPolygon* owner, const Key& key) { RemoveUnusedFromCache(owner, key); }

void MeshGenerator::RemoveUnusedFromCache(const ProceduralPolygon* owner, const Key& key) {
    State& s = GetState();
    auto it = s.cache.find(key);
    // Not an error: the entry may have been evicted or cleared while the owner still held its key.
    if (it == s.cache.end()) return;
    std::erase(it->second->owners, owner);
    if (!it->second->owners.empty()) return;
    // Moved out before the erase, which would otherwise destroy the buffers meant for reuse.
    std::unique_ptr<CachedData> data = std::move(it->second);
    s.cache.erase(it);
    AddUnusedDataToCache(std::move(data));
}

void MeshGenerator::AddUnusedDataToCache(std::unique_ptr<CachedData> data) {
    State& s = GetState();
    // Data that isn't queued is freed when the parameter goes out of scope.
    if (s.unused.size() <= m_maxHelperCacheSize) s.unused.push_back(std::move(data));
}

void MeshGenerator::RemoveOutdatedMesh() {
    State& s = GetState();
    auto chosen = s.cache.end();
    for (auto it = s.cache.begin(); it != s.cache.end(); ++it) {
        if (chosen == s.cache.end()) {
            chosen = it;
            continue;
        }
        // Fewest owners goes first, then the oldest use. One owner at time 5 is evicted before two
        // owners at time 1, since fewer polygons would need a rebuild.
        const CachedData& a = *it->second;
        const CachedData& best = *chosen->second;
        if (a.owners.size() < best.owners.size() ||
            (a.owners.size() == best.owners.size() && a.lastUsedTime <= best.lastUsedTime))
            chosen = it;
    }
    if (chosen != s.cache.end()) s.cache.erase(chosen);  // not recycled: its owners still hold its key
}

std::unique_ptr<MeshGenerator::CachedData> MeshGenerator::GetData() {
    State& s = GetState();
    if (s.unused.empty()) return std::make_unique<CachedData>();
    std::unique_ptr<CachedData> data = std::move(s.unused.front());
    s.unused.pop_front();
    // Queued data still carries its old mesh; it is emptied only here, on reuse.
    data->vertexHelper.Clear();
    data->owners.clear();
    return data;
}

size_t MeshGenerator::CacheSize() { return GetState().cache.size(); }
size_t MeshGenerator::UnusedDataCount() { return GetState().unused.size(); }

// Changes neither owners nor the time of last use, so looking doesn't affect eviction.
const MeshGenerator::CachedData* MeshGenerator::Find(const Key& key) {
    State& s = GetState();
    auto it = s.cache.find(key);
    return it == s.cache.end() ? nullptr : it->second.get();
}

// Polygons may keep their keys: releasing one later finds no entry and does nothing. Mesh
// references handed out earlier become invalid.
void MeshGenerator::ClearCache() {
    State& s = GetState();
    s.cache.clear();
    s.unused.clear();
}

// ---- building

float MeshGenerator::PositionToCenter(OutlinePosition position) {
    // The result is a fraction of the width: an Outside stroke of width 4 has its centre at +2 and
    // so spans 0 to 4.
    switch (position) {
        case OutlinePosition::Outside: return 0.5f;
        case OutlinePosition::Inside: return -0.5f;
        default: return 0.0f;
    }
}

MeshGenerator::RingOffsets MeshGenerator::CalculateRingOffsets(const Key& key) {
    const StrokeSettings& stroke = key.stroke;
    const float sw = stroke.width(), sa = stroke.antialiasingWidth();
    const float ba = key.body.antialiasingWidth();
    const float strokeCenter = sw * PositionToCenter(stroke.position());
    const float innerEdge = strokeCenter - sw / 2.0f, outerEdge = strokeCenter + sw / 2.0f;
    const float fade = PositionToCenter(stroke.antialiasingPosition());
    // The signs mirror each other, so an Outside fade moves away from the stroke on both sides:
    // for fade width 2, one unit inward at the inner edge and one outward at the outer.
    const float innerFade = innerEdge - sa * fade, outerFade = outerEdge + sa * fade;
    // The body ends where the stroke begins, not at the outline, so its fade is placed around the
    // stroke's inner edge.
    const float bodyFade = innerEdge + ba * PositionToCenter(key.body.antialiasingPosition());

    RingOffsets r;
    r.body = bodyFade - ba / 2.0f;
    r.bodyAntialiasing = bodyFade + ba / 2.0f;
    r.strokeInnerAntialiasing = innerFade - sa / 2.0f;
    // Clamping to the centre line keeps the solid rings from crossing under a wide fade. With
    // everything centred, width 4 and fade 2 give -1 and 1, while width 2 and fade 4 would give 1
    // and -1 and are both clamped to 0.
    r.strokeInner = std::min(strokeCenter, innerFade + sa / 2.0f);
    r.strokeOuter = std::max(strokeCenter, outerFade - sa / 2.0f);
    r.strokeOuterAntialiasing = outerFade + sa / 2.0f;
    if (key.strokeConnectedToBody()) {
        // The body's fade ring and the stroke's inner rings merge into one.
        const float merged = std::min(strokeCenter, bodyFade + ba / 2.0f);
        // For a centred stroke of width 4 and a centred body fade of 2, the body ring is at -3 and
        // the merged ring at -1; the blend between the colours fills that gap.
        r.bodyAntialiasing = r.strokeInnerAntialiasing = r.strokeInner = merged;
    }
    return r;
}

void MeshGenerator::FillMesh(const Key& key, CustomVertexHelper& vertexHelper) {
    // The outline buffer is shared by all builds to reuse its storage, and each build overwrites
    // it.
    std::vector<ShapeGenerator::Vertex>& shape = GetState().shape;
    const bool tiledUv = key.stroke.m_hasStroke && key.stroke.tiling();
    ShapeGenerator::CalculateShape(shape, key.corners, key.size, tiledUv, key.vertices.m_unitsPerVertexInRounds,
                                   key.vertices.m_maxVerticesInRound);
    const RingOffsets offsets = CalculateRingOffsets(key);
    // Ring numbering starts at 0, so the helper must be empty on entry.
    RingBuilder rings(vertexHelper, shape);
    FillShadow(rings, key.shadow);
    const int bodyRing = FillBody(rings, key, offsets);
    FillStroke(rings, key, offsets, bodyRing);
}

}  // namespace Parvenox::ProceduralPolygons
