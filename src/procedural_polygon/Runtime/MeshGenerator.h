#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "procedural_polygon/Runtime/CustomVertexHelper.h"
#include "procedural_polygon/Runtime/Settings/BodySettings.h"
#include "procedural_polygon/Runtime/Settings/ShadowSettings.h"
#include "procedural_polygon/Runtime/Settings/StrokeSettings.h"
#include "procedural_polygon/Runtime/Settings/VerticesSettings.h"
#include "procedural_polygon/Runtime/ShapeGenerator.h"

namespace Parvenox::ProceduralPolygons {

class ProceduralPolygon;

// Builds polygon meshes (shadow, body and stroke rings around the outline) and shares them
// between polygons with equal keys. Process-wide; main thread only.
class MeshGenerator {
public:
    // Everything a mesh depends on. Switched-off layers are stored normalised, so their fields
    // don't tell meshes apart; the size is the rectangle's, the mesh being built around its centre.
    struct Key {
        BodySettings body;
        StrokeSettings stroke;
        ShadowSettings shadow;
        VerticesSettings vertices;
        std::vector<ShapeGenerator::Corner> corners;
        Engine::Vector2 size{0.0f};
        int32_t m_cornersLength = 0;
        size_t m_hashCode = 0;

        Key() = default;
        Key(const BodySettings& body, const StrokeSettings& stroke, const ShadowSettings& shadow,
            const VerticesSettings& vertices, std::span<const ShapeGenerator::Corner> corners,
            const Engine::Vector2& size);
        // The same as constructing, reusing this key's corner storage.
        void Assign(const BodySettings& body, const StrokeSettings& stroke, const ShadowSettings& shadow,
                    const VerticesSettings& vertices, std::span<const ShapeGenerator::Corner> corners,
                    const Engine::Vector2& size);

        bool strokeConnectedToBody() const { return body.m_hasBody && stroke.m_hasStroke; }
        static bool IsEquals(const Key& x, const Key& y);

        struct EqualityComparer {
            bool operator()(const Key& x, const Key& y) const { return IsEquals(x, y); }
            size_t operator()(const Key& key) const { return key.m_hashCode; }
        };
    };

    struct CachedData {
        CustomVertexHelper vertexHelper;
        std::vector<const ProceduralPolygon*> owners;  // no duplicates
        float lastUsedTime = 0.0f;
    };

    // Signed distances along the outline normal (positive outward).
    struct RingOffsets {
        float body = 0, bodyAntialiasing = 0, strokeInnerAntialiasing = 0, strokeInner = 0, strokeOuter = 0,
              strokeOuterAntialiasing = 0;
    };

    static constexpr size_t m_maxCacheSize = 20;
    static constexpr size_t m_maxHelperCacheSize = 20;

    // The mesh of `key`, registered to `owner`; `previousKey` (the owner's former key) is released
    // when it differs. Errors of the outline pass through; the entry is then dropped.
    static const CustomVertexHelper& AddMesh(const ProceduralPolygon* owner, const std::optional<Key>& previousKey,
                                             const Key& key);
    static void RemoveMesh(const ProceduralPolygon* owner, const Key& key);

    // Builds the mesh of `key` into `vertexHelper` (uncached).
    static void FillMesh(const Key& key, CustomVertexHelper& vertexHelper);
    static RingOffsets CalculateRingOffsets(const Key& key);
    static float PositionToCenter(OutlinePosition position);

    // Inspection for tests and tools.
    static size_t CacheSize();
    static size_t UnusedDataCount();
    static const CachedData* Find(const Key& key);
    // Drops every entry and the reuse queue.
    static void ClearCache();

private:
    using Cache = std::unordered_map<Key, std::unique_ptr<CachedData>, Key::EqualityComparer, Key::EqualityComparer>;
    struct State {
        Cache cache;
        std::deque<std::unique_ptr<CachedData>> unused;
        std::vector<ShapeGenerator::Vertex> shape;
    };
    static State& GetState();

    static void RemoveUnusedFromCache(const ProceduralPolygon* owner, const Key& key);
    static void AddUnusedDataToCache(std::unique_ptr<CachedData> data);
    static void RemoveOutdatedMesh();
    static std::unique_ptr<CachedData> GetData();
};

}  // namespace Parvenox::ProceduralPolygons
