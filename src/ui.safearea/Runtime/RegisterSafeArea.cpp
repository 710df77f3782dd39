/*
 * Registers the module's two concrete components; ASafeArea is abstract and reaches the registry
 * only through SafeAreaContainer.
 */
#include "ui.safearea/Runtime/RegisterSafeArea.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "ui.safearea/Runtime/CanvasChangeDetector.h"
#include "ui.safearea/Runtime/SafeAreaContainer.h"

namespace Parvenox::SafeArea {

void RegisterSafeAreaTypes(Engine::ComponentRegistry& registry) {
    registry.Register<SafeAreaContainer>();
    registry.Register<CanvasChangeDetector>();
}

}  // namespace Parvenox::SafeArea
