/*
 * Declares the one call that registers the polygon component, styles and stylizers.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Parvenox::ProceduralPolygons {

void RegisterProceduralPolygonTypes(Engine::ComponentRegistry& registry);

}  // namespace Parvenox::ProceduralPolygons
