/*
 * Enters the debug menu's components, its template registry asset and one callable method into the
 * engine's component registry.
 */
#include "Modules/UDM/RegisterDebugMenuTypes.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Modules/UDM/DebugMenuController.h"
#include "Modules/UDM/UI/CustomCallbacksComponent.h"
#include "Modules/UDM/UI/DefaultButton.h"
#include "Modules/UDM/UI/DefaultCheckBox.h"
#include "Modules/UDM/UI/DefaultContainerRegistry.h"
#include "Modules/UDM/UI/DefaultDropdown.h"
#include "Modules/UDM/UI/DefaultFloatSlider.h"
#include "Modules/UDM/UI/DefaultIntSlider.h"
#include "Modules/UDM/UI/DefaultLabel.h"
#include "Modules/UDM/UI/DefaultLabelWithValue.h"
#include "Modules/UDM/UI/EmptyContainer.h"
#include "Modules/UDM/UI/MenuSection.h"

namespace UDM {

void RegisterDebugMenuTypes(Engine::ComponentRegistry& registry) {
    using namespace UI;
    registry.Register<DebugMenuController>();
    // The method is entered under a text name, which does not follow along if the C++ method is
    // renamed.
    registry.Method<DebugMenuController>("OnDebugButtonPressed", &DebugMenuController::OnDebugButtonPressed);
    // Registered as an asset because controllers hold it through a shared_ptr, not as a component
    // of a scene object.
    registry.RegisterAsset<DefaultContainerRegistry>();
    registry.Register<DefaultButton>();
    registry.Register<DefaultCheckBox>();
    // Only the concrete sliders are registered; their shared base ASlider is a template without a
    // type name.
    registry.Register<DefaultFloatSlider>();
    registry.Register<DefaultIntSlider>();
    registry.Register<DefaultLabel>();
    registry.Register<DefaultLabelWithValue>();
    registry.Register<DefaultDropdown>();
    registry.Register<EmptyContainer>();
    // Needs its own entry beside EmptyContainer: ShowIfEx fetches the block as an EmptyContainer
    // and then requires this derived type.
    registry.Register<EmptyContainerIf>();
    registry.Register<CustomCallbacksComponent>();
    registry.Register<MenuSection>();
    registry.Register<MenuSectionContentCallbacks>();
}

}  // namespace UDM
