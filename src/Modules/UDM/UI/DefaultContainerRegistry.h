/*
 * Holds the path of the template behind each kind of debug-menu widget as plain strings that are
 * serialized with the asset. A builder picks the path for the widget it wants and turns it into a
 * template reference through the static helper. The fields start out empty, so a path is usable
 * only once the asset's fields have been filled.
 */
#pragma once
#include <string>
#include <string_view>

#include "Engine/Scenes/TemplateRef.h"
#include "Engine/Serialization/Asset.h"

namespace UDM::UI {

// The widget templates of the debug menu, one per kind, by template path.
class DefaultContainerRegistry : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultContainerRegistry";

    std::string button, checkBox, toggleButton, floatSlider, intSlider, label, labelWithValue, dropdown,
        separator, emptyContainerIf, emptyContainerBackground, emptyContainerHorizontal, emptyContainerVertical,
        customCallbacks, debugMenuSection;

    // Needs no registry instance, because the path is passed in.
    static Engine::TemplateRef Template(const std::string& path) { return Engine::TemplateRef(path); }

    template <class V>
    void VisitFields(V& v) {
        // The keys name the fields to the visitor, so a new template needs both a member above and
        // a line here.
        Asset::VisitFields(v);
        v.Field("button", button);
        v.Field("checkBox", checkBox);
        v.Field("toggleButton", toggleButton);
        v.Field("floatSlider", floatSlider);
        v.Field("intSlider", intSlider);
        v.Field("label", label);
        v.Field("labelWithValue", labelWithValue);
        v.Field("dropdown", dropdown);
        v.Field("separator", separator);
        v.Field("emptyContainerIf", emptyContainerIf);
        v.Field("emptyContainerBackground", emptyContainerBackground);
        v.Field("emptyContainerHorizontal", emptyContainerHorizontal);
        v.Field("emptyContainerVertical", emptyContainerVertical);
        v.Field("customCallbacks", customCallbacks);
        v.Field("debugMenuSection", debugMenuSection);
    }
};

}  // namespace UDM::UI
