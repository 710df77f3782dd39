/*
 * Registers the UI component types with the component registry, followed by a few methods under
 * string names.
 */
#include "Engine/UI/RegisterUI.h"

#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Engine {

void RegisterUITypes(ComponentRegistry& registry) {
    using namespace UI;
    registry.Register<RectTransform>();
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    registry.Register<RectMask>();
    // Qualified because Engine has an Image of its own, and the using directive would make the
    // bare name ambiguous.
    registry.Register<UI::Image>();
    registry.Register<Text>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<Slider>();
    registry.Register<LayoutElement>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<ContentSizeFitter>();
    registry.Register<ScrollView>();
    registry.Register<Dropdown>();
    registry.Register<EventSystem>();

    // The name is a plain string, so renaming the member function does not change what is
    // registered; the two have to be kept in step by hand.
    registry.Method<Button>("Press", &Button::Press);
    registry.Method<Toggle>("SetIsOn", &Toggle::SetIsOn);
    registry.Method<Slider>("SetValue", &Slider::SetValue);
    registry.Method<Text>("SetText", &Text::SetText);
}

}  // namespace Engine
