/*
 * Makes the polygon component, its style assets and its stylizers known to the engine through one
 * call. Components go straight to the registry, while each style asset takes two steps: it is
 * registered as an asset type and given a converter for references to it. The converters go to the
 * engine-wide asset system and not to the registry passed in.
 */
#include "procedural_polygon/Runtime/RegisterProceduralPolygons.h"

#include <memory>

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Serialization/AssetReferenceConverter.h"
#include "Engine/Serialization/Assets.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"
#include "procedural_polygon/Runtime/Styles/ProceduralPolygonStylizers.h"

namespace Parvenox::ProceduralPolygons {

namespace {
template <class Style>
void RegisterStyle(Engine::ComponentRegistry& registry) {
    // A new style type should come through this helper: registering the asset alone would add no
    // converter for fields that refer to it.
    registry.RegisterAsset<Style>();
    // The composite style names the others as {"$asset": ...}.
    Engine::Assets::AddConverter(std::make_shared<Engine::AssetReferenceConverter<Style>>());
}
}  // namespace

void RegisterProceduralPolygonTypes(Engine::ComponentRegistry& registry) {
    registry.Register<ProceduralPolygon>();
    RegisterStyle<BodyStyle>(registry);
    RegisterStyle<StrokeStyle>(registry);
    RegisterStyle<ShadowStyle>(registry);
    RegisterStyle<CornersStyle>(registry);
    RegisterStyle<RoundingStyle>(registry);
    RegisterStyle<ProceduralPolygonStyle>(registry);
    registry.Register<BodyStylizer>();
    registry.Register<StrokeStylizer>();
    registry.Register<ShadowStylizer>();
    registry.Register<CornersStylizer>();
    registry.Register<RoundingStylizer>();
    registry.Register<ProceduralPolygonStylizer>();
}

}  // namespace Parvenox::ProceduralPolygons
