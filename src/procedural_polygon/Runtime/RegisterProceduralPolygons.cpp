#include "procedural_polygon/Runtime/RegisterProceduralPolygons.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "procedural_polygon/Runtime/ProceduralPolygon.h"

namespace Parvenox::ProceduralPolygons {

void RegisterProceduralPolygonTypes(Engine::ComponentRegistry& registry) { registry.Register<ProceduralPolygon>(); }

}  // namespace Parvenox::ProceduralPolygons
